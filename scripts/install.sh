#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the launcher and the splash program onto a player's own copy of the game, with menu
# entries for both; or removes exactly what such an install wrote.
#
#   bash scripts/install.sh [--build-dir DIR] GAME_FOLDER     in a checkout
#   ./install.sh GAME_FOLDER                                  in the unpacked Linux download
#   (either) --uninstall GAME_FOLDER
#
# This one script serves both. In a checkout it installs what a player's build needs when it
# is missing (scripts/deps.sh player) and builds the release preset, unless --build-dir names
# a tree that is already built (then neither happens), and the CMake install rules (cmake/install.cmake) put launcher and splash
# into a private folder. In the Linux download (scripts/package.sh; it is the folder with
# qt.conf and lib/ beside this script) nothing is built, and no package or tool beyond a
# base system is needed: launcher, splash, qt.conf and lib/ are taken from beside the
# script. The menu entries and icon are written into the private folder too; from there
# everything is copied to exactly the paths below: the programs (from the download with
# qt.conf and lib/, where they find their libraries) into GAME_FOLDER itself, beside the
# game's batch files, and the entries and icon into the XDG data folder ($XDG_DATA_HOME, by
# default ~/.local/share):
#   applications/vantorix-launcher-ID.desktop, applications/vantorix-splash-ID.desktop
#   icons/hicolor/32x32/apps/vantorix-ID.png, icons/hicolor/256x256/apps/vantorix-ID.png
# ID is the start of the SHA-256 of the game folder's path: two game folders get entries of
# their own. A folder whose name menu entries cannot hold (a line break, a '%', bytes that
# are not UTF-8) is refused. Before anything is written every file is checked: one in the
# way that an earlier install of ours did not write (or that has changed since) is named and
# nothing is installed; so is a folder that cannot be written in. The game's own files are
# never written. Should writing fail all the same (a full disk), what was written is removed
# again; should it stop while the files are put in place, it says how to remove them.
#
# What an install wrote is listed in $XDG_DATA_HOME/vantorix-frontend/ID.manifest: beside
# the menu entries it describes, out of the game folder (a copy of the game folder carries
# no claim on another folder's entries), and still there when the game folder is gone.
# --uninstall removes the files it lists that are as the install left them, the manifest,
# and the folders the install created once they are empty; nothing else.
set -euo pipefail
export LC_ALL=C
unset DESTDIR CMAKE_INSTALL_MODE # would send the install elsewhere, or make it symlinks

here=$(cd "$(dirname "$0")" && pwd)
me="install.sh"
if [ -f "$here/qt.conf" ] && [ -d "$here/lib" ]; then
  download=$here # the unpacked Linux download
  self="$here/install.sh"
  icons="$here/icons"
else
  download=""
  root=$(cd "$here/.." && pwd)
  self="$root/scripts/install.sh"
  icons="$root/assets"
fi

usage() {
  if [ -n "$download" ]; then
    cat <<EOF
usage: $0 GAME_FOLDER
       $0 --uninstall GAME_FOLDER

Installs launcher and splash, with qt.conf and lib/, into GAME_FOLDER (the folder with the
game's batch files and vantorix.cfg), and menu entries for them into
\${XDG_DATA_HOME:-~/.local/share}.
  --uninstall      remove what an earlier install into GAME_FOLDER wrote, and nothing else
EOF
    return
  fi
  cat <<EOF
usage: bash scripts/install.sh [--build-dir DIR] GAME_FOLDER
       bash scripts/install.sh --uninstall GAME_FOLDER

Installs launcher and splash into GAME_FOLDER (the folder with the game's batch files and
vantorix.cfg), and menu entries for them into \${XDG_DATA_HOME:-~/.local/share}.
  --build-dir DIR  install from DIR, an already built CMake tree, instead of building the
                   release preset (build/release)
  --uninstall      remove what an earlier install into GAME_FOLDER wrote, and nothing else
EOF
}

die() {
  printf '%s: %s\n' "$me" "$*" >&2
  exit 1
}

mode=install
build=""
while [ $# -gt 0 ]; do
  case "$1" in
    --uninstall) mode=uninstall ;;
    --build-dir)
      [ $# -ge 2 ] || { usage >&2; exit 2; }
      build=$2
      shift
      ;;
    --build-dir=*) build=${1#--build-dir=} ;;
    -h | --help) usage; exit 0 ;;
    --) shift; break ;;
    -*) printf '%s: unknown option %s\n' "$me" "$1" >&2; usage >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
if [ $# -ne 1 ] || [ -z "$1" ]; then usage >&2; exit 2; fi
[ "$mode" = install ] || [ -z "$build" ] || { usage >&2; exit 2; }
[ -z "$download" ] || [ -z "$build" ] ||
  die "--build-dir is for a checkout: this download's programs are built already"

# A path exactly as realpath gives it: a plain $(...) drops the line breaks at the end of a
# name, which would make it name another folder.
real_path() { # variable options... path
  local -n into=$1
  shift
  into=$(realpath "$@" && printf x) || return 1
  into=${into%$'\n'x}
}

# A line break, a tab or another control character in a folder's name: the manifest holds
# one path a line, and menu entries cannot start a program from such a folder.
refuse_control() { # what path remedy
  [[ $2 != *[[:cntrl:]]* ]] ||
    die "$1 has a line break, tab or other control character in its name, which the install cannot keep exact: $(printf '%q' "$2"). $3"
}

# The data folder: a relative XDG_DATA_HOME is to be ignored (XDG Base Directory).
data=${XDG_DATA_HOME:-}
case "$data" in /*) ;; *) data="${HOME:?HOME is not set}/.local/share" ;; esac
refuse_control "the data folder" "$data" "Set XDG_DATA_HOME to a folder without one."
real_path data -m -s -- "$data"

# The game folder, by its real path: the key of its manifest, and the entries' Path=.
refuse_control "the game folder" "$1" "Rename the folder and try again."
if [ "$mode" = install ]; then
  [ -e "$1" ] || die "no such folder: $1"
  [ -d "$1" ] || die "not a folder: $1"
  real_path game -e -- "$1"
else
  real_path game -m -- "$1" # it may be gone by now: its entries can still be removed
fi
refuse_control "the game folder" "$game" "Rename the folder and try again."

id=$(printf '%s' "$game" | sha256sum | cut -c1-12) # names the menu entries and the icon
manifest="$data/vantorix-frontend/$id.manifest"

# From standard input: given a name with a backslash, sha256sum would put one before the hash.
hash_of() { sha256sum <"$1" | cut -d' ' -f1; }

# Paths in a manifest must lie in the game folder or the data folder (or, for a folder the
# install created, be the data folder or above it), written plainly.
check_listed() {
  local kind=$1 p=$2
  case "$p/" in */../* | */./* | *//*) die "$manifest: unexpected path: $p" ;; esac
  case "$p" in "$game"/* | "$data"/*) return 0 ;; esac
  if [ "$kind" = dir ] && [[ "$data/" == "$p/"* ]]; then return 0; fi
  die "$manifest: lists a path outside $game and $data: $p"
}

# The earlier install's manifest, if any: old_hash[path]=sha256 (or "-": being written when
# the install stopped), old_dirs in creation order.
declare -A old_hash=()
old_files=()
old_dirs=()
read_manifest() {
  [ -e "$manifest" ] || [ -L "$manifest" ] || return 1
  if [ ! -f "$manifest" ] || [ -L "$manifest" ]; then die "not a regular file: $manifest"; fi
  local line rest path hash folder=""
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in
      '' | '#'*) ;;
      'folder '*) folder=${line#folder } ;;
      'dir '*) check_listed dir "${line#dir }"; old_dirs+=("${line#dir }") ;;
      'file '*)
        rest=${line#file }
        path=${rest#* } hash=${rest%% *}
        check_listed file "$path"
        [ -n "${old_hash[$path]+set}" ] || old_files+=("$path")
        old_hash[$path]=${hash#\\} # earlier installs put a '\' before the hash of a name with one
        ;;
      *) die "$manifest: unreadable line: $line" ;;
    esac
  done <"$manifest"
  [ "$folder" = "$game" ] || die "$manifest is for the game folder '$folder', not '$game'"
}

# Writes the manifest in one step: file lines are "file SHA256 PATH" (an install before this
# one wrote "-" for a file not written yet). The rename happens only once all of it is
# written, also where the caller's || turns off set -e.
manifest_new="$manifest.new"
write_manifest() { # dirs... -- file lines...
  local text
  text=$(
    printf '# Written by scripts/install.sh of the Vantorix front end; "install.sh --uninstall" removes what it lists.\n'
    printf 'folder %s\n' "$game"
    while [ "$1" != -- ]; do printf 'dir %s\n' "$1"; shift; done
    shift
    [ $# -eq 0 ] || printf '%s\n' "$@"
  )
  printf '%s\n' "$text" >"$manifest_new" && mv -f -- "$manifest_new" "$manifest"
}

unchanged() { # path: still as our install left it
  local h=${old_hash[$1]}
  [ -f "$1" ] && [ ! -L "$1" ] && { [ "$h" = - ] || [ "$(hash_of "$1")" = "$h" ]; }
}

remove_empty_dirs() { # dirs in creation order; the deepest go first
  local i d
  for ((i = $# ; i >= 1 ; i--)); do
    d=${!i}
    if [ -d "$d" ] && [ ! -L "$d" ] && [ -z "$(ls -A -- "$d")" ]; then rmdir -- "$d"; fi
  done
}

if [ "$mode" = uninstall ]; then
  read_manifest || die "nothing of ours is installed for $game (no $manifest)"
  kept=()
  for f in "${old_files[@]}"; do
    if [ ! -e "$f" ] && [ ! -L "$f" ]; then continue; fi
    if unchanged "$f"; then rm -f -- "$f"; echo "Removed $f"; else kept+=("$f"); fi
  done
  rm -f -- "$manifest" "$manifest_new"
  remove_empty_dirs "${old_dirs[@]}"
  for f in "${kept[@]}"; do
    printf '%s: left %s in place: it is not what the install wrote there\n' "$me" "$f" >&2
  done
  echo "Uninstalled the Vantorix front end from $game."
  exit 0
fi

# --- install ----------------------------------------------------------------------------

# A value of type string (freedesktop.org desktop entries, "Possible value types"): a
# backslash is written as \\; spaces at the end would be cut off by readers, so they are
# written \s.
desktop_string() { # variable value
  local -n out=$1
  local v=${2//\\/\\\\} trail
  trail=${v##*[! ]}
  out=${v%"$trail"}
  while [ -n "$trail" ]; do out+='\s'; trail=${trail#?}; done
}

# One argument of Exec (freedesktop.org desktop entries, "The Exec key"): always in double
# quotes, with " ` $ and \ escaped by a backslash and % doubled (no field codes); Exec is
# itself of type string, so each backslash is then doubled once more.
desktop_exec_arg() { # variable value
  local -n out=$1
  local v=${2//\\/\\\\}
  v=${v//\"/\\\"}
  v=${v//\`/\\\`}
  v=${v//\$/\\\$}
  v=${v//%/%%}
  out="\"${v//\\/\\\\}\""
}

# The menu entries "Vantorix Launcher" and "Vantorix Splash" for the programs in the game
# folder, and their icon, into DATA taken as an XDG data folder: applications/ and
# icons/hicolor/, named with ID (see the top of this script).
write_desktop_files() { # DATA
  local program name comment exec path
  mkdir -p -- "$1/applications" "$1/icons/hicolor/32x32/apps" "$1/icons/hicolor/256x256/apps"
  desktop_string path "$game"
  for program in launcher splash; do
    if [ "$program" = launcher ]; then
      name="Vantorix Launcher"
      comment="Graphics mode, keys and start of Vantorix in $game"
    else
      name="Vantorix Splash"
      comment="Promotional screens of Vantorix in $game"
    fi
    desktop_exec_arg exec "$game/$program"
    desktop_string comment "$comment"
    printf '%s\n' "[Desktop Entry]" "Type=Application" "Version=1.4" "Name=$name" \
      "Comment=$comment" "Icon=vantorix-$id" "Exec=$exec" "Path=$path" "Terminal=false" \
      "StartupWMClass=$program" "Categories=Game;" >"$1/applications/vantorix-$program-$id.desktop"
  done
  cp -- "$icons/icon32.png" "$1/icons/hicolor/32x32/apps/vantorix-$id.png"
  cp -- "$icons/icon256.png" "$1/icons/hicolor/256x256/apps/vantorix-$id.png"
  chmod 644 -- "$1"/applications/*.desktop "$1"/icons/hicolor/*/apps/*.png
}

# The entries name the programs by this path: Desktop Entry readers cannot take every byte.
printf '%s' "$game" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 ||
  die "the game folder's path is not valid UTF-8, which menu entries need: $game"
# GLib (GNOME's menus, gio) looks for the program before it undoes the %% that a '%' in
# Exec= must be written as, so it would never show such an entry.
[[ $game != *%* ]] || die "the game folder's path has a '%', which desktop menus cannot start programs from; rename the folder: $game"
# Whether the game folder holds one of the game's files: by its own name, else in any letter
# case, as Windows and Wine find it (a folder copied from the game's CD holds VANTORIX.CFG).
# LC_ALL=C: only ASCII letters fold.
holds_game_file() {
  local entry name
  for name in vantorix.cfg 3dfxrun.bat decafrun.bat; do
    [ ! -e "$game/$name" ] || return 0
  done
  for entry in "$game"/*; do
    name=${entry##*/}
    case "${name,,}" in
      vantorix.cfg | 3dfxrun.bat | decafrun.bat) [ ! -e "$entry" ] || return 0 ;;
    esac
  done
  return 1
}
holds_game_file ||
  die "$game does not look like a Vantorix game folder: none of vantorix.cfg, 3dfxrun.bat, decafrun.bat is there"

# Files are made in a folder only if it lets us: checked by the system's own test, which as
# root still fails on a read-only disk.
unwritable="cannot create files in this folder (no permission, or a read-only disk)"
game_remedy="Make it writable for you, or install into a copy of the game that you own."
# Checked before building, which takes minutes; every folder is checked again below.
if [ ! -w "$game" ] || [ ! -x "$game" ]; then
  die "$game: $unwritable. $game_remedy Nothing was written."
fi
read_manifest || true

# The download's programs run on the system's own C library, C++ runtime and the libraries
# of system/libraries.txt: a system that lacks them gets told which, and what to install,
# before anything is written (the programs would only print the loader's lines).
version_below() { # a b: whether version a is older than version b
  [ "$1" != "$2" ] && [ "$(printf '%s\n%s\n' "$1" "$2" | sort -V | head -n1)" = "$1" ]
}
check_system() {
  local floor="$download/system/floor.txt" table="$download/system/libraries.txt"
  local need libc out f line soname packages
  need=$(awk '$1 == "GLIBC" { print $2 }' "$floor")
  libc=$(getconf GNU_LIBC_VERSION 2>/dev/null) || libc=""
  libc=${libc#glibc }
  [ -n "$libc" ] ||
    die "launcher and splash need the GNU C library $need or newer, which this system does not have (getconf GNU_LIBC_VERSION says nothing): they run on Debian, Ubuntu, Fedora, Arch and the like, not on systems with another C library. Nothing was written."
  if version_below "$libc" "$need"; then
    die "this system's GNU C library is version $libc; launcher and splash need $need or newer (Ubuntu 22.04, Debian 12, Fedora 36 and newer; see README.txt). Update the system, or build the programs from source. Nothing was written."
  fi
  command -v ldd >/dev/null || return 0 # no way to ask the loader; the programs will say
  declare -A missing=()
  local versions=()
  while IFS= read -r -d '' f; do
    out=$(LD_LIBRARY_PATH="$download/lib" ldd "$f" 2>&1) || true
    while IFS= read -r line; do
      case "$line" in
        *"=> not found"*) soname=${line%% =>*}; missing[${soname//[[:space:]]/}]=1 ;;
        *"version \`"*"' not found"*) line=${line#*version \`}; versions+=("${line%%\'*}") ;;
      esac
    done <<<"$out"
  done < <(find "$download/launcher" "$download/splash" "$download/lib" -type f \
             \( -name launcher -o -name splash -o -name '*.so*' \) -print0)
  [ ${#missing[@]} -gt 0 ] || [ ${#versions[@]} -gt 0 ] || return 0
  {
    printf '%s: this system lacks what launcher and splash need; nothing was written.\n' "$me"
    for soname in $(printf '%s\n' "${!missing[@]}" | sort); do
      packages=$(awk -v s="$soname" '$1 == s { printf "Debian/Ubuntu: %s, Fedora: %s, Arch/SteamOS: %s", $2, $3, $4 }' "$table")
      printf '  the library %s%s\n' "$soname" "${packages:+ (package $packages)}"
    done
    [ ${#versions[@]} -eq 0 ] ||
      printf '  newer versions of the system'\''s libraries: %s (see README.txt)\n' \
        "$(printf '%s\n' "${versions[@]}" | sort -u | tr '\n' ' ' | sed 's/ $//')"
    printf 'Install these with the system'\''s package manager, then install again.\n'
  } >&2
  exit 1
}

strip=() # a tree of one's own is installed as built; our release without its symbols
if [ -n "$download" ]; then
  check_system
elif [ -n "$build" ]; then
  [ -f "$build/cmake_install.cmake" ] || die "not a configured CMake build folder: $build"
  real_path build -e -- "$build"
else
  bash "$root/scripts/deps.sh" player
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release)
  build="$root/build/release"
  strip=(--strip)
fi

# Whatever stops the install part way ends here (see "Writing" below).
phase=staging
stage=$(mktemp -d)
made_dirs=()        # folders this install created, parents first
declare -A temp=()  # target -> its new content, written beside it, not yet in place
placed=()           # targets put in place
finish() {
  local rc=$?
  rm -f -- "${temp[@]}" "$manifest_new"
  case "$phase,$rc" in
    writing,[1-9]*)
      remove_empty_dirs "${made_dirs[@]}"
      printf 'Nothing was installed: what the install had begun to write is removed again. Fix the cause above and install again.\n' >&2
      ;;
    placing,[1-9]*)
      printf 'The install stopped part way. ' >&2
      if [ ${#placed[@]} -gt 0 ]; then
        printf 'It had put in place:\n' >&2
        printf '  %s\n' "${placed[@]}" >&2
      else
        printf 'It had put nothing in place.\n' >&2
      fi
      printf 'To remove what it wrote: bash %q --uninstall %q\n' "$self" "$game" >&2
      ;;
  esac
  rm -rf -- "$stage"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Everything goes into a private folder first, and is then copied to the exact paths below
# (CMake cannot be given the player's folders: it drops the spaces at the end of an install
# prefix, as it does of any -D value, and would write into another folder).
if [ -n "$download" ]; then
  mkdir -- "$stage/game"
  cp -R --preserve=mode -- "$download/launcher" "$download/splash" "$download/qt.conf" \
    "$download/lib" "$stage/game/"
else
  cmake --install "$build" "${strip[@]}" --component game --prefix "$stage/game" >/dev/null
fi
write_desktop_files "$stage/data"
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$stage"/data/applications/*.desktop 2>&1) ||
    die "the menu entries do not pass desktop-file-validate: $out"
fi
targets=()
declare -A staged=()
for side in game data; do
  while IFS= read -r -d '' f; do
    if [ "$side" = game ]; then t="$game/${f#"$stage/game/"}"; else t="$data/${f#"$stage/data/"}"; fi
    targets+=("$t")
    staged[$t]=$f
  done < <(find "$stage/$side" \( -type f -o -type l \) -print0 | sort -z)
done

# Nothing is written unless every file in the way is ours and as we left it, and every
# folder written into can be written.
problems=()
declare -A planned=()
for t in "${targets[@]}"; do
  planned[$t]=1
  if [ -L "$t" ]; then
    problems+=("$t is a symbolic link. Move it away.")
  elif [ -e "$t" ]; then
    if [ ! -f "$t" ]; then
      problems+=("$t is in the way and is not a file. Move it away.")
    elif [ -z "${old_hash[$t]+set}" ]; then
      problems+=("$t was not written by an earlier install of ours. Move it away.")
    elif ! unchanged "$t"; then
      problems+=("$t has changed since an earlier install of ours wrote it. Move it away.")
    fi
  fi
done
# The folders the install will create, parents first; each existing folder it writes in
# (for a folder to create, the one it is made in) must let it.
new_dirs=()
declare -A seen=()
for t in "${targets[@]}" "$manifest"; do
  d=$(dirname -- "$t")
  chain=()
  while [ ! -e "$d" ] && [ ! -L "$d" ]; do
    chain=("$d" "${chain[@]}")
    d=$(dirname -- "$d")
  done
  if [ -z "${seen[$d]+set}" ]; then
    seen[$d]=1
    if [ ! -d "$d" ]; then
      problems+=("$d is in the way and is not a folder. Move it away.")
    elif [ ! -w "$d" ] || [ ! -x "$d" ]; then
      case "$t" in
        "$game"/*) problems+=("$d: $unwritable. $game_remedy") ;;
        *) problems+=("$d: $unwritable. Make it writable for you, or set XDG_DATA_HOME to a folder you can write in.") ;;
      esac
    fi
  fi
  for d in "${chain[@]}"; do
    [ -n "${seen[$d]+set}" ] || { seen[$d]=1; new_dirs+=("$d"); }
  done
done
if [ ${#problems[@]} -gt 0 ]; then
  printf '%s: refusing to install into %s; nothing was written:\n' "$me" "$game" >&2
  printf '  %s\n' "${problems[@]}" >&2
  printf 'Install again once these are dealt with.\n' >&2
  exit 1
fi

# Writing, in two steps. First every new file is written beside the file it replaces, under
# a hidden name of its own, and the manifest then lists what the install is about to put in
# place: a full disk or any other failure on the way removes all of that again, and leaves
# everything as it was. Then each file is renamed into place, the menu entries last, so that
# they never name a program that is not there. Files whose content is already there as it
# should be are left as they are.
phase=writing
fail() { # what could not be done, from the command's own message
  local err=$1
  shift
  die "$* ${err##*: }"
}
for d in "${new_dirs[@]}"; do
  err=$(mkdir -- "$d" 2>&1) || fail "$err" "could not create the folder $d:"
  made_dirs+=("$d")
done
declare -A new_hash=()
for t in "${targets[@]}"; do
  src=${staged[$t]}
  new_hash[$t]=$(hash_of "$src")
  if [ -f "$t" ] && [ ! -L "$t" ] && [ "$(hash_of "$t")" = "${new_hash[$t]}" ] &&
    [ "$(stat -c %a -- "$t")" = "$(stat -c %a -- "$src")" ]; then
    continue
  fi
  dir=$(dirname -- "$t")
  err=$(mktemp -p "$dir" ".$(basename -- "$t").XXXXXX" 2>&1) || fail "$err" "could not write in $dir:"
  temp[$t]=$err
  err=$(cp --preserve=mode -- "$src" "${temp[$t]}" 2>&1) || fail "$err" "could not write $t:"
done

dirs=()
for d in "${old_dirs[@]}"; do [ ! -d "$d" ] || dirs+=("$d"); done
dirs+=("${new_dirs[@]}")
lines=()
for t in "${targets[@]}"; do lines+=("file ${new_hash[$t]} $t"); done
stale=()
for f in "${old_files[@]}"; do
  [ -n "${planned[$f]+set}" ] || { stale+=("$f"); lines+=("file ${old_hash[$f]} $f"); }
done
err=$(write_manifest "${dirs[@]}" -- "${lines[@]}" 2>&1) || fail "$err" "could not write $manifest:"

phase=placing
place() { # target
  local err
  err=$(mv -fT -- "${temp[$1]}" "$1" 2>&1) || fail "$err" "could not put $1 in place:"
  unset -v 'temp[$1]'
  placed+=("$1")
}
for t in "${targets[@]}"; do [[ $t == *.desktop ]] || [ -z "${temp[$t]+set}" ] || place "$t"; done
for t in "${targets[@]}"; do [[ $t != *.desktop ]] || [ -z "${temp[$t]+set}" ] || place "$t"; done
phase=done

# Files of the earlier install that this one no longer writes go, unless changed since; the
# manifest then lists what is there now (should that fail, the one above still holds).
lines=()
for t in "${targets[@]}"; do lines+=("file ${new_hash[$t]} $t"); done
for f in "${stale[@]}"; do
  if unchanged "$f"; then
    rm -f -- "$f" 2>/dev/null || lines+=("file ${old_hash[$f]} $f")
  elif [ -e "$f" ]; then
    printf '%s: left %s in place: it is not what the earlier install wrote there\n' "$me" "$f" >&2
  fi
done
write_manifest "${dirs[@]}" -- "${lines[@]}" 2>/dev/null || true

if [ -n "$download" ]; then
  echo "Installed launcher and splash, with the libraries they need (qt.conf, lib/), into $game"
else
  echo "Installed launcher and splash into $game"
fi
echo "Menu entries \"Vantorix Launcher\" and \"Vantorix Splash\": $data/applications/vantorix-{launcher,splash}-$id.desktop"
printf 'To remove them: bash %q --uninstall %q\n' "$self" "$game"

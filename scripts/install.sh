#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the launcher and the splash program onto a player's own copy of the game, with menu
# entries for both; or removes exactly what such an install wrote.
#
#   bash scripts/install.sh [--build-dir DIR] GAME_FOLDER
#   bash scripts/install.sh --uninstall GAME_FOLDER
#
# Install: installs what is missing (scripts/deps.sh) and builds the release preset, unless
# --build-dir names a tree that is already built (then neither happens). The CMake install
# rules (cmake/install.cmake) put launcher and splash into GAME_FOLDER itself, beside the
# game's batch files, and the menu entries and icon into the XDG data folder
# ($XDG_DATA_HOME, by default ~/.local/share):
#   applications/vantorix-launcher-ID.desktop, applications/vantorix-splash-ID.desktop
#   icons/hicolor/32x32/apps/vantorix-ID.png, icons/hicolor/256x256/apps/vantorix-ID.png
# ID is the start of the SHA-256 of the game folder's path: two game folders get entries of
# their own. Before anything is written every file is checked: one in the way that an
# earlier install of ours did not write (or that has changed since) is named and nothing
# is installed. The game's own files are never written.
#
# What an install wrote is listed in $XDG_DATA_HOME/vantorix-frontend/ID.manifest: beside
# the menu entries it describes, out of the game folder (a copy of the game folder carries
# no claim on another folder's entries), and still there when the game folder is gone.
# --uninstall removes the files it lists that are as the install left them, the manifest,
# and the folders the install created once they are empty; nothing else.
set -euo pipefail
export LC_ALL=C
unset DESTDIR CMAKE_INSTALL_MODE # would send the install elsewhere, or make it symlinks

root=$(cd "$(dirname "$0")/.." && pwd)
me="install.sh"

usage() {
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

# The data folder: a relative XDG_DATA_HOME is to be ignored (XDG Base Directory).
data=${XDG_DATA_HOME:-}
case "$data" in /*) ;; *) data="${HOME:?HOME is not set}/.local/share" ;; esac
data=$(realpath -m -s -- "$data")
[[ $data != *[[:cntrl:]]* ]] || die "the data folder's path has control characters: $data"

# The game folder, by its real path: the key of its manifest, and the entries' Path=.
if [ "$mode" = install ]; then
  [ -e "$1" ] || die "no such folder: $1"
  [ -d "$1" ] || die "not a folder: $1"
  game=$(realpath -e -- "$1")
else
  game=$(realpath -m -- "$1") # it may be gone by now: its entries can still be removed
fi
[[ $game != *[[:cntrl:]]* ]] || die "the game folder's path has control characters: $game"

id=$(printf '%s' "$game" | sha256sum | cut -c1-12) # as cmake/desktop-entries.cmake names the entries
manifest="$data/vantorix-frontend/$id.manifest"

hash_of() { sha256sum -- "$1" | cut -d' ' -f1; }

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
  local line rest folder=""
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in
      '' | '#'*) ;;
      'folder '*) folder=${line#folder } ;;
      'dir '*) check_listed dir "${line#dir }"; old_dirs+=("${line#dir }") ;;
      'file '*)
        rest=${line#file }
        check_listed file "${rest#* }"
        [ -n "${old_hash[${rest#* }]+set}" ] || old_files+=("${rest#* }")
        old_hash[${rest#* }]=${rest%% *}
        ;;
      *) die "$manifest: unreadable line: $line" ;;
    esac
  done <"$manifest"
  [ "$folder" = "$game" ] || die "$manifest is for the game folder '$folder', not '$game'"
}

# Writes the manifest in one step: file lines are "file SHA256 PATH" ("-" until written).
manifest_new="$manifest.new"
write_manifest() { # dirs... -- file lines...
  {
    printf '# Written by scripts/install.sh of the Vantorix front end; "install.sh --uninstall" removes what it lists.\n'
    printf 'folder %s\n' "$game"
    while [ "$1" != -- ]; do printf 'dir %s\n' "$1"; shift; done
    shift
    [ $# -eq 0 ] || printf '%s\n' "$@"
  } >"$manifest_new"
  mv -f -- "$manifest_new" "$manifest"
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

# The entries name the programs by this path: Desktop Entry readers cannot take every byte.
printf '%s' "$game" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 ||
  die "the game folder's path is not valid UTF-8, which menu entries need: $game"
# GLib (GNOME's menus, gio) looks for the program before it undoes the %% that a '%' in
# Exec= must be written as, so it would never show such an entry.
[[ $game != *%* ]] || die "the game folder's path has a '%', which desktop menus cannot start programs from; rename the folder: $game"
[ -e "$game/vantorix.cfg" ] || [ -e "$game/3dfxrun.bat" ] || [ -e "$game/decafrun.bat" ] ||
  die "$game does not look like a Vantorix game folder: none of vantorix.cfg, 3dfxrun.bat, decafrun.bat is there"
[ -w "$game" ] || die "cannot write to $game"
read_manifest || true

strip=() # a tree of one's own is installed as built; our release without its symbols
if [ -n "$build" ]; then
  [ -f "$build/cmake_install.cmake" ] || die "not a configured CMake build folder: $build"
  build=$(realpath -e -- "$build")
else
  bash "$root/scripts/deps.sh"
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release)
  build="$root/build/release"
  strip=(--strip)
fi

stage=$(mktemp -d)
trap 'rm -rf -- "$stage"; rm -f -- "$manifest_new"' EXIT

# A trial install into a private folder says which files the real one will write.
cmake --install "$build" "${strip[@]}" --component game --prefix "$stage/game" >/dev/null
VANTORIX_GAME_FOLDER="$game" cmake --install "$build" --component desktop --prefix "$stage/data" >/dev/null
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$stage"/data/applications/*.desktop 2>&1) ||
    die "the menu entries do not pass desktop-file-validate: $out"
fi
targets=()
for side in game data; do
  while IFS= read -r -d '' f; do
    if [ "$side" = game ]; then targets+=("$game/${f#"$stage/game/"}"); else targets+=("$data/${f#"$stage/data/"}"); fi
  done < <(find "$stage/$side" \( -type f -o -type l \) -print0 | sort -z)
done

# Nothing is written unless every file in the way is ours and as we left it.
problems=()
declare -A planned=()
for t in "${targets[@]}"; do
  planned[$t]=1
  if [ -L "$t" ]; then
    problems+=("$t is a symbolic link")
  elif [ -e "$t" ]; then
    if [ ! -f "$t" ]; then
      problems+=("$t is in the way and is not a file")
    elif [ -z "${old_hash[$t]+set}" ]; then
      problems+=("$t was not written by an earlier install of ours")
    elif ! unchanged "$t"; then
      problems+=("$t has changed since an earlier install of ours wrote it")
    fi
  fi
done
# The folders the install will create, parents first.
new_dirs=()
declare -A seen=()
for t in "${targets[@]}" "$manifest"; do
  d=$(dirname -- "$t")
  chain=()
  while [ ! -e "$d" ] && [ ! -L "$d" ]; do
    chain=("$d" "${chain[@]}")
    d=$(dirname -- "$d")
  done
  [ -d "$d" ] || problems+=("$d is in the way and is not a folder")
  for d in "${chain[@]}"; do
    [ -n "${seen[$d]+set}" ] || { seen[$d]=1; new_dirs+=("$d"); }
  done
done
if [ ${#problems[@]} -gt 0 ]; then
  printf '%s: refusing to install into %s; nothing was written:\n' "$me" "$game" >&2
  printf '  %s\n' "${problems[@]}" >&2
  printf 'Move them away and try again.\n' >&2
  exit 1
fi

# The manifest first: should the install stop part way, what it wrote is still ours.
dirs=()
for d in "${old_dirs[@]}"; do [ ! -d "$d" ] || dirs+=("$d"); done
dirs+=("${new_dirs[@]}")
lines=()
for t in "${targets[@]}"; do lines+=("file - $t"); done
stale=()
for f in "${old_files[@]}"; do
  [ -n "${planned[$f]+set}" ] || { stale+=("$f"); lines+=("file ${old_hash[$f]} $f"); }
done
mkdir -p -- "$(dirname -- "$manifest")"
write_manifest "${dirs[@]}" -- "${lines[@]}"

cmake --install "$build" "${strip[@]}" --component game --prefix "$game"
VANTORIX_GAME_FOLDER="$game" cmake --install "$build" --component desktop --prefix "$data"

# Files of the earlier install that this one no longer writes go, unless changed since.
for f in "${stale[@]}"; do
  if unchanged "$f"; then
    rm -f -- "$f"
  elif [ -e "$f" ]; then
    printf '%s: left %s in place: it is not what the earlier install wrote there\n' "$me" "$f" >&2
  fi
done
lines=()
for t in "${targets[@]}"; do
  if [ ! -f "$t" ] || [ -L "$t" ]; then die "the install did not write $t"; fi
  lines+=("file $(hash_of "$t") $t")
done
write_manifest "${dirs[@]}" -- "${lines[@]}"

echo
echo "Installed launcher and splash into $game"
echo "Menu entries \"Vantorix Launcher\" and \"Vantorix Splash\": $data/applications/vantorix-{launcher,splash}-$id.desktop"
printf 'To remove them: bash scripts/install.sh --uninstall %q\n' "$game"

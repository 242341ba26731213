#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and packs the two downloads for players:
#   dist/vantorix-frontend-<version>-windows-x64.zip     the Windows programs (preset windows;
#       Qt for Windows is built first when it is not in the cache yet, about 30 minutes)
#   dist/vantorix-frontend-<version>-linux-x86_64.tar.gz the Linux programs with the Qt and
#       the other libraries they need (see "The Linux download" below)
# The same source gives the same files, byte for byte: fixed timestamps, owners and file
# order, reproducible programs.
#   --linux-only            build and pack the Linux tarball alone
#   --windows-only          build and pack the Windows zip alone
#   --build-dir DIR         pack the programs of a Windows tree already built instead
#   --output FILE           write the zip there instead
#   --linux-build-dir DIR   pack the programs of a Linux tree already built, configured with
#                           -DVANTORIX_RUN_PATH='$ORIGIN/lib', instead of build/linux-tarball
#   --linux-output FILE     write the tarball there instead
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  echo "usage: $0 [--linux-only | --windows-only] [--build-dir DIR] [--output FILE] [--linux-build-dir DIR] [--linux-output FILE]" >&2
  exit 2
}

# --- The Linux download ------------------------------------------------------------------
# What the tarball leaves to the player's system, and why, is in scripts/linux/system-libraries.txt;
# everything else that the programs and the plugins below load comes in lib/ (Qt, ICU, GLib,
# HarfBuzz, D-Bus, xcb's extension and utility libraries, ...), as Debian's files unchanged.
# The Qt plugins the programs need on X11 and on Wayland (lib/plugins/, found through qt.conf).
plugins=(
  platforms/libqxcb.so                      # X11, and XWayland
  platforms/libqwayland-generic.so          # Wayland
  wayland-shell-integration/libxdg-shell.so # how today's compositors show and move windows
  wayland-decoration-client/libbradient.so  # the title bar Qt draws on Wayland (the error box's)
  wayland-graphics-integration-client/libqt-plugin-wayland-egl.so # EGL on Wayland: Qt looks
  #                                           for it at start-up, and warns when it is missing
  platforminputcontexts/libcomposeplatforminputcontextplugin.so # dead keys, as with the system's Qt
)

linux_package() { # version
  local build=$linux_build tarball=$linux_tarball
  if [ -z "$build" ]; then
    build="$root/build/linux-tarball"
    # The release preset's build, in a tree of its own: linked with the run path, and with
    # rcc writing a fixed time for the built-in files (see the Windows build below).
    (cd "$root" && cmake --preset release -B "$build" -DVANTORIX_RUN_PATH="\$ORIGIN/lib" >/dev/null)
    SOURCE_DATE_EPOCH=1767225600 cmake --build "$build"
  fi
  tarball=${tarball:-$root/dist/vantorix-frontend-$1-linux-x86_64.tar.gz}
  mkdir -p "$(dirname "$tarball")"
  work=$(mktemp -d)
  local folder="$work/vantorix-frontend-$1-linux-x86_64"
  cmake --install "$build" --component game --strip --prefix "$folder" >/dev/null
  cp -- "$root/scripts/install.sh" "$folder/install.sh"
  chmod 755 "$folder/install.sh"
  mkdir "$folder/icons"
  cp -- "$root/assets/icon32.png" "$root/assets/icon256.png" "$folder/icons/"
  cp -- "$root/LICENSE" "$folder/LICENSE.txt"
  local plugin_args=()
  for p in "${plugins[@]}"; do plugin_args+=(--plugin "$p"); done
  sed "s/@VERSION@/$1/g" "$root/scripts/linux/README.txt" >"$work/README.txt"
  /usr/bin/python3 "$root/scripts/linux/bundle.py" "$folder" "$tarball" \
    --plugins-from "$(qt_plugins)" "${plugin_args[@]}" --readme "$work/README.txt"
  echo "$tarball"
}

qt_plugins() {
  local qtpaths
  qtpaths=$(command -v qtpaths6 || echo /usr/lib/qt6/bin/qtpaths6)
  "$qtpaths" --query QT_INSTALL_PLUGINS
}

# --- The Windows download ----------------------------------------------------------------
windows_package() { # version
  local build=$windows_build zip=$windows_zip
  if [ -z "$build" ]; then
    VANTORIX_QT_WINDOWS=$(bash scripts/windows-qt.sh | tail -n1)
    export VANTORIX_QT_WINDOWS
    cmake --preset windows >/dev/null
    # rcc writes this time into the programs for every built-in file, not the file's own
    # modification time, which differs from checkout to checkout.
    SOURCE_DATE_EPOCH=1767225600 cmake --build --preset windows  # 2026-01-01, as in the zip
    build="$root/build/windows"
  fi
  zip=${zip:-$root/dist/vantorix-frontend-$1-windows-x64.zip}
  mkdir -p "$(dirname "$zip")"
  /usr/bin/python3 - "$zip" "$1" "$build" <<'PY'
import os, sys, zipfile
zip_path, version, build = sys.argv[1:]
crlf = lambda text: text.replace("\r\n", "\n").replace("\n", "\r\n").encode()
with open("scripts/windows/README.txt") as f:
    readme = crlf(f.read().replace("@VERSION@", version))
with open("LICENSE") as f:
    licence = crlf(f.read())
entries = []
for name in ("launcher", "splash"):
    with open(os.path.join(build, name + ".exe"), "rb") as f:
        entries.append((name + ".exe", f.read()))
entries += [("LICENSE.txt", licence), ("README.txt", readme)]
tmp = zip_path + ".part"
with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for name, data in entries:
        info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
        info.create_system = 0          # MS-DOS: no Unix owner or mode bits
        info.external_attr = 0x20       # the archive attribute, nothing else
        info.compress_type = zipfile.ZIP_DEFLATED
        z.writestr(info, data, compresslevel=9)
os.replace(tmp, zip_path)
PY
  echo "$zip"
}

linux=1 windows=1 windows_build="" windows_zip="" linux_build="" linux_tarball=""
while [ $# -gt 0 ]; do
  case "$1" in
    --linux-only) windows=0; shift ;;
    --windows-only) linux=0; shift ;;
    --build-dir) windows_build=$(cd "${2:?--build-dir needs a folder}" && pwd); shift 2 ;;
    --output) windows_zip=$(realpath -m -- "${2:?--output needs a file name}"); shift 2 ;;
    --linux-build-dir) linux_build=$(cd "${2:?--linux-build-dir needs a folder}" && pwd); shift 2 ;;
    --linux-output) linux_tarball=$(realpath -m -- "${2:?--linux-output needs a file name}"); shift 2 ;;
    *) usage ;;
  esac
done
[ $linux = 1 ] || [ $windows = 1 ] || usage
cd "$root"

work=""
trap 'rm -rf -- "$work"' EXIT
if [ $windows = 1 ] && [ -z "$windows_build" ]; then
  bash scripts/deps.sh player package windows # the builds, Python for the packing
elif [ $linux = 1 ] && [ -z "$linux_build" ]; then
  bash scripts/deps.sh player package # the Linux build, Python for the packing
fi
version=$(sed -n 's/^project(Vantorix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ $linux = 0 ] || linux_package "$version"
[ $windows = 0 ] || windows_package "$version"

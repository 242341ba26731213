#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt for 64-bit Windows once: qtbase from Debian's own source package (the same
# version as the host's Qt tools), static, cross-compiled with MinGW-w64, into a cache
# folder outside the tree. Prints that folder (the CMAKE_PREFIX_PATH of the windows preset)
# on its last line. When the folder is there already, it does nothing else.
#
# About 30 minutes on 2 cores, 100 MB installed. The key of the folder covers the Qt
# version, the configure options, the toolchain file and the patches.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || {
  echo "qt6-base-dev is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
upstream=${version%%+*}       # 6.4.2+dfsg-10 -> 6.4.2

options=(
  -release -static -static-runtime
  -xplatform win32-g++
  -qt-host-path /usr
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-printsupport
  -no-feature-vulkan -no-feature-concurrent -no-feature-xml # modules nothing here uses
  -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz -no-fontconfig
)
cmake_options=(
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake"
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

key=$( { echo "$version"; printf '%s\n' "${options[@]}"; cat "$root/cmake/mingw-w64.cmake";
         cat "$root"/scripts/qt-patches/*.patch; } | sha256sum | cut -c1-12)
cache=${VANTORIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantorix}
prefix="$cache/qt6-mingw-$upstream-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building Qt $version for Windows into $prefix (about 30 minutes on 2 cores)" >&2
command -v x86_64-w64-mingw32-g++-posix >/dev/null || {
  echo "x86_64-w64-mingw32-g++-posix is missing (scripts/deps.sh installs it)" >&2; exit 1; }

# A deb-src entry beside the machine's own Debian archive entries: same addresses, suites,
# components and keys, so the source comes from wherever this machine gets its packages.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
  [ "$(id -u)" -eq 0 ] || { echo "Run as root: a deb-src entry must be added to apt" >&2; exit 1; }
  . "$root/scripts/lib/debian-archive.sh"
  src=/etc/apt/sources.list.d/vantorix-deb-src.sources
  debian_src_entries >"$src.new"
  [ -s "$src.new" ] || { rm -f "$src.new"; echo "No Debian archive entry found in /etc/apt" >&2; exit 1; }
  mv "$src.new" "$src"
  apt-get update -qq
fi

# The source and the build sit beside the result until it is complete: a build that stopped
# part way (a full disk, a killed session) goes on from where it was at the next run.
work="$cache/build-qt6-mingw-$upstream-$key"
mkdir -p "$work"
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
if [ -z "$source_dir" ] || [ ! -f "$work/patched" ]; then
  rm -rf "$work"/qt6-base* "$work/build"
  (cd "$work" && apt-get source -qq "qt6-base=$version" >source.log 2>&1) || {
    cat "$work/source.log" >&2; exit 1; }
  source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  [ -n "$source_dir" ] || { echo "apt-get source qt6-base gave no source folder" >&2; exit 1; }
  for patch in "$root"/scripts/qt-patches/*.patch; do
    patch -d "$source_dir" -p1 --forward --quiet <"$patch"
  done
  touch "$work/patched"
fi

mkdir -p "$work/build"
cd "$work/build"
if [ ! -f build.ninja ]; then
  "$source_dir/configure" -prefix "$prefix" "${options[@]}" -- "${cmake_options[@]}" >configure.log 2>&1 \
    || { tail -n 60 configure.log >&2; rm -f build.ninja; exit 1; }
fi
# A failed build shows its first errors.
cmake --build . --parallel "$(nproc)" >build.log 2>&1 || {
  grep -m 20 -B2 -A8 'error' build.log >&2
  echo "The Qt build stopped; run this script again to go on from there ($work)." >&2
  exit 1; }
cmake --install . >/dev/null
touch "$prefix/.complete"
cd "$cache"
rm -rf "$work"
echo "$prefix"

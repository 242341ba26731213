#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages the build, the programs and the tests need, when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation desktop-file-utils libglib2.0-bin
  xvfb xdotool x11-utils imagemagick python3 python3-pil
  x11-xkb-utils x11-xserver-utils  # setxkbmap and xset: keyboard layouts and Num Lock in tests
  qt6-wayland weston xwayland
  clang libclang-rt-14-dev valgrind
  wine wine64
  g++-mingw-w64-x86-64-posix dpkg-dev patch openbox  # the Windows build, its Qt and its tests
  tesseract-ocr tesseract-ocr-eng  # OCR: real-window tests read the text of error boxes
  debootstrap debian-archive-keyring  # the Debian root without Qt that the Linux tarball is tested in (chroot, unshare, nsenter: coreutils, util-linux)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root, or install: ${missing[*]}" >&2; exit 1; }
  sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages of the groups named, when missing:
#
#   bash scripts/deps.sh player [screenshot] [package] [tests] [windows]
#   bash scripts/deps.sh --list GROUP...   prints the packages of the groups, one a line
#
#   player      building the two programs and running them: what scripts/install.sh and
#               scripts/run.sh need on a player's machine
#   screenshot  a virtual X display and a screenshot tool, for scripts/run.sh where there is
#               no display
#   package     what scripts/package.sh adds to pack the downloads
#   tests       what every test adds (virtual displays, Wayland compositors, keyboard
#               layouts, Wine, the sanitizer and valgrind builds, OCR of error boxes, ...)
#   windows     what the Windows build, its Qt and its tests under Wine add
#
# With no group it installs them all. Each group installs what it needs on top of the
# player's.
set -euo pipefail

player=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-wayland      # the programs' windows in a Wayland session
  fonts-liberation # Arial's metrics, which the windows are laid out in
  qt6-l10n-tools qt6-translations-l10n # lrelease for the translations, and Qt's own for its boxes
)
screenshot=(xvfb xauth imagemagick)
package=(python3)
tests=(
  "${screenshot[@]}" xdotool x11-utils python3 python3-pil
  x11-xkb-utils x11-xserver-utils  # setxkbmap and xset: keyboard layouts and Num Lock
  weston xwayland                  # Wayland: headless, nested in Xvfb, and with XWayland
  openbox xfwm4 kwin-x11           # window managers of players' X11 desktops (LXQt/LXDE, XFCE, Plasma): the tests that place, move or stack windows run under each
  kwin-wayland                     # Plasma's Wayland compositor: the nested Wayland tests that place or move windows run under it too
  dbus-daemon dbus-bin             # dbus-run-session: a private session bus for each test
  desktop-file-utils libglib2.0-bin # menu entries checked and started as a desktop does
  clang libclang-rt-14-dev valgrind # the sanitizer and fuzz builds, memcheck
  clang-format                     # the programs' code laid out as .clang-format says
  ccache                           # a compiler cache kept between runs
  wine wine64                      # the game's batch files started with the real Wine
  tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu tesseract-ocr-fra # OCR: real-window tests read the text of error boxes, in English, German and French
  tesseract-ocr-chi-sim tesseract-ocr-chi-tra tesseract-ocr-jpn tesseract-ocr-kor # ... in Chinese, Japanese, Korean
  tesseract-ocr-spa tesseract-ocr-por tesseract-ocr-pol tesseract-ocr-tur tesseract-ocr-ita tesseract-ocr-ukr # ... and the other languages the programs speak
  fonts-wqy-microhei # a font with Chinese, Japanese and Korean characters, as a player of those languages has one
  debootstrap debian-archive-keyring # a Debian root without Qt, where the Linux tarball is tested
)
windows=(
  g++-mingw-w64-x86-64-posix dpkg-dev patch # the Windows build and its Qt from Debian's source
  python3                                   # the programs' icon file, and the packing
  wine wine64 xvfb xdotool x11-utils openbox python3-pil # its tests under Wine
  tesseract-ocr tesseract-ocr-fra locales  # a French error box read under a French locale made with localedef
  tesseract-ocr-chi-sim fonts-wqy-microhei # a Chinese one, in a font the Wine prefix has as Windows' Chinese font
)

list=0
[ "${1:-}" != --list ] || { list=1; shift; }
groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(player screenshot package tests windows)
wanted=()
[ $list = 1 ] || wanted=("${player[@]}")
for group in "${groups[@]}"; do
  case "$group" in
    player | screenshot | package | tests | windows) declare -n members=$group; wanted+=("${members[@]}") ;;
    *) echo "deps.sh: unknown group '$group' (player, screenshot, package, tests, windows)" >&2; exit 2 ;;
  esac
done
if [ $list = 1 ]; then
  printf '%s\n' "${wanted[@]}" | sort -u
  exit 0
fi

missing=()
declare -A seen=()
for p in "${wanted[@]}"; do
  [ -z "${seen[$p]+set}" ] || continue
  seen[$p]=1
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

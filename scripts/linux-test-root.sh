#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes once a minimal Debian root without Qt for the tests of the Linux download
# (tests/e2e/test_linux_tarball.py): debootstrap's minbase, plus only the Debian packages of
# the libraries the download leaves to the system (scripts/linux/system-libraries.txt, with
# what they depend on) and the fonts: Liberation, and a font with Chinese, Japanese and Korean
# characters, as the system of a player of those languages has one. Prints that folder on its last line
# (scripts/debian-root.sh: cached outside the tree, made once).
#
#   bash scripts/linux-test-root.sh [SUITE]     the machine's own suite by default
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/debian-archive.sh"
suite=${1:-$(debian_suite)}

mapfile -t packages < <(awk '!/^#/ && NF >= 2 { print $2 }' "$root/scripts/linux/system-libraries.txt")
target=$(bash "$root/scripts/debian-root.sh" "$suite" tarball fonts-liberation fonts-wqy-microhei "${packages[@]}" | tail -n1)
# No Qt may be in it: the tests check that the download needs none.
if find "$target" -name 'libQt6*' -print -quit | grep -q .; then
  echo "$target holds a Qt library: a base package pulled one in" >&2
  exit 1
fi
echo "$target"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes once a minimal Debian root for the tests: debootstrap's minbase of SUITE, plus the
# packages named (and what they depend on), from the machine's own Debian archive. It goes
# into a cache folder outside the tree, like Qt for Windows; tests never change it (they
# run in an overlay of it). Prints that folder on its last line; when it is there already,
# does nothing else.
#
#   bash scripts/debian-root.sh SUITE NAME [PACKAGE...]
#
# SUITE is a Debian release (bookworm, trixie, bullseye); NAME tells the roots of one suite
# apart. The key of the folder covers the suite, the packages and this script. Needs root and
# debootstrap (scripts/deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export LC_ALL=C
. "$root/scripts/lib/debian-archive.sh"

[ $# -ge 2 ] || { echo "usage: $0 SUITE NAME [PACKAGE...]" >&2; exit 2; }
suite=$1 name=$2
shift 2
mapfile -t packages < <(printf '%s\n' "$@" | sed '/^$/d' | sort -u)

key=$( { echo "$suite"; printf '%s\n' "${packages[@]}"; cat "$0"; } | sha256sum | cut -c1-12)
cache=${VANTORIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantorix}
target="$cache/rootfs-$suite-$name-$key"
if [ -f "$target/.complete" ]; then
  echo "$target"
  exit 0
fi

[ "$(id -u)" -eq 0 ] || { echo "Run as root: debootstrap makes a Debian root" >&2; exit 1; }
# One maker at a time: another run may be making the same root right now.
mkdir -p "$cache"
exec 9>"$target.lock"
flock 9
if [ -f "$target/.complete" ]; then
  echo "$target"
  exit 0
fi
command -v debootstrap >/dev/null || { echo "debootstrap is missing (scripts/deps.sh installs it)" >&2; exit 1; }
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -f "$keyring" ] || { echo "$keyring is missing (debian-archive-keyring)" >&2; exit 1; }
mirror=$(debian_mirror)

echo "Making a minimal Debian $suite root ($name) in $target (a few minutes, once)" >&2
part="$target.part"
log="$cache/rootfs-$suite-$name-$key.log"
rm -rf -- "$part"
include=()
[ ${#packages[@]} -eq 0 ] || include=(--include="$(IFS=,; echo "${packages[*]}")")
if ! debootstrap --variant=minbase --keyring="$keyring" "${include[@]}" \
    "$suite" "$part" "$mirror" >"$log" 2>&1; then
  tail -n 20 "$log" >&2
  echo "debootstrap failed; its log: $log" >&2
  exit 1
fi
rm -rf -- "$part"/var/cache/apt/archives/*.deb "$part"/var/lib/apt/lists/*
printf '%s\n' "${packages[@]}" >"$part/.packages"
touch "$part/.complete"
mv -T -- "$part" "$target"
echo "$target"

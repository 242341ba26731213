#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes once a minimal Debian root without Qt for the tests of the Linux download
# (tests/e2e/test_linux_tarball.py): debootstrap's minbase, plus only the Debian packages of
# the libraries the tarball leaves to the system (scripts/package.sh --base-libraries) and
# the fonts. It goes into a cache folder outside the tree, like Qt for Windows; the tests
# never change it. Prints that folder on its last line; when it is there already, does
# nothing else.
#
# Needs root and debootstrap (scripts/deps.sh). Fetches from the machine's own Debian
# archive entry, the suite the machine runs. The key of the folder covers the suite, the
# packages and this script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export LC_ALL=C

suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || { echo "no VERSION_CODENAME in /etc/os-release: not a Debian system?" >&2; exit 1; }

# The machine's Debian archive: the first address of an entry for its suite.
mirror=""
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  mirror=$(awk -v suite="$suite" 'BEGIN { RS="" }
    /(^|\n)Types:([^\n]*[ \t])?deb([ \t]|\n|$)/ && $0 ~ ("(^|\n)Suites:([^\n]*[ \t])?" suite "([ \t]|\n|$)") {
      if (match($0, /(^|\n)URIs:[ \t]*[^ \t\n]+/)) { u = substr($0, RSTART, RLENGTH); sub(/^\n?URIs:[ \t]*/, "", u); print u; exit }
    }' /etc/apt/sources.list.d/debian.sources)
fi
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  mirror=$(awk -v suite="$suite" '$1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++;
    if ($(i + 1) == suite) { print $i; exit } }' /etc/apt/sources.list)
fi
[ -n "$mirror" ] || { echo "no Debian archive entry for $suite found in /etc/apt" >&2; exit 1; }

# The packages that hold the base libraries on this machine (the same Debian release),
# looked up in one go: each library by its path and by the other name of that path on a
# merged /usr.
packages=(fonts-liberation)
cache_list=$(/sbin/ldconfig -p)
candidates=()
while IFS= read -r soname; do
  path=$(printf '%s\n' "$cache_list" | awk -v s="$soname" '$1 == s && /x86-64/ && !found { print $NF; found = 1 }')
  [ -n "$path" ] || continue # a part of the C library that this release does not split off
  candidates+=("$path" "$(realpath -- "$path")")
done < <(bash "$root/scripts/package.sh" --base-libraries)
for p in "${candidates[@]}"; do
  case "$p" in /usr/lib/*) candidates+=("${p#/usr}") ;; /lib/*) candidates+=("/usr$p") ;; esac
done
declare -A owner=()
while IFS= read -r line; do
  owner[${line#*: }]=${line%%: *}
done < <(dpkg-query -S "${candidates[@]}" 2>/dev/null || true)
for ((i = 0; i < ${#candidates[@]}; i += 2)); do
  pkg=""
  for p in "${candidates[i]}" "${candidates[i + 1]}" "/usr${candidates[i]}" "${candidates[i]#/usr}" \
      "/usr${candidates[i + 1]}" "${candidates[i + 1]#/usr}"; do
    [ -z "${owner[$p]+set}" ] || { pkg=${owner[$p]%%:*}; break; }
  done
  [ -n "$pkg" ] || { echo "no package owns ${candidates[i]}" >&2; exit 1; }
  packages+=("$pkg")
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)

key=$( { echo "$suite"; printf '%s\n' "${packages[@]}"; cat "$0"; } | sha256sum | cut -c1-12)
cache=${VANTORIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantorix}
target="$cache/rootfs-$suite-$key"
if [ -f "$target/.complete" ]; then
  echo "$target"
  exit 0
fi

[ "$(id -u)" -eq 0 ] || { echo "Run as root: debootstrap makes a Debian root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing (scripts/deps.sh installs it)" >&2; exit 1; }
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -f "$keyring" ] || { echo "$keyring is missing (debian-archive-keyring)" >&2; exit 1; }

echo "Making a Debian $suite root without Qt in $target (a few minutes, once)" >&2
mkdir -p "$cache"
part="$target.part"
rm -rf -- "$part"
include=$(IFS=,; echo "${packages[*]}")
if ! debootstrap --variant=minbase --keyring="$keyring" --include="$include" \
    "$suite" "$part" "$mirror" >"$cache/rootfs-$suite-$key.log" 2>&1; then
  tail -n 20 "$cache/rootfs-$suite-$key.log" >&2
  echo "debootstrap failed; its log: $cache/rootfs-$suite-$key.log" >&2
  exit 1
fi
# No Qt may be in it: the tests check that the tarball needs none.
if find "$part" -name 'libQt6*' -print -quit | grep -q .; then
  echo "the root holds a Qt library: a base package pulled one in" >&2
  exit 1
fi
rm -rf -- "$part"/var/cache/apt/archives/*.deb "$part"/var/lib/apt/lists/*
printf '%s\n' "${packages[@]}" >"$part/.packages"
touch "$part/.complete"
mv -T -- "$part" "$target"
echo "$target"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command in a Wine prefix of its own, made from the one WINEPREFIX names (the
# wine_prefix test's), so that tests under Wine run side by side, each with a server of its
# own:   own-prefix.sh COMMAND [ARGS...]
# The copy is made beside the shared prefix. Wine only reads the system's DLLs in
# drive_c/windows/system32 (nine tenths of the prefix), so they are hard links; the rest (the
# registry, the users' folders, the other Windows files) is copied. When the command has ended,
# so does the copy's server with every Windows program still running in it, and the copy is
# removed. The exit status is the command's.
set -uo pipefail
shared=${WINEPREFIX:?WINEPREFIX names no prefix (the wine_prefix test makes it)}
[ -f "$shared/system.reg" ] || { echo "$0: $shared is no Wine prefix (the wine_prefix test makes it)" >&2; exit 1; }
own=$(mktemp -d "$shared-own.XXXXXX") || exit 1
end() {
  WINEPREFIX=$own wineserver -k 2>/dev/null
  WINEPREFIX=$own wineserver -w 2>/dev/null
  rm -rf -- "$own"
}
trap end EXIT
system32=drive_c/windows/system32
{ tar -C "$shared" --exclude="./$system32" -cf - . | tar -C "$own" -xf - &&
  cp -al -- "$shared/$system32" "$own/$system32"; } ||
  { echo "$0: could not copy the Wine prefix $shared" >&2; exit 1; }
WINEPREFIX=$own "$@"

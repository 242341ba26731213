#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and starts a program (launcher by default, or: splash) with the sample game folder
# examples/ as its current directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-launcher}
case "$program" in launcher|splash) ;; *) echo "usage: $0 [launcher|splash]" >&2; exit 2 ;; esac

# A player's packages; without a display also a virtual one, for the screenshot below.
display=0
[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || display=1
if [ $display = 1 ]; then bash "$root/scripts/deps.sh" player; else bash "$root/scripts/deps.sh" player screenshot; fi
# The release preset: the programs alone, which a player's packages build (the tests and
# their tools are the default preset's). The presets are read from the current folder: from
# wherever this was started, build there.
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target "vantorix_$program")
exe="$root/build/release/$program/$program"
cd "$root/examples"

if [ $display = 1 ]; then
  exec "$exe"
fi

shot="$root/build/$program-screenshot.png"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
echo "No display: running $program under Xvfb for 3 seconds and saving a screenshot to $shot (open it, or run this with DISPLAY set to see the window)."
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  sleep 3
  import -window root "$2"
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' _ "$exe" "$shot"
echo "Saved $shot"

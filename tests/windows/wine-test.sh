#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Qt Test suite of the Windows build under Wine: wine-test.sh SUITE.exe [ARGS...].
# Wine does not pass a Windows program's output on to a redirected standard output, so the
# suite writes it to a file, shown here; the exit status is the suite's.
set -uo pipefail
exe=$1; shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export WINEDEBUG=-all
# The file as the suite names it: drive Z: is the machine's root in every prefix (no winepath,
# which is one more Wine start that can fail on a busy machine, leaving the suite no name).
result="Z:${out//\//\\}\\result.txt"
env -u DISPLAY -u WAYLAND_DISPLAY wine "$exe" -o "$result",txt "$@"
status=$?
cat "$out/result.txt" 2>/dev/null || echo "(the suite wrote no result file)"
# Wine's server and services stay a few seconds after the last program: the suite is over
# once they are gone (a test leaves nothing running).
wineserver -w
exit $status

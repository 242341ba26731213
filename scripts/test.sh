#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test: unit and real-window tests, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, a bounded fuzzing run of the binding
# file, and the Windows build: its unit suites and real-window tests under Wine, and its zip.
# At the end it prints when each stage started and how long it took.
#
# The Windows build needs Qt for Windows, which scripts/windows-qt.sh builds once into a
# cache outside the tree (about 30 minutes on 2 cores the first time). For a quick local
# run, VANTORIX_SKIP_WINDOWS=1 leaves the Windows build out; CI never does.
#
# What does not wait for each other runs side by side: the Windows part from the start (Qt
# for Windows, when it is not in the cache yet, at the lowest priority, in the time the
# others leave free; then the Windows build, its tests and its zip); the four Linux builds,
# then the Linux tests (each preset's tests in parallel, as many at once as there are cores)
# beside the fuzzing run. Each part's output is shown whole when it ends; the run goes on
# past a part that failed and fails at the end, naming it.
#
# Kept outside the tree between runs (VANTORIX_CACHE, else ~/.cache/vantorix): Qt for
# Windows, the Debian roots of the tests, the packages the new-system test downloads, and a
# compiler cache (ccache), so that a run on a machine that has run once compiles only what
# changed, whatever folder the tree is in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

logs="$root/build/test-run"
rm -rf "$logs"
mkdir -p "$logs"
times="$logs/times"  # a line a stage: start (s), duration (s), status, name
: >"$times"
: >"$logs/skipped"
failed=()

timed() { # NAME COMMAND...: runs the command as the stage NAME, noting when and how long
  local name=$1 start=$SECONDS status=0
  shift
  echo "=== $name"
  "$@" || status=$?
  echo "$start $((SECONDS - start)) $status $name" >>"$times"
  return $status
}

declare -A part_pid=()
part() { # NAME COMMAND...: runs the command in the background, its output into a log
  local name=$1
  shift
  echo "=== $name: started (its output follows when it ends)"
  ( "$@" ) >"$logs/$name.log" 2>&1 </dev/null &
  part_pid[$name]=$!
}
join() { # NAME: waits for the part and shows its output; a part that failed is named at
  # the end, and returns non-zero
  local name=$1 status=0
  wait "${part_pid[$name]}" || status=$?
  unset "part_pid[$name]"
  echo "=== $name: output"
  cat "$logs/$name.log"
  [ $status = 0 ] || { failed+=("$name"); echo "=== $name: FAILED (exit $status)"; }
  return $status
}

end_tree() { # PID: ends the process and all below it, the lowest first
  local child
  for child in $(pgrep -P "$1"); do end_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
report() {
  local status=$?
  # Whatever still runs in the background (after an error) ends with the run.
  for pid in "${part_pid[@]}"; do end_tree "$pid"; done
  echo "Time per stage (started at, took; side by side where they overlap):"
  sort -n -k1,1 "$times" | while read -r start took stage_status name; do
    mark=""
    [ "$stage_status" = 0 ] || mark="  (failed)"
    printf '  %5d s  %5d s  %s%s\n' "$start" "$took" "$name" "$mark"
  done
  printf '  %5d s in all\n' "$SECONDS"
  exit $status
}
trap report EXIT

windows=1
if [ "${VANTORIX_SKIP_WINDOWS:-}" = 1 ]; then
  if [ "${CI:-}" = true ]; then
    echo "VANTORIX_SKIP_WINDOWS is ignored in CI: the Windows build is tested too"
  else
    echo "VANTORIX_SKIP_WINDOWS=1: the Windows build is left out"
    windows=0
  fi
fi
if [ $windows = 1 ]; then
  timed "packages" bash scripts/deps.sh player package tests windows
else
  timed "packages" bash scripts/deps.sh player package tests
fi

cache=${VANTORIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantorix}
mkdir -p "$cache"
# The compiler cache: paths below the tree are taken relative to it, and the folder a file
# is compiled in is left out of the key, so a fresh clone elsewhere finds what an earlier
# one compiled.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_DIR="$cache/ccache" CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=5G
# rcc writes this time into the programs for every built-in file, not the file's own
# modification time, which differs from checkout to checkout: the same source gives the same
# programs, and so the same downloads (2026-01-01, as in them).
export SOURCE_DATE_EPOCH=1767225600
jobs=$(nproc)

# The Debian roots the tests run in are made (once, from the network) while the programs
# build.
part "Debian roots" timed "Debian roots" bash scripts/test-roots.sh

build() { # PRESET
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$jobs"
}
run_tests() { # PRESET: its tests, those that could not run noted for the end
  local log="build/$1/ctest-output.log" status=0
  ctest --preset "$1" -j "$jobs" 2>&1 | tee "$log" || status=$?
  # A test that could not run here (no root, no mount namespace) is reported as skipped.
  sed -n "s/^[[:space:]]*[0-9]* - \(.*(Skipped)\)\$/$1: \1/p" "$log" >>"$logs/skipped"
  return $status
}

# The Windows part, beside all the rest from the start: Qt for Windows (built at the lowest
# priority when it is not in the cache), the programs and their tests, and the zip.
if [ $windows = 1 ]; then
  windows_part() {
    timed "Qt for Windows" nice -n 19 bash scripts/windows-qt.sh | tee "$logs/qt-output"
    VANTORIX_QT_WINDOWS=$(tail -n1 "$logs/qt-output")
    export VANTORIX_QT_WINDOWS
    timed "windows-test build" build windows-test
    local status=0
    timed "windows-test tests" run_tests windows-test || status=$?
    # The programs the Windows tests ran: the windows-test preset builds them as the windows
    # preset does, with its tests beside them.
    timed "Windows package" bash scripts/package.sh --windows-only --build-dir build/windows-test
    return $status
  }
  part "Windows" windows_part
fi

# The Linux tarball, which a real-window test of the default preset runs in a Debian root.
part "Linux package" timed "Linux package" bash scripts/package.sh --linux-only
# A maintainer's plain habit: CMake's default generator (Make) and no preset, the two programs.
plain_build() {
  cmake -S . -B build/plain >/dev/null && cmake --build build/plain -j "$jobs" \
    --target vantorix_launcher vantorix_splash
}
part "plain CMake build" timed "plain CMake build" plain_build
linux=(default asan fuzz)
for preset in "${linux[@]}"; do part "$preset build" timed "$preset build" build "$preset"; done
built=()
for name in "Linux package" "plain CMake build" "${linux[@]/%/ build}"; do
  if join "$name"; then built+=("$name"); fi
done
is_built() { printf '%s\n' "${built[@]}" | grep -qxF "$1"; }

# The fuzzing run takes one core for a fixed time: beside the others.
if is_built "fuzz build"; then part "fuzz tests" timed "fuzz tests" run_tests fuzz; fi
if ! join "Debian roots"; then
  echo "Making the test roots failed; the tests that need them will say why."
fi
for preset in default asan; do
  if is_built "$preset build"; then
    timed "$preset tests" run_tests "$preset" || failed+=("$preset tests")
  fi
done
if is_built "fuzz build"; then join "fuzz tests" || true; fi
if [ $windows = 1 ]; then join "Windows" || true; fi

if [ -s "$logs/skipped" ]; then
  echo "Tests that did not run:"
  sed 's/^/  /' "$logs/skipped"
  if [ "${CI:-}" = true ]; then
    echo "CI runs every test: the skipped ones above fail the run"
    failed+=("skipped tests")
  fi
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed: $(printf '%s; ' "${failed[@]}")"
  exit 1
fi

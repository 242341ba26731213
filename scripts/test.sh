#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test: unit and real-window tests, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, a bounded fuzzing run of the binding
# file, and the Windows build: its unit suites and real-window tests under Wine, and its zip.
# At the end it prints how long each stage took.
#
# The Windows build needs Qt for Windows, which scripts/windows-qt.sh builds once into a
# cache outside the tree (about 30 minutes on 2 cores the first time). For a quick local
# run, VANTORIX_SKIP_WINDOWS=1 leaves the Windows build out; CI never does.
#
# Kept outside the tree between runs (VANTORIX_CACHE, else ~/.cache/vantorix): Qt for
# Windows, the Debian roots of the tests, the packages the new-system test downloads, and a
# compiler cache (ccache), so that a run on a machine that has run once compiles only what
# changed, whatever folder the tree is in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

stages=()
stage_start=$SECONDS
stage_name=""
stage() { # name: ends the stage before, starts this one
  [ -z "$stage_name" ] || stages+=("$(printf '%5d s  %s' $((SECONDS - stage_start)) "$stage_name")")
  stage_name=$1
  stage_start=$SECONDS
  [ -z "$1" ] || echo "=== $1"
}
report() {
  stage ""
  echo "Time per stage:"
  printf '  %s\n' "${stages[@]}"
  printf '%5d s  in all\n' "$SECONDS"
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
stage "packages"
if [ $windows = 1 ]; then bash scripts/deps.sh player package tests windows; else bash scripts/deps.sh player package tests; fi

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

# The Debian roots the tests run in are made (once, from the network) while Qt for Windows
# and the programs build.
roots_log="$cache/roots.log"
bash scripts/test-roots.sh >"$roots_log" 2>&1 &
roots=$!

if [ $windows = 1 ]; then
  stage "Qt for Windows"
  VANTORIX_QT_WINDOWS=$(bash scripts/windows-qt.sh | tail -n1)
  export VANTORIX_QT_WINDOWS
fi

jobs=$(nproc)
# The Linux tarball, which a real-window test of the default preset runs in a Debian root.
stage "Linux package"
bash scripts/package.sh --linux-only

presets=(default asan fuzz)
[ $windows = 1 ] && presets+=(windows-test)
skipped=()
for preset in "${presets[@]}"; do
  stage "$preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ -n "$roots" ]; then
    stage "Debian roots (waiting)"
    wait "$roots" || { echo "Making the test roots failed; the tests that need them will say why:"; tail -n 20 "$roots_log"; }
    roots=""
  fi
  stage "$preset tests"
  log="build/$preset/ctest-output.log"
  ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log"
  # A test that could not run here (no root, no mount namespace) is reported as skipped.
  while IFS= read -r line; do skipped+=("$preset: $line"); done \
    < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*(Skipped)\)$/\1/p' "$log")
done
if [ ${#skipped[@]} -gt 0 ]; then
  printf 'Tests that did not run:\n'
  printf '  %s\n' "${skipped[@]}"
  if [ "${CI:-}" = true ]; then
    echo "CI runs every test: the skipped ones above fail the run"
    exit 1
  fi
fi

if [ $windows = 1 ]; then
  # The programs the Windows tests ran: the windows-test preset builds them as the windows
  # preset does, with its tests beside them.
  stage "Windows package"
  bash scripts/package.sh --build-dir build/windows-test --linux-build-dir build/linux-tarball
fi

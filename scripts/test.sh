#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test: unit and real-window tests, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, a bounded fuzzing run of the binding
# file, and the Windows build: its unit suites and real-window tests under Wine, and its zip.
#
# The Windows build needs Qt for Windows, which scripts/windows-qt.sh builds once into a
# cache outside the tree (about 30 minutes on 2 cores the first time). For a quick local
# run, VANTORIX_SKIP_WINDOWS=1 leaves the Windows build out; CI never does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

windows=1
if [ "${VANTORIX_SKIP_WINDOWS:-}" = 1 ]; then
  if [ "${CI:-}" = true ]; then
    echo "VANTORIX_SKIP_WINDOWS is ignored in CI: the Windows build is tested too"
  else
    echo "VANTORIX_SKIP_WINDOWS=1: the Windows build is left out"
    windows=0
  fi
fi
if [ $windows = 1 ]; then bash scripts/deps.sh player tests windows; else bash scripts/deps.sh player tests; fi
if [ $windows = 1 ]; then
  echo "=== Qt for Windows"
  VANTORIX_QT_WINDOWS=$(bash scripts/windows-qt.sh | tail -n1)
  export VANTORIX_QT_WINDOWS
fi

jobs=$(nproc)
# The Linux tarball, which a real-window test of the default preset runs in a Debian root.
echo "=== Linux package"
bash scripts/package.sh --linux-only

presets=(default asan fuzz)
[ $windows = 1 ] && presets+=(windows-test)
skipped=()
for preset in "${presets[@]}"; do
  echo "=== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset tests"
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
  echo "=== Windows package"
  bash scripts/package.sh --linux-build-dir build/linux-tarball
fi

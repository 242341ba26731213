#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test: unit and real-window tests, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzzing run of the
# binding file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/deps.sh

jobs=$(nproc)
for preset in default asan fuzz; do
  echo "=== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the minimal Debian roots the tests run in, where they are not made yet (each once,
# cached outside the tree; see scripts/debian-root.sh): the Linux download's on Debian 12
# and on Debian 13, a Debian 11 below the download's floor, and a new Debian 12 with git for
# the README's commands. scripts/test.sh runs this while it builds; each test makes what it
# needs itself when run alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for suite in bookworm trixie bullseye; do
  bash "$root/scripts/linux-test-root.sh" "$suite" || status=1
done
bash "$root/scripts/debian-root.sh" bookworm newcomer git || status=1
exit $status

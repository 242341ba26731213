#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a libFuzzer binary for a bounded time on a copy of its seed corpus, so
# the inputs it finds never land in the source tree.
#   run_fuzz.sh FUZZER SEED_DIR ARTIFACT_DIR SECONDS
# Exits 1 on any crash, leak or failed check, with the input that did it kept
# in ARTIFACT_DIR; 2 when called wrongly. Never 77: libFuzzer exits 77 when it
# finds a crash, which CTest would report as a skipped test.
set -euo pipefail

if [ $# -ne 4 ]; then
    echo "usage: $0 FUZZER SEED_DIR ARTIFACT_DIR SECONDS" >&2
    exit 2
fi
fuzzer=$1
seeds=$2
artifacts=$3
seconds=$4

if [ ! -d "$seeds" ]; then
    echo "$0: no seed corpus at $seeds" >&2
    exit 2
fi

# The fuzzer's own scratch files go to a folder of their own, removed with $work, so a
# crash leaves nothing behind. One input in 64 is saved there through QSaveFile, which
# syncs the file to disk: on a memory file system (/dev/shm) that costs no disk wait,
# which on a busy disk slows the whole run by a third.
scratchRoot=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratchRoot=/dev/shm
fi
scratch=
work=
trap 'rm -rf "$work" "$scratch"' EXIT
scratch=$(mktemp -d "$scratchRoot/fuzz-scratch.XXXXXX")
work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-run.XXXXXX")
mkdir "$work/corpus"
cp -R "$seeds/." "$work/corpus/"
mkdir -p "$artifacts"

echo "seed corpus: $(find "$work/corpus" -type f | wc -l) files"
status=0
TMPDIR="$scratch" "$fuzzer" "$work/corpus" \
    -max_total_time="$seconds" \
    -print_final_stats=1 \
    -timeout=10 \
    -artifact_prefix="$artifacts/" || status=$?
echo "corpus after the run: $(find "$work/corpus" -type f | wc -l) files," \
    "$(find "$work/corpus" -type f -exec cat {} + | wc -c) bytes"
if [ "$status" -ne 0 ]; then
    echo "$0: the fuzzer failed (exit $status); inputs that failed are in $artifacts" >&2
    exit 1
fi

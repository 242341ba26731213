# SPDX-License-Identifier: MIT
"""run_fuzz.sh, with a stand-in for the fuzzer: a fuzzer that fails fails the run (libFuzzer's
77 for a crash must not read as a skipped test), and a run leaves nothing behind, the inputs
found least of all in the seed corpus."""

import os
import subprocess
import tempfile
import unittest

RUN_FUZZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_fuzz.sh")

# Notes the folders it was given, adds an input to its corpus as libFuzzer does, and ends
# as STAND_IN_END says.
STAND_IN = """#!/bin/bash
printf '%s\\n%s\\n' "$TMPDIR" "$1" > "$STAND_IN_NOTES"
echo found > "$1/new-input"
eval "$STAND_IN_END"
"""


class RunFuzz(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="vantorix-run-fuzz-")
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        self.fuzzer = os.path.join(self.folder, "fuzzer")
        with open(self.fuzzer, "w") as f:
            f.write(STAND_IN)
        os.chmod(self.fuzzer, 0o755)
        self.seeds = os.path.join(self.folder, "seeds")
        os.mkdir(self.seeds)
        with open(os.path.join(self.seeds, "seed"), "w") as f:
            f.write("bind P \"use Pistol\"\n")

    def test_status_and_leftovers(self):
        cases = [
            # (how the fuzzer ends, the run's status)
            ("exit 0", 0),
            ("exit 77", 1),  # libFuzzer: a crash, a failed check, a leak
            ("exit 70", 1),  # libFuzzer: an input ran past -timeout
            ("exit 1", 1),
            ("kill -KILL $$", 1),
        ]
        for end, status in cases:
            with self.subTest(end=end):
                notes = os.path.join(self.folder, "notes")
                env = dict(os.environ, STAND_IN_END=end, STAND_IN_NOTES=notes,
                           TMPDIR=self.folder)
                run = subprocess.run(["bash", RUN_FUZZ, self.fuzzer, self.seeds,
                                      os.path.join(self.folder, "artifacts"), "5"],
                                     env=env, capture_output=True, text=True, timeout=60)
                self.assertEqual(run.returncode, status, run.stderr)
                with open(notes) as f:
                    scratch, corpus = f.read().split("\n")[:2]
                self.assertFalse(os.path.exists(scratch), scratch)
                self.assertFalse(os.path.exists(corpus), corpus)
                self.assertEqual(os.listdir(self.seeds), ["seed"])

    def test_usage(self):
        run = subprocess.run(["bash", RUN_FUZZ, self.fuzzer], capture_output=True, text=True,
                             timeout=60)
        self.assertEqual(run.returncode, 2)
        self.assertIn("usage", run.stderr)


if __name__ == "__main__":
    unittest.main()

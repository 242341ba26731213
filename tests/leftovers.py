# SPDX-License-Identifier: MIT
"""Finds the processes that a test run started and left behind: every process whose
environment carries VANTORIX_TEST_TAG=TAG (tests/guard.py gives it to all that a test
starts). Kills them with their children.

    leftovers.py --tag TAG --before   before a run: ends what an earlier, interrupted run of
                                      the same build left, and says so; exits 0
    leftovers.py --tag TAG            after a run: names and ends what is left; exits 1 if
                                      anything was
"""

import argparse
import sys

from processes import kill_all, tagged


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tag", required=True)
    parser.add_argument("--before", action="store_true")
    args = parser.parse_args()

    left = kill_all(lambda: tagged("VANTORIX_TEST_TAG", args.tag))
    if not left:
        print("No process of this build's tests is running.")
        return 0
    what = "an earlier run" if args.before else "this run"
    print(f"{what} left {len(left)} process(es) running; killed:")
    for pid, cmdline in sorted(left.items()):
        print(f"  {pid} {cmdline}")
    return 0 if args.before else 1


if __name__ == "__main__":
    sys.exit(main())

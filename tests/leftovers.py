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
import os
import signal
import sys
import time


def tagged(tag):
    """{pid: command line} of the live processes whose environment holds the tag."""
    marker = b"VANTORIX_TEST_TAG=" + os.fsencode(tag)
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                environ = f.read().split(b"\0")
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read()
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                cmdline = f.read().replace(b"\0", b" ").strip().decode(errors="replace")
        except OSError:
            continue  # ended meanwhile, or not ours to read
        if marker in environ and stat[stat.rindex(b")") + 2:][:1] != b"Z":
            found[int(entry)] = cmdline
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tag", required=True)
    parser.add_argument("--before", action="store_true")
    args = parser.parse_args()

    left = tagged(args.tag)
    for _ in range(50):
        pids = tagged(args.tag)
        if not pids:
            break
        for pid in pids:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        time.sleep(0.1)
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

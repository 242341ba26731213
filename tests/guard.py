# SPDX-License-Identifier: MIT
"""Runs one test command so that nothing it starts outlives it, and so that a test that could
not run is never counted as passed.

    guard.py --tag TAG [--patience N] [--dbus-config FILE] -- COMMAND [ARGS...]

- The guard is a child subreaper: whatever the test starts stays below it, even a process
  that detaches (a daemon, a game started in a session of its own). Once the test has ended
  and its processes have had a moment to end by themselves, whatever is still running is
  named, killed with its children, and the test fails.
- Every process below the guard carries VANTORIX_TEST_TAG=TAG in its environment, so that
  the check at the end of a run (leftovers.py) finds whatever escaped all the same.
- With --dbus-config, the test runs under dbus-run-session with that configuration: a
  private session bus of its own, which ends with the test. The programs then never make
  libdbus start one (its autolaunch forks from a thread of a running program, which
  deadlocks a sanitizer build), and nothing outside the test is reached.
- VANTORIX_TEST_PATIENCE=N tells the test how many times longer than on a quiet machine to
  wait for a window or an exit before it gives up (a sanitizer build is slower).
- The test's output passes through. A Python unittest run or a Qt Test suite that skipped
  cases, though it exited 0, exits SKIP_CODE instead, which CTest reports as skipped
  (SKIP_RETURN_CODE).
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import threading
import time

from processes import become_subreaper, descendants, kill_all, reap

SKIP_CODE = 77
# How long the processes of a finished test may take to end by themselves.
GRACE_SECONDS = 5
# The summary of a unittest run, and the totals of a Qt Test suite, that skipped cases.
SKIPPED = re.compile(rb"^(OK|FAILED) \(.*skipped=\d+"
                     rb"|^Totals: \d+ passed, \d+ failed, [1-9]\d* skipped")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tag", required=True)
    parser.add_argument("--dbus-config")
    parser.add_argument("--patience", default="1")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")

    become_subreaper()
    env = dict(os.environ, VANTORIX_TEST_TAG=args.tag, VANTORIX_TEST_PATIENCE=args.patience)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)  # the caller's bus is not the test's
    if args.dbus_config:
        command = ["dbus-run-session", f"--config-file={args.dbus_config}", "--", *command]
    else:
        # No bus at all, and libdbus told so: an address that is not there is never launched.
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent/vantorix-test-no-bus"

    test = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            start_new_session=True)
    skipped = []

    def relay():
        for line in iter(test.stdout.readline, b""):
            sys.stdout.buffer.write(line)
            sys.stdout.buffer.flush()
            if SKIPPED.match(line):
                skipped.append(line)

    relay_thread = threading.Thread(target=relay, daemon=True)
    relay_thread.start()

    def forward(signum, _frame):
        # CTest ends a test that ran out of time: end it, and so all that it started.
        kill_all(descendants)
        sys.exit(128 + signum)

    signal.signal(signal.SIGTERM, forward)
    signal.signal(signal.SIGINT, forward)

    status = test.wait()
    deadline = time.monotonic() + GRACE_SECONDS
    while descendants() and time.monotonic() < deadline:
        reap()
        time.sleep(0.05)
    left = kill_all(descendants)
    relay_thread.join(timeout=10)

    if left:
        sys.stdout.write("FAILED: the test left processes running; the guard killed them:\n")
        for pid, cmdline in sorted(left.items()):
            sys.stdout.write(f"  {pid} {cmdline}\n")
        return 1
    if status < 0:
        sys.stdout.write(f"FAILED: the test was killed by signal {-status}\n")
        return 1
    if status == 0 and skipped:
        sys.stdout.write("SKIPPED: the test ran, but skipped some of its cases (see above)\n")
        return SKIP_CODE
    return status


if __name__ == "__main__":
    sys.exit(main())

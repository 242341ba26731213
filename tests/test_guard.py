# SPDX-License-Identifier: MIT
"""The test runner's guard and the check at the end of a run: a test that leaves a process
running fails and the process is gone, even one that detached into a session of its own; a
test that skipped cases (a Python test or a Qt Test suite) is reported as skipped; whatever
escaped is found by its tag."""

import os
import signal
import subprocess
import sys
import tempfile
import unittest
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
GUARD = [sys.executable, os.path.join(HERE, "guard.py")]
LEFTOVERS = [sys.executable, os.path.join(HERE, "leftovers.py")]
CONFIG = os.path.join(HERE, "dbus-session.conf")
# What a Qt Test suite prints, for printf with the numbers of passed and skipped cases.
QT_TEST_RUN = ("********* Start testing of TestThing *********\\n"
               "PASS   : TestThing::initTestCase()\\n"
               "Totals: %d passed, 0 failed, %d skipped, 0 blacklisted, 3ms\\n"
               "********* Finished testing of TestThing *********\\n")


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


class Guard(unittest.TestCase):
    def setUp(self):
        self.tag = f"guard-test-{uuid.uuid4()}"
        self.folder = tempfile.TemporaryDirectory(prefix="vantorix-guard-")
        self.addCleanup(self.folder.cleanup)
        self.addCleanup(subprocess.run, [*LEFTOVERS, "--tag", self.tag], capture_output=True)

    def guarded(self, script, *options):
        """Runs a shell script under the guard; returns its exit status and output."""
        out = subprocess.run([*GUARD, "--tag", self.tag, *options, "--", "sh", "-c", script],
                             capture_output=True, text=True, timeout=60)
        return out.returncode, out.stdout

    def test_outcomes(self):
        pidfile = os.path.join(self.folder.name, "pid")
        cases = [
            # (what the test does, the guard's status, words in its output)
            ("exit 0", 0, None),
            ("exit 3", 3, None),
            ("kill -9 $$", 1, "killed by signal 9"),
            # A daemon of its own session, long after the test: the guard ends it and fails.
            (f"setsid sleep 300 & echo $! >'{pidfile}'; exit 0", 1, "sleep 300"),
            # One that ends by itself within the grace time is no leftover.
            ("(sleep 1 &) ; exit 0", 0, None),
            ("echo 'OK (skipped=1)'", 77, "SKIPPED"),
            ("echo 'FAILED (failures=1, skipped=2)'; exit 1", 1, None),
            # A Qt Test suite: a case that called QSKIP makes the suite skipped, not passed.
            (f"printf '{QT_TEST_RUN}' 1 1", 77, "SKIPPED"),
            (f"printf '{QT_TEST_RUN}' 2 0", 0, None),
            (f"printf '{QT_TEST_RUN}' 1 1; exit 1", 1, None),
        ]
        for script, status, words in cases:
            with self.subTest(script):
                code, output = self.guarded(script)
                self.assertEqual(code, status, output)
                if words:
                    self.assertIn(words, output)
        with open(pidfile) as f:
            self.assertFalse(alive(int(f.read())), "the guard left the daemon running")

    def test_private_session_bus(self):
        # The test meets a bus of its own, which ends with it; without one, libdbus is given
        # an address that is not there instead of launching a bus.
        code, output = self.guarded("echo \"$DBUS_SESSION_BUS_ADDRESS\"; dbus-send --session "
                                    "--print-reply --dest=org.freedesktop.DBus / "
                                    "org.freedesktop.DBus.GetId", f"--dbus-config={CONFIG}")
        self.assertEqual(code, 0, output)
        self.assertIn("unix:path=/tmp/", output)
        code, output = self.guarded("echo \"$DBUS_SESSION_BUS_ADDRESS\"")
        self.assertEqual((code, output.strip()), (0, "unix:path=/nonexistent/vantorix-test-no-bus"))

    def test_end_of_run_check_finds_what_escaped(self):
        # A process that carries the tag but is not below any guard (as when CTest kills a
        # guard that ran out of time): the check after the run names it, ends it and fails.
        env = dict(os.environ, VANTORIX_TEST_TAG=self.tag)
        stray = subprocess.Popen(["sleep", "300"], env=env, start_new_session=True)
        self.addCleanup(stray.wait)
        self.addCleanup(lambda: stray.poll() is None and stray.kill())
        out = subprocess.run([*LEFTOVERS, "--tag", self.tag], capture_output=True, text=True)
        self.assertEqual(out.returncode, 1, out.stdout)
        self.assertIn(f"{stray.pid} sleep 300", out.stdout)
        self.assertEqual(stray.wait(timeout=10), -signal.SIGKILL)
        out = subprocess.run([*LEFTOVERS, "--tag", self.tag], capture_output=True, text=True)
        self.assertEqual(out.returncode, 0, out.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)

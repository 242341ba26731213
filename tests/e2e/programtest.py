# SPDX-License-Identifier: MIT
"""The base of the real-window tests of the programs (ProgramTest): a fresh Xvfb for each test,
a copy of the sample game folder, a fake Wine first on PATH, the program started and ended
with the test; and main(), which runs a test script, whole or in shares."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import testbase
import wine
from pictures import ENGLISH
from testbase import (EXAMPLES_DIR, children_ignored, end_group, end_processes, patience,
                      program, spawn)
from xdisplay import SCREEN_H, SCREEN_W, Display


class ProgramTest(unittest.TestCase):
    """Starts a fresh Xvfb for each test; `start()` runs a program in a copy of the sample
    game folder, with a fake `wine` first on PATH that records what it was asked to run (so
    no test starts the machine's Wine by accident)."""

    def setUp(self):
        # Runs last: whatever the test started and did not end is ended now.
        self.addCleanup(end_processes)
        self.proc = None
        self.start_display()
        self.workdir = tempfile.mkdtemp(prefix="vantorix-e2e-")
        self.addCleanup(shutil.rmtree, self.workdir, True)
        self.game = os.path.join(self.workdir, "game")
        shutil.copytree(EXAMPLES_DIR, self.game)
        self.bindir = os.path.join(self.workdir, "bin")
        os.mkdir(self.bindir)
        self.starts = os.path.join(self.workdir, "starts")
        os.mkdir(self.starts)
        self.fake_wine(os.path.join(self.bindir, "wine"))
        # Fake games still waiting end with the test.
        self.addCleanup(self.release_games)

    def fake_wine(self, path):
        """Puts a fake Wine at `path`, recording into this test's folder."""
        return wine.install_fake_wine(path, self.starts)

    def started(self):
        """What the fake Wine was started with, one record per start."""
        return wine.fake_wine_starts(self.starts)

    def wine_log(self):
        """What Wine printed at the launcher's last start, from the log the launcher keeps."""
        with open(os.path.join(self.state, "vantorix-frontend", "wine.log"),
                  errors="replace") as f:
            return f.read()

    def release_games(self):
        wine.release_fake_games(self.starts)

    def game_was_running_when_released(self, record):
        return wine.fake_game_was_running_when_released(self.starts, record)

    # The size of the test's screen, and the window manager that runs on it (a name of
    # WINDOW_MANAGERS; none when False).
    screen_size = (SCREEN_W, SCREEN_H)
    window_manager = False

    def start_display(self):
        """Starts what the programs show their windows on: here an Xvfb."""
        self.display = Display(self.screen_size, self.window_manager).start()
        self.display.program_state = self.program_state
        self.addCleanup(self.display.stop)

    def program_env(self, extra):
        """The environment a program starts with, on the test's display."""
        return self.display.env(extra)

    def start(self, name, env=None, wrapper=None, stdin=None, ignore_children=False):
        """Starts a built program; `wrapper` (a command as a list, e.g. valgrind and its
        options) runs it when given; `stdin` is its input (this test's own when None);
        `ignore_children`: started as by a parent that ignores SIGCHLD, which the program
        inherits."""
        # WINE from the caller's environment would bypass the fake; a test sets it to use it.
        # Wine's log goes to the test's own state folder.
        self.state = os.path.join(self.workdir, "state")
        # The programs speak English, whatever the language of the machine running the tests,
        # unless the test chooses another.
        extra = {"PATH": self.bindir + os.pathsep + os.environ.get("PATH", ""), "WINE": None,
                 "XDG_STATE_HOME": self.state, **ENGLISH}
        if env:
            extra.update(env)
        self.log = os.path.join(self.workdir, f"{name}.log")
        with open(self.log, "wb") as log:
            self.proc = spawn([*(wrapper or []), program(name)], cwd=self.game,
                              env=self.program_env(extra), stdin=stdin,
                              stdout=log, stderr=subprocess.STDOUT,
                              preexec_fn=children_ignored if ignore_children else None)
        self.addCleanup(self._stop_program, self.proc, self.log)
        return self.proc

    def _stop_program(self, proc, log):
        end_group(proc, timeout=0)
        # What the program printed; CTest shows it only when the test fails.
        tail = self.log_tail(log, 30)
        if tail:
            sys.stderr.write(f"--- last lines of {os.path.basename(log)}:\n{tail}")

    @staticmethod
    def log_tail(log, lines):
        try:
            with open(log, errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except OSError:
            return ""

    def program_state(self):
        """Whether the program last started still runs; if not, how it ended and what it
        printed last."""
        if not self.proc:
            return "no program was started"
        name = os.path.basename(self.log).removesuffix(".log")
        status = self.proc.poll()
        if status is None:
            return f"{name} is still running"
        tail = self.log_tail(self.log, 10)
        return f"{name} ended with status {status}; its last lines:\n{tail}"

    def wait_exit(self, timeout=10):
        """Waits for the program to end; `timeout` is the time on a quiet machine."""
        try:
            return self.proc.wait(timeout=patience(timeout))
        except subprocess.TimeoutExpired:
            self.fail(f"the program did not exit within {patience(timeout):.0f} s; "
                      f"its last lines:\n{self.log_tail(self.log, 10)}")

    def dismiss_box(self, box, name):
        """Presses Return on the message box `box` (known by `name`) and waits until it is gone."""
        bx, by, bw, bh = self.display.geometry(box)
        self.display.move_pointer(bx + bw // 2, by + bh // 2)
        self.display.key("Return")
        self.wait_until(lambda: not self.display.visible(name),
                        message="the error box did not close")

    def wait_until(self, predicate, timeout=10, message="condition not met"):
        """testbase.wait_until, saying how the program stands when it gives up."""
        return testbase.wait_until(predicate, timeout,
                                   lambda: f"{message}; {self.program_state()}")


def main():
    """Runs the tests of the script; with VANTORIX_TEST_SHARD=I/N in the environment, only
    the I-th of N shares of them (every N-th test, from the I-th on, counted from 0), so that
    a long script runs as N tests side by side (vantorix_test_in_parts in
    cmake/testing.cmake). A share with no test fails."""
    shard = os.environ.get("VANTORIX_TEST_SHARD")
    if not shard:
        unittest.main(argv=[sys.argv[0]], verbosity=2)
        return
    index, count = (int(n) for n in shard.split("/"))

    def each(suite):
        for test in suite:
            if isinstance(test, unittest.TestSuite):
                yield from each(test)
            else:
                yield test

    tests = list(each(unittest.defaultTestLoader.loadTestsFromModule(sys.modules["__main__"])))
    share = tests[index::count]
    if not share:
        print(f"share {index} of {count} holds none of the {len(tests)} tests of "
              f"{sys.argv[0]}: split it into fewer parts")
        sys.exit(1)
    result = unittest.TextTestRunner(verbosity=2).run(unittest.TestSuite(share))
    sys.exit(0 if result.wasSuccessful() else 1)

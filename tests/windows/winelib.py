# SPDX-License-Identifier: MIT
"""Helpers for the real-window tests of the Windows build: the .exe files run under Wine on
a private Xvfb with openbox as the window manager, in the Wine prefix WINEPREFIX names (the
wine_prefix test makes it fresh for each run). Built on the Linux tests' helpers."""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
import e2elib  # noqa: E402
from e2elib import YELLOW  # noqa: E402,F401

BUILD_DIR = e2elib.BUILD_DIR


def program(name):
    # Qt puts the programs of a Windows build at the top of the build folder, beside any DLL.
    path = os.path.join(BUILD_DIR, name + ".exe")
    if not os.path.exists(path):
        raise AssertionError(f"{path} is not built")
    return path


class WineTest(e2elib.ProgramTest):
    """Each test: a fresh Xvfb with openbox, a copy of the sample game folder, and Wine's
    server ended afterwards, so that no Windows program outlives its test."""

    window_manager = True

    def start_display(self):
        if not os.environ.get("WINEPREFIX"):
            raise AssertionError("WINEPREFIX is not set (the wine_prefix test sets one up)")
        super().start_display()
        # Runs before the display ends.
        self.addCleanup(lambda: e2elib.end_wine(self.wine_env()))

    def wine_env(self, extra=None):
        return e2elib.with_extra(self.display.env(e2elib.WINE_QUIET), extra)

    def start(self, name, env=None, wrapper=None, stdin=None):
        self.log = os.path.join(self.workdir, f"{name}.log")
        with open(self.log, "wb") as log:
            # English, unless the test chooses another language.
            self.proc = e2elib.spawn(["wine", program(name)], cwd=self.game,
                                     env=self.wine_env({**e2elib.ENGLISH, **(env or {})}),
                                     stdin=subprocess.DEVNULL,
                                     stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(self._stop_program, self.proc, self.log)
        return self.proc

    def copy_batch(self, name, body):
        with open(os.path.join(self.game, name), "w", newline="\r\n") as f:
            f.write(body)


def main():
    if not shutil.which("wine"):
        print("wine is not installed")
        sys.exit(1)
    e2elib.main()

# SPDX-License-Identifier: MIT
"""Helpers for the real-window tests of the Windows build: the .exe files run under Wine on
a private Xvfb with openbox as the window manager, in the Wine prefix WINEPREFIX names (the
wine_prefix test makes it fresh for each run). Built on the Linux tests' helpers."""

import os
import shutil
import subprocess
import sys
import time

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

    def start_display(self):
        if not os.environ.get("WINEPREFIX"):
            raise AssertionError("WINEPREFIX is not set (the wine_prefix test sets one up)")
        super().start_display()
        self.wm = e2elib.spawn(["openbox", "--sm-disable"], env=self.display.env(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self._stop_window_manager)
        # openbox owns the screen once it has set its supporting window.
        deadline = time.time() + e2elib.patience(10)
        while time.time() < deadline:
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                 env=self.display.env(), capture_output=True, text=True)
            if "window id" in out.stdout:
                break
            time.sleep(0.05)
        else:
            raise AssertionError("openbox did not start")

    def _stop_window_manager(self):
        subprocess.run(["wineserver", "-k"], env=self.wine_env(), capture_output=True)
        subprocess.run(["wineserver", "-w"], env=self.wine_env(), capture_output=True,
                       timeout=30)
        e2elib.end_group(self.wm)

    def wine_env(self, extra=None):
        env = self.display.env({"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="})
        return e2elib.with_extra(env, extra)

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

    def windows_of_size(self, pattern, size):
        """The visible windows whose title matches `pattern` and whose size is `size`: the
        windows of a program all carry its title, so their sizes tell them apart."""
        ids = self.display.xdotool("search", "--onlyvisible", "--name", pattern).split()
        return [w for w in ids if self.display.geometry(w)[2:] == size]

    def window_of_size(self, pattern, size, timeout=20):
        deadline = time.time() + e2elib.patience(timeout)
        while time.time() < deadline:
            found = self.windows_of_size(pattern, size)
            if found:
                return found[-1]
            time.sleep(0.1)
        raise AssertionError(f"no visible {size[0]} x {size[1]} window matching {pattern!r} "
                             f"after {e2elib.patience(timeout):.0f} s; {self.program_state()}")

    def copy_batch(self, name, body):
        with open(os.path.join(self.game, name), "w", newline="\r\n") as f:
            f.write(body)


def main():
    if not shutil.which("wine"):
        print("wine is not installed")
        sys.exit(1)
    e2elib.main()

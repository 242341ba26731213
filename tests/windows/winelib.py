# SPDX-License-Identifier: MIT
"""Helpers for the real-window tests of the Windows build: the .exe files run under Wine on
a private Xvfb with openbox as the window manager, in the Wine prefix WINEPREFIX names (the
wine_prefix test makes it fresh for each run). Built on the Linux tests' helpers."""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
import pictures  # noqa: E402
import programtest  # noqa: E402
import testbase  # noqa: E402
import wine  # noqa: E402
from pictures import YELLOW  # noqa: E402,F401
from program_windows import (LAUNCHER_TITLE, MAIN_SETUP, MAIN_WINDOW, SETUP_OK,  # noqa: E402
                             SETUP_PISTOL_KEY, SETUP_WINDOW)

BUILD_DIR = testbase.BUILD_DIR


def program(name):
    # Qt puts the programs of a Windows build at the top of the build folder, beside any DLL.
    path = os.path.join(BUILD_DIR, name + ".exe")
    if not os.path.exists(path):
        raise AssertionError(f"{path} is not built")
    return path


class WineTest(programtest.ProgramTest):
    """Each test: a fresh Xvfb with openbox, a copy of the sample game folder, and Wine's
    server ended afterwards, so that no Windows program outlives its test."""

    window_manager = True

    def start_display(self):
        if not os.environ.get("WINEPREFIX"):
            raise AssertionError("WINEPREFIX is not set (the wine_prefix test sets one up)")
        super().start_display()
        # Runs before the display ends.
        self.addCleanup(lambda: wine.end_wine(self.wine_env()))

    def wine_env(self, extra=None):
        return testbase.with_extra(self.display.env(wine.WINE_QUIET), extra)

    def start(self, name, env=None, wrapper=None, stdin=None):
        self.log = os.path.join(self.workdir, f"{name}.log")
        with open(self.log, "wb") as log:
            # English, unless the test chooses another language.
            self.proc = testbase.spawn(["wine", program(name)], cwd=self.game,
                                     env=self.wine_env({**pictures.ENGLISH, **(env or {})}),
                                     stdin=subprocess.DEVNULL,
                                     stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(self._stop_program, self.proc, self.log)
        return self.proc

    def copy_batch(self, name, body):
        with open(os.path.join(self.game, name), "w", newline="\r\n") as f:
            f.write(body)


# Under Wine the windows carry no role: every window of the launcher is known by the
# program's title, and their sizes tell them apart.
MAIN_SIZE, SETUP_SIZE = MAIN_WINDOW.size, SETUP_WINDOW.size


class LauncherTest(WineTest):
    """A test of the launcher under Wine, with the steps a player takes in its windows."""

    def launcher(self, env=None):
        self.start("launcher", env)
        wid = self.display.window(LAUNCHER_TITLE, MAIN_SIZE, timeout=20)
        self.origin = self.display.settled_geometry(wid, timeout=20)[:2]
        self.display.steady_shot(wid, timeout=20)  # Wine maps the window before it paints it
        return wid

    def click(self, point):
        self.display.click(self.origin[0] + point[0], self.origin[1] + point[1])

    def key_dialogs(self):
        """The key capture dialog (or an error box): the launcher's windows that are neither
        the main nor the setup window. A window that goes while it is looked at is gone."""
        return [w for w in self.display.windows(LAUNCHER_TITLE)
                if self.display.size_of(w) not in (None, MAIN_SIZE, SETUP_SIZE)]

    def wait_for_key_dialog(self):
        dialogs = self.wait_until(self.key_dialogs, timeout=20, message="no key capture dialog")
        self.display.wait_focus(dialogs[-1], timeout=20)

    def key_dialog_gone(self):
        return not self.key_dialogs()

    def cfg(self):
        with open(os.path.join(self.game, "vantorix.cfg"), "rb") as f:
            return f.read()

    def open_setup(self):
        """Clicks Setup; returns the setup window's (x, y) once it is on the screen."""
        self.click(MAIN_SETUP.centre)
        setup = self.display.window(LAUNCHER_TITLE, SETUP_SIZE, timeout=20)
        where = self.display.settled_geometry(setup, timeout=20)[:2]
        self.display.steady_shot(setup, timeout=20)
        return where

    def capture_pistol_key(self, setup, key):
        """Clicks the Pistol cell and presses `key` in the key capture dialog."""
        self.display.click(setup[0] + SETUP_PISTOL_KEY[0], setup[1] + SETUP_PISTOL_KEY[1])
        self.wait_for_key_dialog()
        self.display.key(key)
        self.wait_until(self.key_dialog_gone,
                        message=f"the key capture dialog did not close on {key}")

    def click_ok(self, setup):
        self.display.click(setup[0] + SETUP_OK.centre[0], setup[1] + SETUP_OK.centre[1])
        self.wait_until(lambda: not self.display.windows(LAUNCHER_TITLE, SETUP_SIZE),
                        message="the setup window did not close on OK")


def main():
    if not shutil.which("wine"):
        print("wine is not installed")
        sys.exit(1)
    programtest.main()

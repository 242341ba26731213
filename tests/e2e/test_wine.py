# SPDX-License-Identifier: MIT
"""Start with the real Wine: the batch file runs in Wine's cmd, in a fresh Wine prefix (the
first start creates it), then again in the same prefix with the other mode. Prints the time
from the click to the launcher's exit and to the batch file having run. A WINEPREFIX that
names a file makes Wine fail at once: the error box says so and the launcher stays."""

import os
import shutil
import sys
import time

import messages
import pictures
import programtest
import wine
from program_windows import ERROR_BOX, MAIN_GO, MAIN_REGULAR_BUTTON, MAIN_WINDOW

# Creating a prefix takes seconds to a minute or two on a slow machine; a prefix that is
# there starts in well under a second.
FIRST_RUN_TIMEOUT = 240
LATER_RUN_TIMEOUT = 60


class RealWine(programtest.ProgramTest):
    def setUp(self):
        super().setUp()
        self.path = os.environ.get("PATH") or "/usr/local/bin:/usr/bin:/bin"
        if not shutil.which("wine", path=self.path):
            self.fail("wine is not installed (scripts/deps.sh installs it)")
        home = os.path.join(self.workdir, "home")
        os.mkdir(home)
        self.prefix = os.path.join(self.workdir, "prefix")
        # The machine's Wine from PATH (not the fake), its own prefix and home, no debug
        # output, and no offer to install Mono or Gecko.
        self.env = {"PATH": self.path, "WINE": None, "WINEPREFIX": self.prefix, "HOME": home,
                    **wine.WINE_QUIET}
        self.addCleanup(lambda: wine.end_wine(self.display.env(self.env)))
        for batch, marker in (("3dfxrun.bat", "3dfx.txt"), ("decafrun.bat", "decaf.txt")):
            with open(os.path.join(self.game, batch), "w", newline="") as f:
                f.write(f"@echo off\r\necho %CD%> {marker}\r\n")

    def start_game(self, choice, marker, timeout):
        """Starts the launcher, picks the mode, clicks Start; returns the seconds from the
        click to the launcher's exit and to the batch file having written `marker`."""
        self.start("launcher", env=self.env)
        wid = self.display.window(MAIN_WINDOW.name)
        x, y, _, _ = self.display.settled_geometry(wid)
        if choice:
            self.display.click(x + choice[0], y + choice[1])
        gx, gy = MAIN_GO.centre
        self.display.move_pointer(x + gx, y + gy)
        clicked = time.monotonic()
        self.display.xdotool("click", 1)
        self.assertEqual(self.wait_exit(), 0)
        exited = time.monotonic() - clicked
        path = os.path.join(self.game, marker)
        self.wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0,
                        timeout=timeout, message=f"the batch file did not write {marker}")
        ran = time.monotonic() - clicked
        # The batch file ran in the game folder, as Wine names it (drive Z: is the root).
        with open(path, errors="replace") as f:
            where = f.read().strip()
        expected = "Z:" + os.path.realpath(self.game).replace("/", "\\")
        self.assertEqual(where.lower(), expected.lower())
        return exited, ran

    def test_start_runs_the_batch_file_in_wine(self):
        timings = []
        for label, choice, marker, timeout in (
                ("first start, new prefix", None, "3dfx.txt", FIRST_RUN_TIMEOUT),
                ("later start", MAIN_REGULAR_BUTTON, "decaf.txt", LATER_RUN_TIMEOUT)):
            exited, ran = self.start_game(choice, marker, timeout)
            timings.append(f"{label}: launcher exited {exited * 1000:.0f} ms after the click, "
                           f"batch file ran after {ran:.1f} s")
        self.assertTrue(os.path.isdir(os.path.join(self.prefix, "drive_c")))
        sys.stderr.write("".join(line + "\n" for line in timings))

    def test_wineprefix_naming_a_file_is_reported(self):
        prefix = os.path.join(self.workdir, "prefix-file")
        open(prefix, "w").close()
        self.env["WINEPREFIX"] = prefix
        self.start("launcher", env=self.env)
        wid = self.display.window(MAIN_WINDOW.name)
        x, y, _, _ = self.display.settled_geometry(wid)
        self.display.click(x + MAIN_GO.centre[0], y + MAIN_GO.centre[1])
        box = self.display.window(ERROR_BOX.name, timeout=10)
        text = pictures.read_text(self.display.steady_shot(
            box, os.path.join(self.workdir, "prefix-file.png")))
        # Wine's own words, as the log has them too.
        log = self.wine_log()
        self.assertIn("not a directory", log.lower())
        # Wine refuses a prefix that is no folder with status 1 and one line, which the box
        # shows as it is.
        logname = os.path.join(self.state, "vantorix-frontend", "wine.log")
        messages.assert_read(self, text, messages.text(
            "wineEnded", "3dfxrun.bat", 1, 0, "", logname, log.strip()))
        self.assertIsNone(self.proc.poll())
        self.assertTrue(self.display.visible(MAIN_WINDOW.name))
        self.assertTrue(os.path.isfile(prefix))


if __name__ == "__main__":
    programtest.main()

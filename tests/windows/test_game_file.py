# SPDX-License-Identifier: MIT
"""The binding file the game itself sees, under Wine: a game folder under Program Files that
the launcher may not write (Windows keeps the old game's own copy in the VirtualStore), one
it may write, a file another program holds open for a moment or for long, and a folder
outside Program Files that refuses writing. Wine runs every program elevated, so a folder
is made unwritable with the immutable attribute, as the tests run as root."""

import getpass
import os
import shutil
import subprocess

import winelib  # first: it puts the Linux tests' helpers within reach
import messages  # noqa: E402
import pictures  # noqa: E402
import testbase  # noqa: E402
from program_windows import LAUNCHER_TITLE, MAIN_EXIT  # noqa: E402

HOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "holder", "holder.c")


def read(path):
    """The bytes of the file at `path`; None when there is none."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


class GameFile(winelib.LauncherTest):
    def move_game(self, *parts):
        """Moves the game folder to drive_c/<parts> of the test's prefix."""
        target = os.path.join(os.environ["WINEPREFIX"], "drive_c", *parts)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.move(self.game, target)
        self.game = target

    def lock(self, *paths):
        """Lets nobody write to `paths`, the root of the tests and Wine's elevated programs
        included; undone when the test ends, so that its folders can be removed."""
        for path in paths:
            subprocess.run(["chattr", "+i", path], check=True)
            self.addCleanup(subprocess.run, ["chattr", "-i", path], check=False)

    def virtual_store(self):
        """The game's copy of vantorix.cfg in the user's VirtualStore."""
        relative = os.path.relpath(self.game, os.path.join(os.environ["WINEPREFIX"], "drive_c"))
        return os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", getpass.getuser(),
                            "AppData", "Local", "VirtualStore", relative, "vantorix.cfg")

    def rebind_pistol_to_q(self, close=True):
        self.launcher()
        setup = self.open_setup()
        self.capture_pistol_key(setup, "q")
        if close:
            self.click_ok(setup)
        return setup

    def test_program_files_the_game_cannot_write(self):
        """Each case: the game folder under Program Files (x86), locked or not, with the
        game's own copy in the VirtualStore or without; the file Setup reads (a copy binds
        the Riot Shotgun to X, the original to 2) and the one OK writes."""
        cases = [
            # (locked, the game's copy there, the file written)
            (True, True, "copy"),
            (True, False, "copy"),
            (False, False, "original"),
        ]
        self.move_game("Program Files (x86)", "Vantorix")
        original = os.path.join(self.game, "vantorix.cfg")
        with open(original, "rb") as f:
            sample = f.read()
        for locked, copy_there, written in cases:
            with self.subTest(locked=locked, copy=copy_there):
                store = self.virtual_store()
                shutil.rmtree(os.path.join(os.environ["WINEPREFIX"], "drive_c", "users",
                                           getpass.getuser(), "AppData", "Local",
                                           "VirtualStore"), ignore_errors=True)
                lines = sample.split(b"\r\n")
                if copy_there:
                    os.makedirs(os.path.dirname(store))
                    lines[2] = b'bind X "use Riot Shotgun"'
                    with open(store, "wb") as f:
                        f.write(b"\r\n".join(lines))
                if locked:
                    self.lock(original, self.game)
                self.rebind_pistol_to_q()
                lines[1] = b'bind Q "use Pistol"'
                target = store if written == "copy" else original
                self.wait_until(lambda: read(target) == b"\r\n".join(lines),
                                message=f"the re-binding is not in the {written}")
                if written == "copy":
                    self.assertEqual(read(original), sample, "the original was changed")
                else:
                    self.assertFalse(os.path.exists(store), "a copy was made")
                self.click(MAIN_EXIT.centre)
                self.assertEqual(self.wait_exit(timeout=20), 0)
                if locked:
                    subprocess.run(["chattr", "-i", original, self.game], check=True)

    def holder(self, hold):
        """A small Windows program, built here, that holds vantorix.cfg open without letting
        anyone replace it: for `hold` milliseconds, or ("-") until released. Returns the
        process and the file whose removal releases it, once it holds the file."""
        exe = os.path.join(self.workdir, "holder.exe")
        if not os.path.exists(exe):
            subprocess.run(["x86_64-w64-mingw32-gcc", "-municode", "-O2", "-o", exe, HOLDER],
                           check=True, timeout=120)
        ready = os.path.join(self.game, "holder.ready")
        proc = testbase.spawn(["wine", exe, "vantorix.cfg", "holder.ready", str(hold)],
                            cwd=self.game, env=self.wine_env(), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(testbase.end_group, proc, 0)
        self.wait_until(lambda: os.path.exists(ready), timeout=30,
                        message="the holder did not take the file")
        return proc, ready

    def error_box(self):
        """The error box, once it is up, and the text read off the whole screen (Wine's box
        geometry leaves out its first line; the launcher's dark art holds no words)."""
        self.wait_until(self.key_dialogs, timeout=20, message="no error box")
        # Wine maps the box before it paints it.
        testbase.wait_steady(self.display.screenshot, 20, "the screen kept changing",
                             interval=0.2)
        shot = self.display.screenshot(os.path.join(self.workdir, "box.png"))
        shots = os.environ.get("VANTORIX_SHOT_DIR")
        if shots:
            shot.save(os.path.join(shots, f"windows_{self._testMethodName}.png"))
        # The OCR reads the box's edge as a bar at times, in the middle of a sentence.
        return " ".join(pictures.read_text(shot).replace("|", " ").split())

    def test_a_file_held_for_a_moment_is_saved_once_let_go(self):
        before = self.cfg()
        setup = self.rebind_pistol_to_q(close=False)
        holder, _ = self.holder(1000)
        self.click_ok(setup)
        self.assertEqual(self.key_dialogs(), [], "an error box came up")
        lines = before.split(b"\r\n")
        lines[1] = b'bind Q "use Pistol"'
        self.wait_until(lambda: self.cfg() == b"\r\n".join(lines),
                        message="the re-binding was not saved")
        holder.wait(timeout=testbase.patience(20))

    def test_a_file_held_for_long_is_told_and_saved_after(self):
        before = self.cfg()
        setup = self.rebind_pistol_to_q(close=False)
        holder, release = self.holder("-")
        self.display.click(setup[0] + winelib.SETUP_OK.centre[0],
                           setup[1] + winelib.SETUP_OK.centre[1])
        text = self.error_box()
        # Wine's Restart Manager names no program that holds a file.
        messages.assert_read(self, text, messages.text("saveHeld", "vantorix.cfg"))
        self.assertEqual(self.cfg(), before)
        self.display.key("Return")
        self.wait_until(lambda: not self.key_dialogs(), message="the error box did not close")
        self.assertTrue(self.display.windows(LAUNCHER_TITLE, winelib.SETUP_SIZE),
                        "the setup window closed")
        os.remove(release)
        holder.wait(timeout=testbase.patience(20))
        self.click_ok(setup)
        lines = before.split(b"\r\n")
        lines[1] = b'bind Q "use Pistol"'
        self.wait_until(lambda: self.cfg() == b"\r\n".join(lines),
                        message="the re-binding was not saved after the holder let go")

    def test_a_folder_that_refuses_writing_outside_program_files(self):
        self.move_game("Games", "Vantorix")
        before = self.cfg()
        self.lock(os.path.join(self.game, "vantorix.cfg"), self.game)
        setup = self.rebind_pistol_to_q(close=False)
        self.display.click(setup[0] + winelib.SETUP_OK.centre[0],
                           setup[1] + winelib.SETUP_OK.centre[1])
        text = self.error_box()
        messages.assert_read(self, text, messages.text(
            "saveRefused", "vantorix.cfg", "C:\\Games\\Vantorix"))
        self.assertEqual(self.cfg(), before)
        self.display.key("Return")
        self.wait_until(lambda: not self.key_dialogs(), message="the error box did not close")
        self.assertTrue(self.display.windows(LAUNCHER_TITLE, winelib.SETUP_SIZE),
                        "the setup window closed")
        self.assertFalse(os.path.exists(self.virtual_store()), "a copy was made")


if __name__ == "__main__":
    winelib.main()

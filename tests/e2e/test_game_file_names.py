# SPDX-License-Identifier: MIT
"""Game folders as Linux players have them, on a real X display with a fake Wine: copied from
the game's CD (VANTORIX.CFG, 3DFXRUN.BAT, DECAFRUN.BAT) or from a Windows disk (Vantorix.cfg,
3DfxRun.bat, DecafRun.bat). Setup shows the keys of the file and OK saves a re-binding into
that same file, byte for byte, its mode and a link to it kept, no other file made; Start runs
the batch file under its name in the folder. A folder with two names for one file (Vantorix.cfg
and VANTORIX.CFG) gets the error box, and nothing is written or started."""

import os

import messages
import pictures
import programtest
import testbase
from program_windows import (ERROR_BOX, KEY_WINDOW, MAIN_GO, MAIN_REGULAR_BUTTON, MAIN_SETUP,
                             MAIN_WINDOW, SETUP_OK, SETUP_PISTOL_CELL,
                             SETUP_PISTOL_KEY, SETUP_SNIPE_CELL, SETUP_WINDOW)

CAPITALS = {"vantorix.cfg": "VANTORIX.CFG", "3dfxrun.bat": "3DFXRUN.BAT",
            "decafrun.bat": "DECAFRUN.BAT"}
MIXED = {"vantorix.cfg": "Vantorix.cfg", "3dfxrun.bat": "3DfxRun.bat",
         "decafrun.bat": "DecafRun.bat"}


def listing(folder):
    """The entries of a folder: each name with its kind, its bytes and mode, or its link."""
    out = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.islink(path):
            out[name] = ("link", os.readlink(path))
        else:
            with open(path, "rb") as f:
                out[name] = ("file", f.read(), oct(os.stat(path).st_mode))
    return out


class GameFileNames(programtest.ProgramTest):
    def rename(self, names):
        """Gives the sample game's files the names of `names`."""
        for old, new in names.items():
            os.rename(os.path.join(self.game, old), os.path.join(self.game, new))

    def launcher(self):
        self.start("launcher")
        wid = self.display.window(MAIN_WINDOW.name)
        self.origin = self.display.settled_geometry(wid)[:2]

    def open_setup(self):
        """Clicks Setup on the launcher; the setup window, or an error box, follows."""
        self.click(self.origin, MAIN_SETUP.centre)

    def click(self, origin, point):
        self.display.click(origin[0] + point[0], origin[1] + point[1])

    def ink(self, shot, origin, cell):
        """How many lit pixels a cell of the setup window at `origin` shows: its key's."""
        cx, cy, cw, ch = cell
        return sum(1 for x in range(cw) for y in range(ch)
                   if sum(shot.getpixel((origin[0] + cx + x, origin[1] + cy + y))) > 3 * 128)

    def error_box_text(self, name):
        """The text of the error box, once it is up; the box is then closed with Return."""
        box = self.display.window(ERROR_BOX.name)
        shot = self.display.steady_shot(box, os.path.join(self.workdir, f"{name}.png"))
        shots = os.environ.get("VANTORIX_SHOT_DIR")
        if shots:
            shot.save(os.path.join(shots, f"game_file_names_{name}.png"))
        text = pictures.read_text(shot)
        self.dismiss_box(box, ERROR_BOX.name)
        return text

    def rebind_pistol_and_ok(self, cfg):
        """Opens Setup, checks that it shows the keys of the file and no error, re-binds
        Pistol to Q and clicks OK; returns the bytes the file must hold then."""
        with open(cfg, "rb") as f:
            before = f.read()
        self.launcher()
        self.open_setup()
        self.wait_until(lambda: (self.display.visible(SETUP_WINDOW.name)
                                 or self.display.visible(ERROR_BOX.name)),
                        message="neither the setup window nor the error box came up")
        testbase.pause(0.5)  # an error box after the setup window would be up by now
        if self.display.visible(ERROR_BOX.name):
            self.fail("the error box came up: " + self.error_box_text("setup-error"))
        setup = self.display.window(SETUP_WINDOW.name)
        x, y, _, _ = self.display.settled_geometry(setup)
        self.display.steady_shot(setup)
        shot = self.display.screenshot(os.path.join(self.workdir, "setup.png"))
        for cell in (SETUP_PISTOL_CELL, SETUP_SNIPE_CELL):
            self.assertGreater(self.ink(shot, (x, y), cell), 10, f"no key shown in {cell}")

        self.click((x, y), SETUP_PISTOL_KEY)
        self.display.wait_focus(self.display.window(KEY_WINDOW.name))
        self.display.key("q")
        self.wait_until(lambda: not self.display.visible(KEY_WINDOW.name),
                        message="the key capture dialog did not close")
        self.click((x, y), SETUP_OK.centre)
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name),
                        message="the setup window did not close on OK")
        self.assertFalse(self.display.visible(ERROR_BOX.name))
        lines = before.split(b"\r\n")
        lines[1] = b'bind Q "use Pistol"'
        return b"\r\n".join(lines)

    def test_setup_saves_into_the_file_of_capitals(self):
        self.rename(CAPITALS)
        cfg = os.path.join(self.game, "VANTORIX.CFG")
        os.chmod(cfg, 0o640)
        before = listing(self.game)
        expected = self.rebind_pistol_and_ok(cfg)
        after = listing(self.game)
        self.assertEqual(after["VANTORIX.CFG"], ("file", expected, oct(0o100640)))
        del after["VANTORIX.CFG"], before["VANTORIX.CFG"]
        self.assertEqual(after, before)

    def test_setup_saves_through_a_link_of_mixed_case(self):
        """Vantorix.cfg is a link to the file, which is kept elsewhere: the link stays, the
        file it leads to takes the re-binding."""
        self.rename(MIXED)
        store = os.path.join(self.workdir, "store")
        os.mkdir(store)
        target = os.path.join(store, "vantorix.cfg")
        os.rename(os.path.join(self.game, "Vantorix.cfg"), target)
        os.chmod(target, 0o600)
        os.symlink("../store/vantorix.cfg", os.path.join(self.game, "Vantorix.cfg"))
        before = listing(self.game), listing(store)
        expected = self.rebind_pistol_and_ok(target)
        self.assertEqual(listing(self.game), before[0])
        self.assertEqual(listing(store), {"vantorix.cfg": ("file", expected, oct(0o100600))})

    def assert_started(self, batch):
        """The launcher exited after one start of `cmd /c <batch>` through the fake Wine."""
        self.wait_until(lambda: (self.proc.poll() is not None
                                 or self.display.visible(ERROR_BOX.name)),
                        message="the launcher neither exited nor showed an error")
        if self.proc.poll() is None:
            self.fail("the error box came up: " + self.error_box_text("start-error"))
        self.assertEqual(self.wait_exit(), 0)
        self.wait_until(self.started, message="Wine was not started")
        testbase.pause(0.3)  # a second start would show by now
        self.assertEqual([r["args"] for r in self.started()], [["cmd", "/c", batch]])

    def test_start_runs_the_batch_file_of_capitals(self):
        self.rename(CAPITALS)
        self.launcher()
        self.assertFalse(self.display.visible(ERROR_BOX.name))
        self.click(self.origin, MAIN_GO.centre)
        self.assert_started("3DFXRUN.BAT")

    def test_start_runs_the_batch_file_of_mixed_case(self):
        self.rename(MIXED)
        self.launcher()
        self.click(self.origin, MAIN_REGULAR_BUTTON)
        self.click(self.origin, MAIN_GO.centre)
        self.assert_started("DecafRun.bat")

    def test_two_names_for_one_file_are_reported_and_nothing_is_written(self):
        self.rename(MIXED)
        with open(os.path.join(self.game, "Vantorix.cfg"), "rb") as f:
            cfg = f.read()
        with open(os.path.join(self.game, "VANTORIX.CFG"), "wb") as f:
            f.write(cfg.replace(b"bind 1 ", b"bind X "))
        with open(os.path.join(self.game, "3DFXRUN.BAT"), "wb") as f:
            f.write(b"@echo off\r\n")
        before = listing(self.game)
        self.launcher()

        # Setup: the box names both files and says to keep one, before the window shows; OK,
        # with nothing read and so nothing to save, closes the window without a word.
        self.open_setup()
        text = self.error_box_text("two-names-setup")
        messages.assert_read(self, text, messages.text(
            "sameFileNames", "vantorix.cfg", self.game, "VANTORIX.CFG", "vantorix.cfg"))
        x, y, _, _ = self.display.geometry(self.display.window(SETUP_WINDOW.name))
        self.click((x, y), SETUP_OK.centre)
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name),
                        message="the setup window did not close on OK")
        self.assertFalse(self.display.visible(ERROR_BOX.name))

        # Start: the same for the batch file; nothing is started, the launcher stays.
        self.click(self.origin, MAIN_GO.centre)
        text = self.error_box_text("two-names-start")
        messages.assert_read(self, text, messages.text(
            "sameFileNames", "3dfxrun.bat", self.game, "3DFXRUN.BAT", "3dfxrun.bat"))
        testbase.pause(0.5)  # a start after all, or the launcher's end, would show by now
        self.assertEqual(self.started(), [])
        self.assertIsNone(self.proc.poll())
        self.assertEqual(listing(self.game), before)


if __name__ == "__main__":
    programtest.main()

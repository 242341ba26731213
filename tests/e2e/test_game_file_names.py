# SPDX-License-Identifier: MIT
"""Game folders as Linux players have them, on a real X display with a fake Wine: copied from
the game's CD (VANTORIX.CFG, 3DFXRUN.BAT, DECAFRUN.BAT) or from a Windows disk (Vantorix.cfg,
3DfxRun.bat, DecafRun.bat). Setup shows the keys of the file and OK saves a re-binding into
that same file, byte for byte, its mode and a link to it kept, no other file made; Start runs
the batch file under its name in the folder. A folder with two names for one file (Vantorix.cfg
and VANTORIX.CFG) gets the error box, and nothing is written or started."""

import os
import time

import e2elib

LAUNCHER = "Vantorix Launcher"
ERROR_BOX = "Vantorix : The Sel'var Threat Launcher"
# Client points and rectangles of the launcher's windows.
GO = (312 + 24, 144 + 15)
CHOICE_REGULAR = (232 + 10, 152 + 9)
PISTOL_CELL = (112, 143, 38, 15)  # the Weap1 cell of the setup window
SNIPE_CELL = (512, 143, 38, 15)  # the Item4 cell (Snipe Mode)
OK_POINT = (456, 228)
CANCEL_POINT = (516, 228)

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


class GameFileNames(e2elib.ProgramTest):
    def rename(self, names):
        """Gives the sample game's files the names of `names`."""
        for old, new in names.items():
            os.rename(os.path.join(self.game, old), os.path.join(self.game, new))

    def launcher(self):
        self.start("launcher")
        wid = self.display.window(LAUNCHER)
        time.sleep(0.3)
        self.origin = self.display.geometry(wid)[:2]

    def open_setup(self):
        """Clicks Setup on the launcher; the setup window, or an error box, follows."""
        rx, ry, rw, rh = e2elib.SETUP_REGION
        self.click(self.origin, (rx + rw // 2, ry + rh // 2))

    def click(self, origin, point):
        self.display.click(origin[0] + point[0], origin[1] + point[1])

    def ink(self, shot, origin, cell):
        """How many lit pixels a cell of the setup window at `origin` shows: its key's."""
        cx, cy, cw, ch = cell
        return sum(1 for x in range(cw) for y in range(ch)
                   if sum(shot.getpixel((origin[0] + cx + x, origin[1] + cy + y))) > 3 * 128)

    def error_box_text(self, name):
        """The text of the error box, once it is up; the box is then closed with Return."""
        box = self.display.window(ERROR_BOX)
        time.sleep(0.5)
        shot = self.display.window_shot(box, os.path.join(self.workdir, f"{name}.png"))
        shots = os.environ.get("VANTORIX_SHOT_DIR")
        if shots:
            shot.save(os.path.join(shots, f"game_file_names_{name}.png"))
        text = e2elib.read_text(shot)
        self.dismiss_box(box, ERROR_BOX)
        return text

    def rebind_pistol_and_ok(self, cfg):
        """Opens Setup, checks that it shows the keys of the file and no error, re-binds
        Pistol to Q and clicks OK; returns the bytes the file must hold then."""
        with open(cfg, "rb") as f:
            before = f.read()
        self.launcher()
        self.open_setup()
        self.wait_until(lambda: self.display.visible("Setup") or self.display.visible(ERROR_BOX),
                        message="neither the setup window nor the error box came up")
        time.sleep(0.5)
        if self.display.visible(ERROR_BOX):
            self.fail("the error box came up: " + self.error_box_text("setup-error"))
        x, y, _, _ = self.display.geometry(self.display.window("Setup"))
        shot = self.display.screenshot(os.path.join(self.workdir, "setup.png"))
        for cell in (PISTOL_CELL, SNIPE_CELL):
            self.assertGreater(self.ink(shot, (x, y), cell), 10, f"no key shown in {cell}")

        self.click((x, y), (PISTOL_CELL[0] + 4, PISTOL_CELL[1] + 7))
        self.display.window("GetKeyForm")
        time.sleep(0.2)
        self.display.key("q")
        self.wait_until(lambda: not self.display.visible("GetKeyForm"),
                        message="the key capture dialog did not close")
        self.click((x, y), OK_POINT)
        self.wait_until(lambda: not self.display.visible("Setup"),
                        message="the setup window did not close on OK")
        self.assertFalse(self.display.visible(ERROR_BOX))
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
        self.wait_until(lambda: self.proc.poll() is not None or self.display.visible(ERROR_BOX),
                        message="the launcher neither exited nor showed an error")
        if self.proc.poll() is None:
            self.fail("the error box came up: " + self.error_box_text("start-error"))
        self.assertEqual(self.wait_exit(), 0)
        self.wait_until(self.started, message="Wine was not started")
        time.sleep(0.3)
        self.assertEqual([r["args"] for r in self.started()], [["cmd", "/c", batch]])

    def test_start_runs_the_batch_file_of_capitals(self):
        self.rename(CAPITALS)
        self.launcher()
        self.assertFalse(self.display.visible(ERROR_BOX))
        self.click(self.origin, GO)
        self.assert_started("3DFXRUN.BAT")

    def test_start_runs_the_batch_file_of_mixed_case(self):
        self.rename(MIXED)
        self.launcher()
        self.click(self.origin, CHOICE_REGULAR)
        self.click(self.origin, GO)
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

        # Setup: the box names both files and says to keep one, before the window shows; OK
        # says so again.
        self.open_setup()
        for attempt in ("open", "ok"):
            if attempt == "ok":
                x, y, _, _ = self.display.geometry(self.display.window("Setup"))
                self.click((x, y), OK_POINT)
            text = self.error_box_text(f"two-names-setup-{attempt}")
            for words in ("cannot open file vantorix.cfg",
                          "holds both vantorix.cfg and vantorix.cfg",
                          "keep one of them"):
                self.assertIn(words, text)
        self.assertTrue(self.display.visible("Setup"))
        self.click((x, y), CANCEL_POINT)
        self.wait_until(lambda: not self.display.visible("Setup"),
                        message="the setup window did not close on Cancel")

        # Start: the same for the batch file; nothing is started, the launcher stays.
        self.click(self.origin, GO)
        text = self.error_box_text("two-names-start")
        for words in ("cannot open file 3dfxrun.bat", "holds both 3dfxrun.bat and 3dfxrun.bat",
                      "keep one of them"):
            self.assertIn(words, text)
        time.sleep(0.5)
        self.assertEqual(self.started(), [])
        self.assertIsNone(self.proc.poll())
        self.assertEqual(listing(self.game), before)


if __name__ == "__main__":
    e2elib.main()

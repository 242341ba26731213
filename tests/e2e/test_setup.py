# SPDX-License-Identifier: MIT
"""The key setup window on a real X display: opened from the launcher, a key re-bound with
the mouse and the keyboard, the binding file written on OK and left alone on Cancel."""

import os

import programtest
import xdisplay
from pictures import YELLOW
from program_windows import (KEY_WINDOW, MAIN_WINDOW, SETUP_BACKGROUND, SETUP_BLAZER_CELL,
                             SETUP_CANCEL, SETUP_OK, SETUP_PISTOL_CAPTION, SETUP_PISTOL_KEY,
                             SETUP_SHOTGUN_CELL, SETUP_WINDOW, key_point, open_setup)


class SetupWindow(programtest.ProgramTest):
    def open_setup(self):
        """Starts the launcher, clicks Setup and returns the setup window's (x, y)."""
        self.start("launcher")
        _, (x, y, w, h) = open_setup(self.display, self.display.window(MAIN_WINDOW.name))
        self.assertEqual((w, h), SETUP_WINDOW.size)
        self.assertEqual((x, y), xdisplay.centred(SETUP_WINDOW.size))
        return x, y

    def cfg(self):
        with open(os.path.join(self.game, "vantorix.cfg"), "rb") as f:
            return f.read()

    def write_cfg(self, data):
        with open(os.path.join(self.game, "vantorix.cfg"), "wb") as f:
            f.write(data)

    def ink_width(self, shot, origin, cell):
        """How wide the lit pixels in a cell of the setup window at `origin` are."""
        cx, cy, cw, ch = cell
        lit = [x for x in range(cw) for y in range(ch)
               if sum(shot.getpixel((origin[0] + cx + x, origin[1] + cy + y))) > 3 * 128]
        return max(lit) - min(lit) + 1 if lit else 0

    def rebind_pistol(self, x, y, key):
        self.rebind(x, y, SETUP_PISTOL_KEY, key)

    def rebind(self, x, y, point, key):
        self.display.click(x + point[0], y + point[1])
        self.display.wait_focus(self.display.window(KEY_WINDOW.name))
        self.display.key(key)
        self.wait_until(lambda: not self.display.visible(KEY_WINDOW.name),
                        message="the key capture dialog did not close")

    def test_rebinding_a_key_and_ok_writes_the_file(self):
        before = self.cfg()
        x, y = self.open_setup()

        # The art's cut-outs never reach the screen, over the launcher or beside it.
        shot = self.display.screenshot(os.path.join(self.workdir, "setup.png"))
        shots = os.environ.get("VANTORIX_SHOT_DIR")
        if shots:
            shot.save(os.path.join(shots, "setup_over_launcher.png"))
        yellow = sum(1 for p in shot.getdata() if p == YELLOW)
        self.assertEqual(yellow, 0, "yellow pixels of the art are on the screen")

        self.rebind_pistol(x, y, "q")
        self.assertEqual(self.cfg(), before, "the file changed before OK")
        self.display.click(x + SETUP_OK.centre[0], y + SETUP_OK.centre[1])
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name),
                        message="the setup window did not close on OK")

        lines = before.split(b"\r\n")
        lines[1] = b'bind Q "use Pistol"'
        self.assertEqual(self.cfg(), b"\r\n".join(lines))
        # Back on the launcher, which is still running.
        self.assertIsNone(self.proc.poll())
        self.assertTrue(self.display.visible(MAIN_WINDOW.name))

    def test_a_bind_line_with_a_comment_is_rebound_in_place(self):
        """A player's `bind 4 "use Blazer" // my favourite` binds Blaze Cannon: the cell shows
        4, and re-binding it rewrites that very line, comment kept, adding none; a second
        key on the command keeps it."""
        lines = self.cfg().split(b"\r\n")
        lines[4] = b'bind 4 "use Blazer" // my favourite'
        lines.insert(len(lines) - 1, b'bind MWHEELUP "use Blazer"')
        self.write_cfg(b"\r\n".join(lines))
        x, y = self.open_setup()

        shot = self.display.screenshot(os.path.join(self.workdir, "comment.png"))
        blazer = self.ink_width(shot, (x, y), SETUP_BLAZER_CELL)
        shotgun = self.ink_width(shot, (x, y), SETUP_SHOTGUN_CELL)
        self.assertGreater(shotgun, 0, "the Riot Shotgun cell shows no key")
        # One digit, as wide as the 2 of the cell above it.
        self.assertLessEqual(abs(blazer - shotgun), 2,
                             f"the Blaze Cannon cell is {blazer} px wide, not one digit")

        self.rebind(x, y, key_point(SETUP_BLAZER_CELL), "b")
        self.display.click(x + SETUP_OK.centre[0], y + SETUP_OK.centre[1])
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name),
                        message="the setup window did not close on OK")
        lines[4] = b'bind B "use Blazer" // my favourite'
        self.assertEqual(self.cfg(), b"\r\n".join(lines))

    def test_cancel_leaves_the_file_alone(self):
        before = self.cfg()
        x, y = self.open_setup()
        self.rebind_pistol(x, y, "k")
        self.display.click(x + SETUP_CANCEL.centre[0], y + SETUP_CANCEL.centre[1])
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name),
                        message="the setup window did not close on Cancel")
        self.assertEqual(self.cfg(), before)
        self.assertIsNone(self.proc.poll())

    @xdisplay.places_windows
    def test_only_the_background_drags_the_window(self):
        """Pressing on a caption label and moving does not move the window; pressing on the
        background picture does, and the window follows the pointer."""
        x, y = self.open_setup()
        setup = self.display.window(SETUP_WINDOW.name)
        # On the plain caption "Pistol".
        cx, cy = SETUP_PISTOL_CAPTION.at(10)
        self.display.drag(x + cx, y + cy, x + cx + 70, y + cy - 50)
        self.assertEqual(self.display.settled_geometry(setup)[:2], (x, y),
                         "pressing on a caption label moved the window")

        bx, by = SETUP_BACKGROUND
        self.display.drag(x + bx, y + by, x + bx + 70, y + by - 50)
        self.wait_until(lambda: self.display.geometry(setup)[:2] == (x + 70, y - 50),
                        message="dragging the background did not move the window")


if __name__ == "__main__":
    programtest.main()

# SPDX-License-Identifier: MIT
"""The launcher's main window on a real X display: outline, click-through, dragging, Exit.
Start has tests of its own (test_start.py, test_wine.py)."""

import os

import pictures
import programtest
import xdisplay
from pictures import YELLOW
from program_windows import (ABOUT_WINDOW, ERROR_BOX, KEY_WINDOW, LAUNCHER_TITLE, MAIN_ABOUT,
                             MAIN_CHOICE_REGULAR, MAIN_CONTROLS, MAIN_EXIT, MAIN_GO, MAIN_SETUP,
                             MAIN_WINDOW, SETUP_PISTOL_KEY, SETUP_WINDOW, open_setup)

W, H = MAIN_WINDOW.size


def art_points():
    """A cut-out point and a background point of the art, each well inside its own kind."""
    px = pictures.art(MAIN_WINDOW).load()

    def all_of(x, y, pred):
        return all(pred(px[x + dx, y + dy]) for dx in range(-3, 4) for dy in range(-3, 4))

    def in_control(x, y):
        return any(control.near((x, y)) for control in MAIN_CONTROLS)

    cut = next((x, y) for y in range(20, H - 20, 3) for x in range(20, W - 20, 3)
               if all_of(x, y, lambda p: p == YELLOW))
    back = next((x, y) for y in range(40, H - 10, 3) for x in range(60, W - 60, 3)
                if not in_control(x, y) and all_of(x, y, lambda p: p != YELLOW))
    return cut, back


class LauncherWindow(programtest.ProgramTest):
    def launcher(self):
        self.start("launcher")
        wid = self.display.window(MAIN_WINDOW.name)
        self.display.settled_geometry(wid)
        return wid

    @xdisplay.places_windows
    def test_window_is_centred_and_cut_to_its_outline(self):
        wid = self.launcher()
        x, y, w, h = self.display.geometry(wid)
        self.assertEqual((w, h), (W, H))
        self.assertEqual((x, y), xdisplay.centred((W, H)))
        shot = self.display.screenshot()
        yellow = sum(1 for p in shot.getdata() if p == YELLOW)
        self.assertEqual(yellow, 0, "yellow pixels of the art are on the screen")
        # Where the art is not yellow, the screen shows the art.
        art = pictures.art(MAIN_WINDOW)
        cut, back = art_points()
        self.assertEqual(shot.getpixel((x + back[0], y + back[1])), art.getpixel(back))
        self.assertNotEqual(shot.getpixel((x + cut[0], y + cut[1])), YELLOW)

    def test_every_window_shows_the_program_title_once(self):
        """The task bar and the window switcher read each window's title: the program's title,
        once, whichever of the launcher's windows is up."""
        main = self.launcher()
        x, y, _, _ = self.display.geometry(main)
        seen = {MAIN_WINDOW.name: main}
        _, (sx, sy, _, _) = open_setup(self.display, main)
        seen[SETUP_WINDOW.name] = self.display.window(SETUP_WINDOW.name)
        self.display.click(sx + SETUP_PISTOL_KEY[0], sy + SETUP_PISTOL_KEY[1])
        seen[KEY_WINDOW.name] = self.display.window(KEY_WINDOW.name)
        titles = {name: (self.display.title(wid), self.display.text_property(wid, "WM_NAME"))
                  for name, wid in seen.items()}
        self.display.key("Escape")  # ends the key capture
        self.display.key("Escape")  # closes the setup window
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name))
        lx, ly = MAIN_ABOUT.centre
        self.display.click(x + lx, y + ly)
        about = self.display.window(ABOUT_WINDOW.name)
        titles[ABOUT_WINDOW.name] = (self.display.title(about),
                                     self.display.text_property(about, "WM_NAME"))
        self.assertEqual(titles, {name: (LAUNCHER_TITLE, LAUNCHER_TITLE) for name in titles})

    @xdisplay.places_windows
    def test_clicks_on_cut_out_points_fall_through(self):
        wid = self.launcher()
        x, y, _, _ = self.display.geometry(wid)
        cut, back = art_points()
        self.assertFalse(self.display.over(x + cut[0], y + cut[1], wid))
        self.assertTrue(self.display.over(x + back[0], y + back[1], wid))
        # A corner of the bounding box is cut out too.
        self.assertFalse(self.display.over(x + 1, y + 1, wid))
        self.display.click(x + cut[0], y + cut[1])
        self.assertIsNone(self.proc.poll())
        self.assertEqual(self.display.geometry(wid)[:2], (x, y))

    @xdisplay.places_windows
    def test_dragging_the_background_moves_the_window(self):
        """The first drag of a new launcher moves it by the pointer's path."""
        wid = self.launcher()
        x, y, _, _ = self.display.geometry(wid)
        _, back = art_points()
        self.display.drag(x + back[0], y + back[1], x + back[0] + 60, y + back[1] - 40)
        self.wait_until(lambda: self.display.geometry(wid)[:2] == (x + 60, y - 40),
                        message=f"window at {self.display.geometry(wid)[:2]}, not moved by (60, -40)")
        # The art moved with it, drawn in full.
        shot = self.display.screenshot()
        art = pictures.art(MAIN_WINDOW)
        self.assertEqual(shot.getpixel((x + 60 + back[0], y - 40 + back[1])), art.getpixel(back))

    @xdisplay.places_windows
    def test_each_window_comes_up_where_it_belongs(self):
        """The setup window, the key capture dialog and the about window come up centred on
        the screen, and the error box over the launcher, whose place the launcher has not
        learnt from a drag (Start in a game folder without its batch file)."""
        os.remove(os.path.join(self.game, "3dfxrun.bat"))
        main = self.launcher()
        x, y, _, _ = self.display.geometry(main)

        def click(point):
            self.display.click(x + point[0], y + point[1])

        def place(name, size=None):
            return self.display.settled_geometry(self.display.window(name, size))

        def gone(name):
            self.wait_until(lambda: not self.display.visible(name),
                            message=f"the window {name!r} did not close")

        places = {}
        click(MAIN_SETUP.centre)
        places[SETUP_WINDOW.name] = place(SETUP_WINDOW.name, SETUP_WINDOW.size)
        sx, sy, _, _ = places[SETUP_WINDOW.name]
        self.display.click(sx + SETUP_PISTOL_KEY[0], sy + SETUP_PISTOL_KEY[1])
        places[KEY_WINDOW.name] = place(KEY_WINDOW.name, KEY_WINDOW.size)
        self.display.key("Escape")  # ends the key capture
        gone(KEY_WINDOW.name)
        self.display.key("Escape")  # closes the setup window
        gone(SETUP_WINDOW.name)
        click(MAIN_ABOUT.centre)
        places[ABOUT_WINDOW.name] = place(ABOUT_WINDOW.name, ABOUT_WINDOW.size)
        self.display.key("Escape")
        gone(ABOUT_WINDOW.name)
        self.assertEqual({name: tuple(rect[:2]) for name, rect in places.items()},
                         {name: xdisplay.centred(rect[2:]) for name, rect in places.items()})

        click(MAIN_GO.centre)
        bx, by, bw, bh = place(ERROR_BOX.name)
        centre = (bx + bw // 2, by + bh // 2)
        self.assertTrue(x <= centre[0] < x + W and y <= centre[1] < y + H,
                        f"the error box ({bw} x {bh} at {bx}, {by}) is not over the launcher "
                        f"({W} x {H} at {x}, {y})")

    @xdisplay.places_windows
    def test_pressing_on_a_radio_button_does_not_move_the_window(self):
        wid = self.launcher()
        x, y, _, _ = self.display.geometry(wid)
        rx, ry = MAIN_CHOICE_REGULAR.at(28)  # on the "Others" choice
        self.display.drag(x + rx, y + ry, x + 330, y + 100)
        self.assertEqual(self.display.settled_geometry(wid)[:2], (x, y))

    def test_exit_closes_the_launcher(self):
        wid = self.launcher()
        x, y, _, _ = self.display.geometry(wid)
        self.display.click(x + MAIN_EXIT.centre[0], y + MAIN_EXIT.centre[1])
        self.assertEqual(self.wait_exit(), 0)
        self.assertEqual(self.started(), [])


if __name__ == "__main__":
    programtest.main()

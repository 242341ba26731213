"""The launcher's shaped windows on Wayland, under a Weston of the test's own: the art's
cut-outs never reach the screen and show what lies behind, and dragging by the background
moves a window (the compositor moves it)."""

import programtest
import xdisplay
import westonlib
from pictures import YELLOW
from program_windows import MAIN_CONTROLS
from westonlib import DESKTOP, MAIN, OUTPUT_H, OUTPUT_W, SETUP, yellow_pixels


def differing(shot, expected, origin, points):
    """The points (relative to `origin`) where `shot` does not show `expected(point)`."""
    x0, y0 = origin
    return [(x, y) for x, y in points if shot.getpixel((x0 + x, y0 + y)) != expected(x, y)]


class Headless(westonlib.LauncherTest):
    def test_launcher_shows_the_desktop_through_its_cut_outs(self):
        pos, shot = self.launcher()
        self.assertEqual(yellow_pixels(shot), 0, "yellow pixels of the art are on the screen")
        wrong = differing(shot, lambda x, y: DESKTOP, pos, MAIN.cut)
        self.assertEqual(wrong[:5], [], f"{len(wrong)} cut-out pixels do not show the desktop")
        self.assertGreater(MAIN.shown(shot, pos), 0.9)
        self.assert_quiet()


class Nested(westonlib.LauncherTest):
    """Run under each compositor of westonlib.COMPOSITORS (window_managers.py)."""

    nested = True

    @xdisplay.places_windows
    def test_dragging_the_background_moves_the_window(self):
        """The first drag of a new launcher moves it by the pointer's path; the setup window
        then comes up over the launcher where it is."""
        (x, y), _ = self.launcher()
        self.assert_placed((x, y, MAIN.w, MAIN.h))
        back = MAIN.grip(MAIN_CONTROLS)
        to = (x + (80 if x + MAIN.w // 2 < OUTPUT_W // 2 else -80),
              y + (60 if y + MAIN.h // 2 < OUTPUT_H // 2 else -60))
        self.assertEqual(self.drag(MAIN, (x, y), back, to, "dragged"), to,
                         "dragging the background did not move the window there")

        # A press on a cut-out point reaches the desktop behind it: nothing moves.
        cut = MAIN.point(lambda p: p == YELLOW)
        away = (to[0] - 50, to[1] + 40)
        self.assertEqual(self.drag(MAIN, to, cut, away, "cut-out-drag", timeout=1), to,
                         "a press on a cut-out point dragged the window")

        # Once the compositor has ended the move, the first click on a control is the
        # control's.
        setup, _ = self.open_setup(to)
        self.assert_placed((*setup, SETUP.w, SETUP.h), (*to, MAIN.w, MAIN.h))
        self.assert_quiet()

    @xdisplay.places_windows
    def test_setup_shows_what_lies_behind_its_cut_outs(self):
        _, before = self.launcher()
        pos, shot = self.open_setup(MAIN.find(before))
        self.assertEqual(yellow_pixels(shot), 0, "yellow pixels of the art are on the screen")
        wrong = differing(shot, lambda x, y: before.getpixel((pos[0] + x, pos[1] + y)), pos,
                          SETUP.cut)
        self.assertEqual(wrong[:5], [], f"{len(wrong)} cut-out pixels hide what lies behind")
        self.assertGreater(SETUP.shown(shot, pos), 0.6)


if __name__ == "__main__":
    programtest.main()

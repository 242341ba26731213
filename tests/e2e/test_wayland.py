"""The launcher's shaped windows on Wayland, under a Weston of the test's own: the art's
cut-outs never reach the screen and show what lies behind, dragging by the background moves a
window (the compositor moves it), and the setup window stays above the launcher and keeps the
keyboard while it is open."""

import time

import e2elib
import westonlib
from e2elib import YELLOW
from westonlib import DESKTOP, OUTPUT_H, OUTPUT_W, yellow_pixels

MAIN = westonlib.Picture(westonlib.art("main.png"))
SETUP = westonlib.Picture(westonlib.art("setup.png"))
SETUP_REGION = (16, 149, 57, 25)
# Controls of the main window (client rectangles): no drag starts on them.
MAIN_CONTROLS = [(360, 144, 43, 30), (312, 144, 49, 30), (16, 149, 57, 25), (336, 130, 64, 14),
                 (334, 112, 64, 14), (160, 152, 57, 19), (232, 152, 73, 19)]


def differing(shot, expected, origin, points):
    """The points (relative to `origin`) where `shot` does not show `expected(point)`."""
    x0, y0 = origin
    return [(x, y) for x, y in points if shot.getpixel((x0 + x, y0 + y)) != expected(x, y)]


class Headless(westonlib.WestonTest):
    def test_launcher_shows_the_desktop_through_its_cut_outs(self):
        self.start("launcher")
        pos, shot = self.wait_shown(MAIN, "launcher")
        self.assertEqual(yellow_pixels(shot), 0, "yellow pixels of the art are on the screen")
        wrong = differing(shot, lambda x, y: DESKTOP, pos, MAIN.cut)
        self.assertEqual(wrong[:5], [], f"{len(wrong)} cut-out pixels do not show the desktop")
        self.assertGreater(MAIN.shown(shot, pos), 0.9)
        self.assert_quiet()


class Nested(westonlib.WestonTest):
    nested = True

    def launcher(self):
        self.start("launcher")
        return self.wait_shown(MAIN, "launcher")

    def open_setup(self, launcher_pos):
        x, y = launcher_pos
        rx, ry, rw, rh = SETUP_REGION
        self.display.click(x + rx + rw // 2, y + ry + rh // 2)
        return self.wait_shown(SETUP, "setup")

    def test_dragging_the_background_moves_the_window(self):
        (x, y), _ = self.launcher()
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
        self.open_setup(to)
        self.assert_quiet()

    def test_setup_shows_what_lies_behind_its_cut_outs(self):
        _, before = self.launcher()
        pos, shot = self.open_setup(MAIN.find(before))
        self.assertEqual(yellow_pixels(shot), 0, "yellow pixels of the art are on the screen")
        wrong = differing(shot, lambda x, y: before.getpixel((pos[0] + x, pos[1] + y)), pos,
                          SETUP.cut)
        self.assertEqual(wrong[:5], [], f"{len(wrong)} cut-out pixels hide what lies behind")
        self.assertGreater(SETUP.shown(shot, pos), 0.6)

    def test_setup_stays_above_the_launcher_and_keeps_the_keyboard(self):
        (lx, ly), _ = self.launcher()
        setup, _ = self.open_setup((lx, ly))

        # The setup window is dragged over the launcher's far part, so that the two overlap
        # and the near part of the launcher stays free to click.
        right = lx + 150 + SETUP.w <= OUTPUT_W
        below = ly + 60 + SETUP.h <= OUTPUT_H
        to = (lx + 150 if right else lx + 256 - SETUP.w, ly + 60 if below else ly + 120 - SETUP.h)
        back = SETUP.grip()
        self.assertEqual(self.drag(SETUP, setup, back, to, "setup-over-launcher"), to,
                         "dragging the setup window did not move it there")
        over = self.screenshot("setup-over-launcher")

        # Click the launcher where the setup window does not cover it.
        sx, sy = to
        free = MAIN.point(lambda p: p != YELLOW,
                          avoid=MAIN_CONTROLS + [(sx - lx, sy - ly, SETUP.w, SETUP.h)])
        self.display.click(lx + free[0], ly + free[1])
        time.sleep(0.5)
        shot = self.screenshot("launcher-clicked")
        overlap = [(x, y) for x in range(max(lx, sx), min(lx + MAIN.w, sx + SETUP.w))
                   for y in range(max(ly, sy), min(ly + MAIN.h, sy + SETUP.h))]
        self.assertGreater(len(overlap), 10000)
        wrong = differing(shot, lambda x, y: over.getpixel((x, y)), (0, 0), overlap)
        self.assertEqual(wrong[:5], [], f"the launcher came above the setup window ({len(wrong)} pixels)")

        # The keyboard is still the setup window's: Escape closes it.
        self.display.key("Escape")
        self.wait_gone(SETUP, "escape")
        self.assertIsNone(self.proc.poll())
        self.assertEqual(MAIN.find(self.screenshot("launcher-alone")), (lx, ly))
        self.assert_quiet()


if __name__ == "__main__":
    e2elib.main()

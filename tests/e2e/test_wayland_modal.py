"""The setup window on Wayland, opened modally from the launcher: it stays above the launcher
and keeps the keyboard while it is open, even when the player clicks the launcher (the
compositor knows whose window it is)."""


import programtest
import testbase
import westonlib
from pictures import YELLOW
from program_windows import MAIN_CONTROLS
from westonlib import MAIN, OUTPUT_H, OUTPUT_W, SETUP


class Modal(westonlib.LauncherTest):
    nested = True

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
                          avoid=[*MAIN_CONTROLS, (sx - lx, sy - ly, SETUP.w, SETUP.h)])
        self.display.click(lx + free[0], ly + free[1])
        testbase.pause(0.5)  # a launcher raised over its setup window would show by now
        shot = self.screenshot("launcher-clicked")
        overlap = [(x, y) for x in range(max(lx, sx), min(lx + MAIN.w, sx + SETUP.w))
                   for y in range(max(ly, sy), min(ly + MAIN.h, sy + SETUP.h))]
        self.assertGreater(len(overlap), 10000)
        wrong = [p for p in overlap if shot.getpixel(p) != over.getpixel(p)]
        self.assertEqual(wrong[:5], [],
                         f"the launcher came above the setup window ({len(wrong)} pixels)")

        # The keyboard is still the setup window's: Escape closes it.
        self.display.key("Escape")
        self.wait_gone(SETUP, "escape")
        self.assertIsNone(self.proc.poll())
        self.assertEqual(MAIN.find(self.screenshot("launcher-alone")), (lx, ly))
        self.assert_quiet()


if __name__ == "__main__":
    programtest.main()

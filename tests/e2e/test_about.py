# SPDX-License-Identifier: MIT
"""The about window in a real window: opened from the launcher's "About..." label, its
credits roll upward, and Escape closes it while the launcher stays, idle once more."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import programtest  # noqa: E402
import testbase  # noqa: E402
from program_windows import (ABOUT_CREDITS, ABOUT_CREDITS_CAPTION, ABOUT_OK,  # noqa: E402
                             ABOUT_WINDOW, MAIN_ABOUT, MAIN_WINDOW)


def rows(image):
    """The image as a list of rows of pixels."""
    w, h = image.size
    data = list(image.getdata())
    return [data[y * w:(y + 1) * w] for y in range(h)]


def lit(pixel):
    return sum(pixel) > 3 * 128


def shift_up(before, after, largest=40):
    """The number of pixels by which `after` shows `before` moved up (1..largest), or None.
    Rows that scrolled out and rows newly uncovered are left out of the comparison; the
    rows compared must hold some text and agree almost everywhere."""
    a, b = rows(before), rows(after)
    height = len(a)
    for dy in range(1, largest + 1):
        kept_before = a[dy:]
        kept_after = b[:height - dy]
        pixels = [(p, q) for ra, rb in zip(kept_before, kept_after) for p, q in zip(ra, rb)]
        if sum(1 for p, _ in pixels if lit(p)) < 20:
            continue
        differing = sum(1 for p, q in pixels if p != q)
        if differing <= len(pixels) // 100:
            return dy
    return None


class AboutWindowTest(programtest.ProgramTest):

    def open_about(self):
        """Starts the launcher and opens the about window; returns its (x, y)."""
        self.start("launcher")
        self.display.window(MAIN_WINDOW.name, timeout=30)
        return self.click_about()

    def click_about(self):
        """Clicks "About..." on the launcher's main window; returns the about window's (x, y)."""
        main = self.display.window(MAIN_WINDOW.name)
        x, y, _, _ = self.display.geometry(main)
        self.display.click(x + MAIN_ABOUT.centre[0], y + MAIN_ABOUT.centre[1])
        about = self.display.window(ABOUT_WINDOW.name)
        ax, ay, aw, ah = self.display.geometry(about)
        self.assertEqual((aw, ah), ABOUT_WINDOW.size)
        return ax, ay

    def moved_credits(self, origin, first, path, message):
        """The credits once they show other than `first` (within a second on a quiet
        machine)."""
        self.wait_until(lambda: list(self.credits(origin).getdata()) != list(first.getdata()),
                        timeout=1, message=message)
        return self.credits(origin, path)

    def credits(self, origin, path=None):
        cx, cy, cw, ch = ABOUT_CREDITS
        ax, ay = origin
        shot = self.display.screenshot(path)
        return shot.crop((ax + cx, ay + cy, ax + cx + cw, ay + cy + ch))

    def test_credits_roll_up_and_escape_closes(self):
        origin = self.open_about()

        first = self.credits(origin, os.path.join(self.workdir, "about-1.png"))
        second = self.moved_credits(origin, first, os.path.join(self.workdir, "about-2.png"),
                                    "the credits did not move in a second")
        self.assertTrue(any(lit(p) for p in second.getdata()), "no credits are drawn")

        # Two shots close together: the later one is the earlier one moved up.
        shifts = []
        for _ in range(6):
            before = self.credits(origin)
            # A tenth of a second: the credits' move is measured over it (at most 40 pixels).
            testbase.pause(0.1)
            after = self.credits(origin)
            shifts.append(shift_up(before, after))
            if shifts[-1]:
                break
        self.assertTrue(shifts[-1], f"the credits did not move up (shifts found: {shifts})")

        self.display.key("Escape")
        self.wait_until(lambda: not self.display.visible(ABOUT_WINDOW.name),
                        message="Escape did not close the about window")
        testbase.pause(0.3)  # a launcher that ends with the about window would be gone by now
        self.assertIsNone(self.proc.poll(), "the launcher ended with the about window")
        self.assertTrue(self.display.visible(MAIN_WINDOW.name))

    def test_the_launcher_sleeps_once_the_window_is_closed(self):
        """While the credits roll the launcher wakes some sixty times a second; once the
        window is closed, nothing on the screen moves and the launcher does not wake at all
        (at most once a second, for what the system may ask of it)."""
        origin = self.open_about()
        # Counted once the credits roll.
        self.moved_credits(origin, self.credits(origin), None, "the credits do not roll")
        scrolling = testbase.wakeups_per_second(self.proc.pid, 2.0)
        self.display.key("Escape")
        self.wait_until(lambda: not self.display.visible(ABOUT_WINDOW.name),
                        message="Escape did not close the about window")
        # The closing's own work (the window's end, the last paint) passes before the count.
        testbase.pause(0.5)
        closed = testbase.wakeups_per_second(self.proc.pid, 4.0)
        self.assertGreater(scrolling, 20, f"the measurement does not see the credits' ticks "
                           f"({scrolling:.1f} wake-ups a second while they roll)")
        self.assertLessEqual(closed, 1.0, f"{closed:.2f} wake-ups a second after the about "
                             f"window closed")
        # Opened again, the credits roll as before.
        origin = self.click_about()
        self.moved_credits(origin, self.credits(origin), None,
                           "the credits do not move after the window was opened again")

    def test_other_clicks_and_keys_leave_it_open(self):
        ax, ay = self.open_about()
        for point in (ABOUT_CREDITS_CAPTION.at(12, 7), ABOUT_CREDITS.at(120, 36)):
            self.display.click(ax + point[0], ay + point[1])
        self.display.key("Return")
        self.display.key("a")
        testbase.pause(0.3)  # a window that one of them closed would be gone by now
        self.assertTrue(self.display.visible(ABOUT_WINDOW.name))
        # OK closes it.
        self.display.click(ax + ABOUT_OK.centre[0], ay + ABOUT_OK.centre[1])
        self.wait_until(lambda: not self.display.visible(ABOUT_WINDOW.name),
                        message="OK did not close the about window")
        self.assertIsNone(self.proc.poll())


if __name__ == "__main__":
    programtest.main()

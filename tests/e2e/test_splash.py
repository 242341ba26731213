# SPDX-License-Identifier: MIT
"""The splash program on a real X display: three screens in turn, each centred and showing
its own art, moved on by typed keys or clicks; then the program ends by itself."""

import os
import random
import subprocess

import pictures
import programtest
import xdisplay
from program_windows import SPLASH_SCREENS, SPLASH_TITLE

W, H = SPLASH_SCREENS[0].size
X0, Y0 = xdisplay.centred((W, H))
SCREENS = [screen.name for screen in SPLASH_SCREENS]
# A pixel matches the art when no channel is further off than this.
TOLERANCE = 8


def sample_points(count=400, seed=7):
    rng = random.Random(seed)
    return [(rng.randrange(W), rng.randrange(H)) for _ in range(count)]


class SplashScreens(programtest.ProgramTest):
    def visible_screens(self):
        return [name for name in SCREENS if self.display.visible(name)]

    def program_state(self):
        with open(self.log, errors="replace") as f:
            output = f.read()[-2000:]
        xvfb = self.display.proc
        server = "running" if xvfb and xvfb.poll() is None else "gone"
        return f"exit status {self.proc.poll()}, Xvfb {server}, output: {output!r}"

    def wait_for_screen(self, name):
        """Waits until `name` is the one screen on view; returns its window id."""
        try:
            self.wait_until(lambda: self.visible_screens() == [name])
        except AssertionError:
            self.fail(f"{name} is not the one screen on view: {self.visible_screens()}; "
                      f"{self.program_state()}")
        return self.display.window(name)

    def assert_shows_art(self, wid, number):
        """The window is centred on the screen and the screen shows the art in it."""
        x, y, w, h = self.display.geometry(wid)
        self.assertEqual((w, h), (W, H))
        self.assertEqual((x, y), (X0, Y0))
        art = pictures.art(SPLASH_SCREENS[number - 1])
        points = sample_points()

        def mismatches():
            shot = self.display.screenshot(os.path.join(self.workdir, f"screen{number}.png"))
            bad = []
            for px, py in points:
                want = art.getpixel((px, py))
                got = shot.getpixel((x + px, y + py))
                if max(abs(a - b) for a, b in zip(want, got)) > TOLERANCE:
                    bad.append(((px, py), want, got))
            return bad

        # The first paint may follow the mapping by a moment.
        self.wait_until(lambda: len(mismatches()) <= len(points) // 100,
                        message=f"screen {number} does not show splash{number}.bmp: "
                                f"{mismatches()[:5]}")

    def test_keys_walk_through_the_screens(self):
        self.start("splash")
        wid = self.wait_for_screen(SCREENS[0])
        self.assert_shows_art(wid, 1)
        # Kept above other windows, and carrying the program's icon (which may follow the
        # first frame by a moment).
        def props():
            return subprocess.run(["xprop", "-id", wid, "_NET_WM_STATE", "_NET_WM_ICON"],
                                  env=self.display.env(), capture_output=True, text=True,
                                  timeout=30).stdout
        self.wait_until(lambda: "Icon (32 x 32)" in props(), message="no program icon")
        self.assertIn("_NET_WM_STATE_ABOVE", props())
        self.assertIn("Icon (32 x 32)", props())

        # Keys that type nothing leave the screen as it is.
        for key in ("shift", "Left", "F1"):
            self.display.key(key)
        self.assertEqual(self.visible_screens(), SCREENS[:1])
        self.assertIsNone(self.proc.poll())

        self.display.key("space")
        wid = self.wait_for_screen(SCREENS[1])
        self.assert_shows_art(wid, 2)
        self.display.key("Return")
        wid = self.wait_for_screen(SCREENS[2])
        self.assert_shows_art(wid, 3)
        self.display.key("a")
        self.assertEqual(self.wait_exit(), 0)

    def test_clicks_walk_through_the_screens(self):
        self.start("splash")
        for number, name in enumerate(SCREENS, 1):
            wid = self.wait_for_screen(name)
            if number == 1:
                self.assert_shows_art(wid, 1)
            # The task bar and the window switcher read the program's title, once, whichever
            # screen is up.
            self.assertEqual(self.display.title(wid), SPLASH_TITLE)
            self.assertEqual(self.display.text_property(wid, "WM_NAME"), SPLASH_TITLE)
            self.display.click(X0 + 100 * number, Y0 + 80 * number)
        self.assertEqual(self.wait_exit(), 0)


if __name__ == "__main__":
    programtest.main()

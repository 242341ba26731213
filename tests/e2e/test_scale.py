# SPDX-License-Identifier: MIT
"""The launcher at double size (QT_SCALE_FACTOR=2, as on a screen of twice the pixel density)
on a real X display: the outline still follows the art, the art is drawn whole, and the words
drawn in the art still take the clicks meant for them. At the fractional scales of desktops
(125, 150, 175 %) the outline's edge holds nothing of the art's yellow cut-out colour."""

import os

import pictures
import programtest
import testbase
import xdisplay
from pictures import YELLOW
from program_windows import (MAIN_CHOICE_REGULAR, MAIN_CONTROLS, MAIN_EXIT, MAIN_GO, MAIN_SETUP,
                             MAIN_WINDOW, SETUP_OK, SETUP_WINDOW)

W, H = MAIN_WINDOW.size
SCALE = 2
# Points of the main window, in the art's pixels: on the words drawn in the art, and on the
# text of the "Others" choice (right of its round button).
SETUP_WORD = MAIN_SETUP.centre
START_WORD = MAIN_GO.centre
EXIT_WORD = MAIN_EXIT.centre
OTHERS_TEXT = MAIN_CHOICE_REGULAR.at(40)


def close(a, b, tolerance=12):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def uniform_points(art, pred, step=5):
    """Points of the art whose neighbourhood of 7 x 7 pixels all meets `pred` and has about the
    centre's colour: a scaled copy shows them with that colour, whatever its smoothing."""
    px = art.load()
    return [(x, y) for y in range(4, H - 4, step) for x in range(4, W - 4, step)
            if all(pred(px[x + dx, y + dy]) and close(px[x + dx, y + dy], px[x, y])
                   for dx in range(-3, 4) for dy in range(-3, 4))]


def yellowish(pixel, margin=48):
    """Whether a pixel is the cut-out yellow or a blend of it with the art's greys and blacks:
    red and green alike, both well above blue (the art's orange has far less green than red)."""
    r, g, b = pixel
    return min(r, g) - b > margin and abs(r - g) < margin


class FractionalScales(programtest.ProgramTest):
    @xdisplay.places_windows
    def test_the_outline_is_clean_at_fractional_scales(self):
        """No pixel along the window's edge is yellow or a blend of it, at any of the scales;
        inside, the art looks as it does."""
        behind = self.display.screenshot()
        art = pictures.art(MAIN_WINDOW)
        inside = [(px, py) for px, py in uniform_points(art, lambda p: p != YELLOW)
                  if not any(control.near((px, py)) for control in MAIN_CONTROLS)]
        for scale in (1.25, 1.5, 1.75):
            with self.subTest(scale=scale):
                self.start("launcher", env={"QT_SCALE_FACTOR": str(scale)})
                wid = self.display.window(MAIN_WINDOW.name)
                x, y, w, h = self.display.settled_geometry(wid)
                self.display.steady_shot(wid)
                shot = self.display.screenshot(os.path.join(self.workdir, f"scale-{scale}.png"))
                # The window's pixels are those that differ from what lay behind it; its edge,
                # those of them with a neighbour that does not.
                mine = {(px, py) for py in range(y - 1, y + h + 1) for px in range(x - 1, x + w + 1)
                        if shot.getpixel((px, py)) != behind.getpixel((px, py))}
                edge = [p for p in mine if any((p[0] + dx, p[1] + dy) not in mine
                                               for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
                self.assertGreater(len(edge), 2 * (w + h), "the window's edge is not found")
                tainted = [(p, shot.getpixel(p)) for p in sorted(edge)
                           if yellowish(shot.getpixel(p))]
                self.assertEqual(tainted[:10], [], f"{len(tainted)} pixels of the edge are "
                                 f"yellowish at {scale:.0%}")
                wrong = [p for p in inside if not close(
                    shot.getpixel((x + int(scale * (p[0] + 0.5)), y + int(scale * (p[1] + 0.5)))),
                    art.getpixel(p))]
                self.assertEqual(wrong[:10], [], f"art not where it belongs at {scale:.0%}")
                testbase.end_group(self.proc)
                self.wait_until(lambda: not self.display.visible(MAIN_WINDOW.name),
                                message="the launcher's window stayed after it ended")


class DoubleSize(programtest.ProgramTest):
    # The setup window at double size (1100 x 500) needs a screen wider than the usual one.
    screen_size = (1600, 1000)

    def launcher(self):
        self.start("launcher", env={"QT_SCALE_FACTOR": str(SCALE)})
        wid = self.display.window(MAIN_WINDOW.name)
        self.wid = wid
        self.origin = self.display.settled_geometry(wid)[:2]
        return wid

    def at(self, point):
        """The screen point of a point of the art."""
        return self.origin[0] + SCALE * point[0], self.origin[1] + SCALE * point[1]

    def click(self, point):
        self.display.click(*self.at(point))

    def test_outline_and_art_line_up_at_double_size(self):
        behind = self.display.screenshot()
        wid = self.launcher()
        x, y, w, h = self.display.geometry(wid)
        self.assertEqual((w, h), (SCALE * W, SCALE * H))
        shot = self.display.screenshot()
        window = shot.crop((x, y, x + w, y + h))
        if os.environ.get("VANTORIX_SHOT"):
            window.save(os.environ["VANTORIX_SHOT"])  # to look at
        self.assertFalse(any(p == YELLOW for p in window.getdata()),
                         "yellow pixels of the art are on the screen")
        art = pictures.art(MAIN_WINDOW)
        # Inside the outline the screen shows the art, point for point at twice the distance
        # (apart from the controls, which draw their text over it).
        inside = [(px, py) for px, py in uniform_points(art, lambda p: p != YELLOW)
                  if not any(control.near((px, py)) for control in MAIN_CONTROLS)]
        self.assertGreater(len(inside), 100)
        wrong = [(p, window.getpixel((SCALE * p[0], SCALE * p[1])), art.getpixel(p))
                 for p in inside
                 if not close(window.getpixel((SCALE * p[0], SCALE * p[1])), art.getpixel(p))]
        self.assertEqual(wrong, [], "art not where it belongs")
        # The cut-outs show what lies behind (the bare screen) and let the pointer through to
        # it; the art's own points belong to the launcher.
        cut = uniform_points(art, lambda p: p == YELLOW)
        self.assertTrue(cut, "the art has no cut-out")
        for p in cut[:: max(1, len(cut) // 20)]:
            screen = self.at(p)
            self.assertEqual(shot.getpixel(screen), behind.getpixel(screen), p)
        self.assertFalse(self.display.over(*self.at(cut[len(cut) // 2]), wid))
        self.assertTrue(self.display.over(*self.at(inside[len(inside) // 2]), wid))
        self.assertFalse(self.display.over(x + 1, y + 1, wid))

    def test_setup_word_opens_the_setup_window_at_double_size(self):
        self.launcher()
        self.click(SETUP_WORD)
        setup = self.display.window(SETUP_WINDOW.name)
        sx, sy, sw, sh = self.display.settled_geometry(setup)
        self.assertEqual((sw, sh), tuple(SCALE * n for n in SETUP_WINDOW.size))
        # Its OK, drawn in its art, takes the click and closes it; the launcher stays.
        ox, oy = SETUP_OK.centre
        self.display.click(sx + SCALE * ox, sy + SCALE * oy)
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name),
                        message="OK at double size did not close the setup window")
        self.assertIsNone(self.proc.poll())

    def test_others_and_start_run_the_other_batch_file_at_double_size(self):
        self.launcher()
        self.click(OTHERS_TEXT)
        self.click(START_WORD)
        self.assertEqual(self.wait_exit(), 0)
        self.wait_until(self.started, message="Start at double size started nothing")
        self.assertEqual([r["args"] for r in self.started()], [["cmd", "/c", "decafrun.bat"]])

    def test_exit_word_closes_the_launcher_at_double_size(self):
        self.launcher()
        self.click(EXIT_WORD)
        self.assertEqual(self.wait_exit(), 0)
        self.assertEqual(self.started(), [])


if __name__ == "__main__":
    programtest.main()

"""The launcher as an X client of Weston's XWayland: its cut-outs show what lies behind, not a
black rectangle."""

import programtest
import westonlib
from westonlib import DESKTOP, MAIN, yellow_pixels


def desktop_under_shadow(pixel):
    """Weston draws a drop shadow under every X window without decorations, inside its
    rectangle too: a cut-out shows the desktop, darkened by no more than that shadow."""
    k = pixel[2] / DESKTOP[2]
    return 0.4 <= k <= 1 and all(abs(c - k * d) <= 2 for c, d in zip(pixel, DESKTOP))


class XWayland(westonlib.WestonTest):
    xwayland = True
    platform = "xcb"

    def test_cut_outs_show_what_lies_behind(self):
        self.start("launcher")
        (x, y), shot = self.wait_shown(MAIN, "launcher")
        self.assertEqual(yellow_pixels(shot), 0, "yellow pixels of the art are on the screen")
        wrong = [(cx, cy) for cx, cy in MAIN.cut
                 if not desktop_under_shadow(shot.getpixel((x + cx, y + cy)))]
        self.assertEqual(wrong[:5], [], f"{len(wrong)} cut-out pixels do not show the desktop")
        self.assertGreater(MAIN.shown(shot, (x, y)), 0.9)
        self.assert_quiet()


if __name__ == "__main__":
    programtest.main()

# SPDX-License-Identifier: MIT
"""The error box over the launcher's black windows, on a real X display and on Wayland: it
looks like the desktop's own message box (a light face, no black blocks behind its text and
icon) and a reader can read its text, in the player's language. Prints how much of each box is
dark."""

import os
import sys
from collections import Counter

from PIL import ImageChops

import messages
import pictures
import programtest
import xdisplay
import westonlib
from program_windows import ERROR_BOX, MAIN_GO, MAIN_SETUP, MAIN_WINDOW

# Text strokes and the edges of the icon and the button: a few per cent of a box at most.
DARK_SHARE = 0.05


def check_box(test, name, shot, message=None, language="eng"):
    """The error box's picture `shot` is light, free of black blocks, and reads `message` (when
    given; in the OCR's `language`); returns the text read."""
    shots = os.environ.get("VANTORIX_SHOT_DIR")
    if shots:
        shot.save(os.path.join(shots, f"error_box_{name.replace(' ', '_')}.png"))
    dark = pictures.dark_pixels(shot)
    blocks = pictures.dark_blocks(shot)
    sys.stderr.write(f"error box over the {name}: {shot.width} x {shot.height}, "
                     f"{dark:.1%} dark pixels, {len(blocks)} dark 6 x 6 squares\n")
    test.assertEqual(blocks[:10], [], "black blocks in the error box")
    test.assertLess(dark, DARK_SHARE)
    # The face of the box is the desktop's light window colour.
    face, _ = Counter(shot.getdata()).most_common(1)[0]
    test.assertGreater(sum(face) / 3, 200, f"the box's face is {face}")
    text = pictures.read_text(shot, language)
    if message:
        messages.assert_read(test, text, message)
    return text


class ErrorBox(programtest.ProgramTest):
    def launcher(self, env=None):
        self.start("launcher", env=env)
        wid = self.display.window(MAIN_WINDOW.name)
        return self.display.settled_geometry(wid)[:2]

    def check_box(self, name, message=None, language="eng"):
        box = self.display.window(ERROR_BOX.name)
        return check_box(self, name, self.display.steady_shot(
            box, os.path.join(self.workdir, f"{name}.png")), message, language)

    def open_setup_without_binding_file(self, env=None):
        os.remove(os.path.join(self.game, "vantorix.cfg"))
        x, y = self.launcher(env)
        self.display.click(x + MAIN_SETUP.centre[0], y + MAIN_SETUP.centre[1])

    def check_missing_file_box(self, name, env, code, ocr):
        """The box of the missing binding file, in the language of the locale variables `env`:
        a reader of `ocr` reads the message in the translation `code` in it, not the English
        one."""
        self.open_setup_without_binding_file(env)
        # The game folder's name left out: its letters are not the language's.
        message = messages.text("readMissingInGameFolder", "vantorix.cfg", "", language=code)
        text = self.check_box(f"setup window in {name}", language=ocr)
        messages.assert_read(self, text, message, pictures.READ_SHARE)
        if code:
            english = messages.text("readMissingInGameFolder", "vantorix.cfg", "")
            self.assertNotIn(english.splitlines()[0].lower(), text)

    # The box's message in each language: a test of its own for each one (see the end).
    def test_box_over_the_setup_window(self):
        self.check_missing_file_box(*pictures.BOX_LANGUAGES[0])

    def test_box_over_the_main_window(self):
        # No Wine anywhere: Start reports it.
        os.remove(os.path.join(self.bindir, "wine"))
        x, y = self.launcher(env={"PATH": self.bindir})
        self.display.click(x + MAIN_GO.centre[0], y + MAIN_GO.centre[1])
        self.check_box("main window", messages.text("noWine", "3dfxrun.bat"))


def _add_language_tests():
    for name, env, code, ocr in pictures.BOX_LANGUAGES[1:]:
        def test(self, row=(name, env, code, ocr)):
            self.check_missing_file_box(*row)
        setattr(ErrorBox, "test_box_in_" + name.lower().replace(" ", "_"), test)


_add_language_tests()


class ErrorBoxOnWayland(westonlib.LauncherTest):
    """The same on Wayland, where the compositor places the box: it is what changed on the
    screen when it came up."""

    nested = True

    @xdisplay.places_windows
    def test_box_over_the_setup_window(self):
        os.remove(os.path.join(self.game, "vantorix.cfg"))
        (x, y), before = self.launcher()
        self.display.click(x + MAIN_SETUP.centre[0], y + MAIN_SETUP.centre[1])
        # The box is up once the screen has changed and stays as it is.
        last = [None, None]

        def settled():
            shot = self.screenshot("error-box")
            area = ImageChops.difference(before, shot).getbbox()
            steady = area is not None and area == last[0]
            last[:] = [area, shot]
            return steady

        self.wait_until(settled, 15, f"no error box came up (see {self.shots})")
        area, shot = last
        left, top, right, bottom = area
        self.assert_placed((left, top, right - left, bottom - top),
                           (x, y, *westonlib.MAIN.image.size))
        check_box(self, "setup window on Wayland", shot.crop(area),
                  messages.text("readMissingInGameFolder", "vantorix.cfg", self.game))


if __name__ == "__main__":
    programtest.main()

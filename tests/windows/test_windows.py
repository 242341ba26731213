# SPDX-License-Identifier: MIT
"""The Windows build under Wine, on a real X display with a window manager: the launcher's
cut-out outline, a re-binding through Setup written byte for byte, the key codes Windows
itself gives, Start through the shell, a game folder of capital names, the error box for a
missing batch file, in English and on a French system in French, and the splash program's
three screens."""

import os
import subprocess
import sys

from PIL import ImageChops

import winelib  # first: it puts the Linux tests' helpers within reach
import messages  # noqa: E402
import pictures  # noqa: E402
import testbase  # noqa: E402
import xdisplay  # noqa: E402
from program_windows import (LAUNCHER_TITLE, MAIN_GO, MAIN_SETUP, MAIN_WINDOW,  # noqa: E402
                             SPLASH_SCREENS, SPLASH_TITLE)
from winelib import YELLOW  # noqa: E402

MAIN_SIZE, SETUP_SIZE = winelib.MAIN_SIZE, winelib.SETUP_SIZE


class Launcher(winelib.LauncherTest):
    def test_the_outline_shows_the_desktop_through_its_cut_outs(self):
        desktop = self.display.screenshot(os.path.join(self.workdir, "desktop.png"))
        wid = self.launcher()
        x, y, w, h = self.display.geometry(wid)
        self.assertEqual((w, h), MAIN_SIZE)
        shot = self.display.screenshot(os.path.join(self.workdir, "launcher.png"))
        self.assertEqual(sum(1 for p in shot.getdata() if p == YELLOW), 0,
                         "yellow pixels of the art are on the screen")
        art = pictures.art(MAIN_WINDOW)
        grid = [(px, py) for py in range(0, h, 4) for px in range(0, w, 4)]
        cut = [p for p in grid if art.getpixel(p) == YELLOW]
        drawn = [p for p in grid if art.getpixel(p) != YELLOW]
        self.assertTrue(cut and drawn)
        # Cut-outs show the desktop as it was; the rest shows the art.
        cut_wrong = [p for p in cut if shot.getpixel((x + p[0], y + p[1]))
                     != desktop.getpixel((x + p[0], y + p[1]))]
        art_wrong = [p for p in drawn if shot.getpixel((x + p[0], y + p[1]))
                     != art.getpixel(p)]
        # Anti-aliased words on the art may differ a little; the outline may not.
        self.assertEqual(cut_wrong, [], "cut-out points that do not show the desktop")
        self.assertLess(len(art_wrong), len(drawn) // 50, "the art is not what is shown")

    def test_a_key_rebound_through_setup_is_written_byte_for_byte(self):
        before = self.cfg()
        self.launcher()
        setup = self.open_setup()
        self.capture_pistol_key(setup, "q")
        self.assertEqual(self.cfg(), before, "the file changed before OK")
        self.click_ok(setup)
        lines = before.split(b"\r\n")
        self.assertEqual(lines[1], b'bind 1 "use Pistol"')
        lines[1] = b'bind Q "use Pistol"'
        self.wait_until(lambda: self.cfg() == b"\r\n".join(lines),
                        message=f"the file is {self.cfg()[:200]!r}")

    def test_a_game_folder_of_capital_names_works_as_well(self):
        """A game folder copied from the game's CD: VANTORIX.CFG, 3DFXRUN.BAT, DECAFRUN.BAT.
        Windows finds them by the launcher's lower-case names: Setup shows the keys, and OK
        writes the re-binding into VANTORIX.CFG, no file beside it; Start runs 3DFXRUN.BAT."""
        for name in ("vantorix.cfg", "decafrun.bat"):
            os.rename(os.path.join(self.game, name), os.path.join(self.game, name.upper()))
        os.remove(os.path.join(self.game, "3dfxrun.bat"))
        self.copy_batch("3DFXRUN.BAT", "@echo off\necho started> started.txt\n")
        cfg = os.path.join(self.game, "VANTORIX.CFG")
        with open(cfg, "rb") as f:
            before = f.read()
        names = sorted(os.listdir(self.game))

        self.launcher()
        setup = self.open_setup()
        self.capture_pistol_key(setup, "q")
        self.click_ok(setup)
        lines = before.split(b"\r\n")
        lines[1] = b'bind Q "use Pistol"'

        def saved():
            with open(cfg, "rb") as f:
                return f.read() == b"\r\n".join(lines)

        self.wait_until(saved, message="the re-binding is not in VANTORIX.CFG")
        self.assertEqual(sorted(os.listdir(self.game)), names)

        self.click(MAIN_GO.centre)
        self.assertEqual(self.wait_exit(timeout=20), 0)
        marker = os.path.join(self.game, "started.txt")
        self.wait_until(lambda: os.path.exists(marker), timeout=20,
                        message="3DFXRUN.BAT did not run")

    def test_windows_key_codes_digits_and_letters_bind_f1_and_keypad_cancel(self):
        self.launcher()
        setup = self.open_setup()
        bound = {}
        for key in ("5", "m", "F1", "KP_1", "KP_Add"):
            before = self.cfg()
            self.capture_pistol_key(setup, key)
            self.click_ok(setup)
            bound[key] = self.cfg().split(b"\r\n")[1] if self.cfg() != before else None
            setup = self.open_setup()
        self.assertEqual(bound, {"5": b'bind 5 "use Pistol"', "m": b'bind M "use Pistol"',
                                 "F1": None, "KP_1": None, "KP_Add": None})

    def test_start_runs_the_batch_file_through_the_shell_and_the_launcher_exits(self):
        self.copy_batch("3dfxrun.bat", "@echo off\necho started> started.txt\n")
        self.launcher()
        self.click(MAIN_GO.centre)
        self.assertEqual(self.wait_exit(timeout=20), 0)
        marker = os.path.join(self.game, "started.txt")
        self.wait_until(lambda: os.path.exists(marker), timeout=20,
                        message="the batch file did not run")

    def start_without_batch_file(self, env=None):
        """Clicks Start in a game folder without 3dfxrun.bat; the error box comes up."""
        os.remove(os.path.join(self.game, "3dfxrun.bat"))
        wid = self.launcher(env)
        self.click(MAIN_GO.centre)
        self.wait_for_error_box(wid)

    def wait_for_error_box(self, launcher):
        # The box is a window of its own beside the launcher, with the program's title.
        boxes = self.wait_until(
            lambda: [w for w in self.display.windows(LAUNCHER_TITLE) if w != launcher],
            timeout=20, message="no error box")
        self.display.steady_shot(boxes[-1], timeout=20)  # Wine maps it before it paints it

    def test_a_missing_batch_file_shows_the_error_box_and_the_launcher_stays(self):
        self.start_without_batch_file()
        shot = self.display.screenshot(os.path.join(self.workdir, "error.png"))
        shots = os.environ.get("VANTORIX_SHOT_DIR")
        if shots:
            shot.save(os.path.join(shots, "windows_error_box.png"))
        testbase.pause(1.0)  # a launcher that ends with its box would be gone by now
        self.assertIsNone(self.proc.poll(), "the launcher ended")
        self.display.key("Return")
        testbase.pause(1.0)  # and one that ends once it is closed
        self.assertIsNone(self.proc.poll(), "the launcher ended after the error box")
        self.assertTrue(self.display.windows(LAUNCHER_TITLE, MAIN_SIZE))

    def check_box_in_language(self, name, locale, code, ocr):
        """The error box of the missing binding file on a system of `locale`: a reader of
        `ocr` reads the message in the translation `code` in it, not the English one."""
        # Wine takes the user's language from the locale, which the machine running the tests
        # need not have: one made for the test.
        locales = os.path.join(self.workdir, "locales")
        os.mkdir(locales)
        subprocess.run(["localedef", "-i", locale, "-f", "UTF-8",
                        os.path.join(locales, f"{locale}.UTF-8")], check=True, timeout=60)
        os.remove(os.path.join(self.game, "vantorix.cfg"))
        wid = self.launcher({"LANG": f"{locale}.UTF-8", "LOCPATH": locales})
        before = self.display.screenshot(os.path.join(self.workdir, "before.png"))
        self.click(MAIN_SETUP.centre)
        self.wait_for_error_box(wid)
        screen = self.display.screenshot(os.path.join(self.workdir, f"error-{code}.png"))
        shots = os.environ.get("VANTORIX_SHOT_DIR")
        if shots:
            screen.save(os.path.join(shots, f"windows_error_box_{code}.png"))
        # The box alone, with its frame (openbox's, the title in English): what changed.
        shot = screen.crop(ImageChops.difference(before, screen).getbbox())
        # The game folder's name left out: its letters are not the language's.
        message = messages.text("readMissingInGameFolder", "vantorix.cfg", "", language=code)
        share, text = pictures.best_read(shot, ocr, message)
        sys.stderr.write(f"{name}: {share:.0%} of the message read: {text}\n")
        self.assertGreater(share, pictures.READ_SHARE, f"read: {text}")
        english = messages.text("readMissingInGameFolder", "vantorix.cfg", "")
        self.assertNotIn(english.splitlines()[0].lower(), text)

    # The box's message in each language: a test of its own for each one (see the end).


class Splash(winelib.WineTest):
    def test_three_screens_in_turn_then_the_program_ends(self):
        self.start("splash")
        w, h = SPLASH_SCREENS[0].size
        points = [(px, py) for py in range(5, h, 37) for px in range(5, w, 41)]
        for number, screen in enumerate(SPLASH_SCREENS, 1):
            art = pictures.art(screen)

            def shows_art():
                wid = self.display.window(SPLASH_TITLE, screen.size, timeout=20)
                x, y, _, _ = self.display.geometry(wid)
                shot = self.display.screenshot(os.path.join(self.workdir, f"splash{number}.png"))
                wrong = [p for p in points if max(abs(a - b) for a, b in zip(
                    shot.getpixel((x + p[0], y + p[1])), art.getpixel(p))) > 8]
                return len(wrong) < len(points) // 20

            self.wait_until(shows_art, timeout=20, message=f"screen {number} does not show its art")
            # The middle of the screen, where every screen is.
            self.display.click(xdisplay.SCREEN_W // 2, xdisplay.SCREEN_H // 2)
        self.assertEqual(self.wait_exit(timeout=20), 0)


# The languages the box is read in under Wine: the language's name, the system's locale, the
# translation chosen (its code) and the language the OCR reads. Chinese is drawn in the font
# the prefix has where Windows has its Chinese fonts (wine-prefix.sh).
BOX_LANGUAGES = [
    ("French", "fr_FR", "fr", "fra"),
    ("Simplified Chinese", "zh_CN", "zh_CN", "chi_sim"),
]

for _row in BOX_LANGUAGES:
    setattr(Launcher, "test_the_error_box_speaks_" + _row[0].lower().replace(" ", "_"),
            lambda self, row=_row: self.check_box_in_language(*row))


if __name__ == "__main__":
    winelib.main()

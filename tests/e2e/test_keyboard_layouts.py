# SPDX-License-Identifier: MIT
"""Keys on real X keyboard layouts: the key capture dialog binds the key that was pressed,
whatever the layout (the digit row by position, letters as the layout labels them, other
scripts by US position), and the splash screens move on only for keys that type a
character. Keys are pressed by X keycode (evdev code + 8), as a physical keyboard sends
them, and the layout decides what they stand for."""

import os
import re
import subprocess

import programtest
import testbase
import test_setup
import test_splash
from program_windows import KEY_WINDOW, SETUP_OK, SETUP_PISTOL_KEY, SETUP_WINDOW

# X keycodes of the physical keys, named by their labels on a US keyboard.
KEY_1, KEY_5 = 10, 14
KEY_Q, KEY_Y, KEY_A = 24, 29, 38
KEY_RIGHT_OF_L = 47
KEY_M = 58
KEY_F1 = 67
KEY_NUM_LOCK, KEY_KP_1 = 77, 87

# The second line of the sample binding file binds the pistol; each capture starts from a
# file that binds it to K, so that a capture of "1" shows.
PISTOL_LINE = 1
START = b'bind K "use Pistol"'

# layout, key pressed, the keysym the layout puts on it (level 1; with Num Lock, level 2),
# Num Lock on, the key bound ("" when the capture cancels and the file stays as it was)
CAPTURES = [
    ("us", KEY_1, "1", False, "1"),
    ("us", KEY_5, "5", False, "5"),
    ("fr", KEY_1, "ampersand", False, "1"),
    ("fr", KEY_5, "parenleft", False, "5"),
    ("us", KEY_Q, "q", False, "Q"),
    ("fr", KEY_Q, "a", False, "A"),
    ("fr", KEY_A, "q", False, "Q"),
    ("fr", KEY_RIGHT_OF_L, "m", False, "M"),
    ("de", KEY_Y, "z", False, "Z"),
    ("ru", KEY_Q, "Cyrillic_shorti", False, "Q"),
    ("ru", KEY_RIGHT_OF_L, "Cyrillic_zhe", False, ""),
    ("fr", KEY_M, "comma", False, ""),
    ("us", KEY_KP_1, "KP_1", True, ""),
    ("us", KEY_KP_1, "KP_End", False, ""),
    ("us", KEY_F1, "F1", False, ""),
]


def x_tool(display, *args):
    return subprocess.run([*args], env=display.env(), check=True, capture_output=True,
                          text=True, timeout=30).stdout


def set_layout(display, layout):
    """Switches the display's keyboard layout while a program runs, as a player does. (With
    no client connected Xvfb resets, and the layout with it.)"""
    x_tool(display, "setxkbmap", layout)
    query = x_tool(display, "setxkbmap", "-query")
    assert re.search(rf"^layout:\s+{layout}$", query, re.M), query


def keysyms(display, keycode):
    """The keysyms the layout puts on a key, by level."""
    table = x_tool(display, "xmodmap", "-pke")
    match = re.search(rf"^keycode\s+{keycode} =(.*)$", table, re.M)
    return match.group(1).split() if match else []


def press_keycode(display, keycode):
    """Presses and releases a physical key: xdotool takes a number that names no keysym as
    an X keycode and sends it as it is, whatever the layout puts there."""
    display.input("key", keycode)


def num_lock_on(display):
    return re.search(r"Num Lock:\s+on", x_tool(display, "xset", "q")) is not None


class KeyCapture(test_setup.SetupWindow):
    # The setup window's own tests run from test_setup.py.
    test_rebinding_a_key_and_ok_writes_the_file = None
    test_cancel_leaves_the_file_alone = None

    def capture(self, layout, keycode, keysym, num_lock, bound):
        path = os.path.join(self.game, "vantorix.cfg")
        lines = self.cfg().split(b"\r\n")
        lines[PISTOL_LINE] = START
        with open(path, "wb") as f:
            f.write(b"\r\n".join(lines))
        before = self.cfg()

        x, y = self.open_setup()
        set_layout(self.display, layout)
        if num_lock:
            # The setup window takes Num Lock as a key that does nothing.
            press_keycode(self.display, KEY_NUM_LOCK)
            self.assertTrue(num_lock_on(self.display), "Num Lock did not come on")
        level = 1 if num_lock else 0
        self.assertEqual(keysyms(self.display, keycode)[level], keysym)

        self.display.click(x + SETUP_PISTOL_KEY[0], y + SETUP_PISTOL_KEY[1])
        self.display.wait_focus(self.display.window(KEY_WINDOW.name))
        press_keycode(self.display, keycode)
        # The key reached the dialog: it closes whether it took the key or cancelled.
        self.wait_until(lambda: not self.display.visible(KEY_WINDOW.name),
                        message="the key capture dialog did not close on the key")
        self.display.click(x + SETUP_OK.centre[0], y + SETUP_OK.centre[1])
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name),
                        message="the setup window did not close on OK")

        if not bound:
            self.assertEqual(self.cfg(), before)
            return
        lines[PISTOL_LINE] = f'bind {bound} "use Pistol"'.encode()
        self.assertEqual(self.cfg().split(b"\r\n")[PISTOL_LINE], lines[PISTOL_LINE])
        self.assertEqual(self.cfg(), b"\r\n".join(lines))


def add_capture_test(layout, keycode, keysym, num_lock, bound):
    def test(self):
        self.capture(layout, keycode, keysym, num_lock, bound)

    outcome = f"binds {bound}" if bound else "cancels"
    test.__name__ = f"test_{layout}_{keysym}_{outcome.replace(' ', '_')}".lower()
    setattr(KeyCapture, test.__name__, test)


for row in CAPTURES:
    add_capture_test(*row)


class SplashTyping(test_splash.SplashScreens):
    # The splash program's own tests run from test_splash.py.
    test_keys_walk_through_the_screens = None
    test_clicks_walk_through_the_screens = None

    def start_splash(self, layout="us"):
        self.start("splash")
        self.wait_for_screen(test_splash.SCREENS[0])
        set_layout(self.display, layout)

    def test_keys_that_type_nothing_leave_the_screen(self):
        self.start_splash()
        for keys in ("Delete", "alt+a", "alt+Return", "alt+space"):
            self.display.key(keys)
            testbase.pause(0.3)  # a screen that one of them moved on would be gone by now
            self.assertEqual(self.visible_screens(), test_splash.SCREENS[:1], f"{keys} moved it on")
        self.assertIsNone(self.proc.poll())
        # A typed letter moves on.
        self.display.key("a")
        self.wait_for_screen(test_splash.SCREENS[1])

    def test_ctrl_letter_types_its_control_character(self):
        self.start_splash()
        self.display.key("ctrl+a")
        self.wait_for_screen(test_splash.SCREENS[1])

    def test_a_cyrillic_letter_types(self):
        self.start_splash("ru")
        press_keycode(self.display, KEY_Q)
        self.wait_for_screen(test_splash.SCREENS[1])


if __name__ == "__main__":
    programtest.main()

# SPDX-License-Identifier: MIT
"""The windows of the launcher and the splash program as the real-window tests and the
benchmarks meet them: each window's name and title, its size and its art, and the client
rectangles of its controls (as launcher/*.ui lays them out), each named once here. A point
on a control is computed from the control's rectangle."""

import os
from typing import NamedTuple, Optional

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


class Rect(NamedTuple):
    """A rectangle of a window's client area: x, y, width, height."""

    x: int
    y: int
    w: int
    h: int

    @property
    def centre(self):
        return self.at()

    def at(self, dx=None, dy=None):
        """The client point `dx` right of the left edge and `dy` below the top edge; the
        middle, across or down, where one is not given."""
        return (self.x + (self.w // 2 if dx is None else dx),
                self.y + (self.h // 2 if dy is None else dy))

    def near(self, point, margin=4):
        """Whether `point` lies in the rectangle or within `margin` pixels of it."""
        px, py = point
        return (self.x - margin <= px < self.x + self.w + margin
                and self.y - margin <= py < self.y + self.h + margin)


class Window(NamedTuple):
    """A window of one of the programs."""

    # What it is known by (e2elib.Display.windows): its caption, which it carries as its
    # window role; a message box, which has none, by its title.
    name: str
    # What the task bar and the window switcher show, and Wine knows it by: the program's
    # title, the same for each of its windows.
    title: str
    size: Optional[tuple] = None
    art: Optional[str] = None  # the picture it shows, cut out where it is yellow


LAUNCHER_TITLE = "Vantorix : The Sel'var Threat Launcher"
SPLASH_TITLE = "Vantorix Splash"

# The launcher's main window (launcher/SetupMain.ui). Its words are drawn in the art; the
# controls lie over them.
MAIN_WINDOW = Window("Vantorix Launcher", LAUNCHER_TITLE, (406, 180),
                     os.path.join(ASSETS, "launcher", "main.png"))
MAIN_EXIT = Rect(360, 144, 43, 30)  # CloseSetup, over "Exit"
MAIN_GO = Rect(312, 144, 49, 30)  # Go, over "Start"
MAIN_SETUP = Rect(16, 149, 57, 25)  # Setup, over "Setup"
MAIN_ABOUT = Rect(336, 130, 64, 14)  # AboutLabel, "About..."
MAIN_VERSION = Rect(334, 112, 64, 14)  # VerLabel
MAIN_CHOICE_3DFX = Rect(160, 152, 57, 19)  # Choice3dfx, "3Dfx"
MAIN_CHOICE_REGULAR = Rect(232, 152, 73, 19)  # ChoiceRegular, "Others"
# Every control of the main window: no drag starts on them.
MAIN_CONTROLS = (MAIN_EXIT, MAIN_GO, MAIN_SETUP, MAIN_ABOUT, MAIN_VERSION, MAIN_CHOICE_3DFX,
                 MAIN_CHOICE_REGULAR)
# On the round button of "Others".
MAIN_REGULAR_BUTTON = MAIN_CHOICE_REGULAR.at(10)

# The key setup window (launcher/SetupSub.ui).
SETUP_WINDOW = Window("Setup", LAUNCHER_TITLE, (550, 250),
                      os.path.join(ASSETS, "launcher", "setup.png"))
SETUP_PISTOL_CAPTION = Rect(8, 145, 32, 15)  # Label1, the plain caption "Pistol"
SETUP_PISTOL_CELL = Rect(112, 143, 38, 15)  # Weap1
SETUP_SHOTGUN_CELL = Rect(112, 158, 38, 15)  # Weap2, Riot Shotgun
SETUP_BLAZER_CELL = Rect(112, 188, 38, 15)  # Weap4, Blaze Cannon
SETUP_SNIPE_CELL = Rect(512, 143, 38, 15)  # Item4, Snipe Mode
SETUP_OK = Rect(432, 208, 49, 41)  # Ok, over "OK" in the art
SETUP_CANCEL = Rect(480, 208, 73, 41)  # Cancel, over "Cancel" in the art
# A point of the art's top band, covered by no control.
SETUP_BACKGROUND = (300, 60)


def key_point(cell):
    """A point on the key a key cell of the setup window shows: on its first letter."""
    return cell.at(4)


SETUP_PISTOL_KEY = key_point(SETUP_PISTOL_CELL)

# The key capture dialog (launcher/GetKey.ui), opened by a click on a key cell.
KEY_WINDOW = Window("GetKeyForm", LAUNCHER_TITLE, (189, 83))

# The about window (launcher/About.ui).
ABOUT_WINDOW = Window("About...", LAUNCHER_TITLE, (242, 153))
ABOUT_CREDITS_CAPTION = Rect(8, 43, 49, 16)  # Label2, "Credits :"
ABOUT_CREDITS = Rect(0, 64, 241, 65)  # ScrollingCreditsBox
ABOUT_OK = Rect(8, 128, 225, 25)  # OKLabel

# The launcher's error box: a message box of the desktop's own, known by its title.
ERROR_BOX = Window(LAUNCHER_TITLE, LAUNCHER_TITLE)

# The splash program's three screens, shown in turn (splash/splashscreen.ui).
SPLASH_SCREENS = tuple(Window(f"Splash{n}", SPLASH_TITLE, (640, 480),
                              os.path.join(ASSETS, "splash", f"splash{n}.bmp"))
                       for n in (1, 2, 3))

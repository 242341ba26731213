# SPDX-License-Identifier: MIT
"""The windows of the launcher and the splash program as the real-window tests and the
benchmarks meet them: each window's name and title, its size and its art, and the client
rectangles of its controls. Sizes, places and names are read from the windows' designs
(launcher/*.ui, splash/*.ui), the programs' titles and version from the build
(programs.json in VANTORIX_BUILD_DIR): none is written here again. A point on a control is
computed from the control's rectangle."""

import functools
import json
import os
import xml.etree.ElementTree as ElementTree
from typing import NamedTuple, Optional

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")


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

    # What it is known by (xdisplay.Display.windows): its caption, which it carries as its
    # window role; a message box, which has none, by its title.
    name: str
    # What the task bar and the window switcher show, and Wine knows it by: the program's
    # title, the same for each of its windows.
    title: str
    size: Optional[tuple] = None
    art: Optional[str] = None  # the picture it shows, cut out where it is yellow


class Design(NamedTuple):
    """A window's stored design: its caption, its size and its controls' rectangles."""

    caption: str
    size: tuple
    controls: dict


@functools.lru_cache(maxsize=None)
def design(path):
    """The design in the .ui file at `path`, relative to the tree's root."""
    root = ElementTree.parse(os.path.join(ROOT, path)).getroot()
    window = root.find("widget")

    def rect(widget):
        r = widget.find("property[@name='geometry']/rect")
        return Rect(*(int(r.find(k).text) for k in ("x", "y", "width", "height")))

    controls = {}

    def read_children(parent, area):
        """The controls held by `parent`, which fills `area` of the window: by their own
        geometry, or the whole area for the one widget of a layout without margins."""
        for child in parent.findall("widget"):
            if child.find("property[@name='geometry']") is not None:
                r = rect(child)
                controls[child.get("name")] = r = Rect(area.x + r.x, area.y + r.y, r.w, r.h)
                read_children(child, r)
        for layout in parent.findall("layout"):
            margins = {p.get("name"): p.findtext("number") for p in layout.findall("property")}
            items = layout.findall("item/widget")
            if len(items) != 1 or any(margins.get(f"{side}Margin") != "0"
                                      for side in ("left", "top", "right", "bottom")):
                raise ValueError(f"{path}: layout {layout.get('name')}: only a layout without "
                                 "margins holding a single widget is understood")
            controls[items[0].get("name")] = area
            read_children(items[0], area)

    caption = window.find("property[@name='windowTitle']/string").text
    bounds = rect(window)
    read_children(window, Rect(0, 0, bounds.w, bounds.h))
    return Design(caption, (bounds.w, bounds.h), controls)


def built_facts():
    """The programs' version and titles, as the build wrote them."""
    build = os.environ.get("VANTORIX_BUILD_DIR", "")
    path = os.path.join(build, "programs.json")
    if not build or not os.path.exists(path):
        raise RuntimeError(f"no programs.json in the build folder {build!r} "
                           "(VANTORIX_BUILD_DIR names the build folder)")
    with open(path) as f:
        return json.load(f)


FACTS = built_facts()
VERSION = FACTS["version"]
LAUNCHER_TITLE = FACTS["launcherTitle"]
SPLASH_TITLE = FACTS["splashTitle"]

# The launcher's main window (launcher/SetupMain.ui). Its words are drawn in the art; the
# controls lie over them.
_MAIN = design("launcher/SetupMain.ui")
MAIN_WINDOW = Window(_MAIN.caption, LAUNCHER_TITLE, _MAIN.size,
                     os.path.join(ASSETS, "launcher", "main.png"))
MAIN_EXIT = _MAIN.controls["CloseSetup"]  # over "Exit"
MAIN_GO = _MAIN.controls["Go"]  # over "Start"
MAIN_SETUP = _MAIN.controls["Setup"]  # over "Setup"
MAIN_ABOUT = _MAIN.controls["AboutLabel"]  # "About..."
MAIN_VERSION = _MAIN.controls["VerLabel"]
MAIN_CHOICE_3DFX = _MAIN.controls["Choice3dfx"]  # "3Dfx"
MAIN_CHOICE_REGULAR = _MAIN.controls["ChoiceRegular"]  # "Others"
# Every control of the main window: no drag starts on them.
MAIN_CONTROLS = (MAIN_EXIT, MAIN_GO, MAIN_SETUP, MAIN_ABOUT, MAIN_VERSION, MAIN_CHOICE_3DFX,
                 MAIN_CHOICE_REGULAR)
# On the round button of "Others".
MAIN_REGULAR_BUTTON = MAIN_CHOICE_REGULAR.at(10)

# The key setup window (launcher/SetupSub.ui).
_SETUP = design("launcher/SetupSub.ui")
SETUP_WINDOW = Window(_SETUP.caption, LAUNCHER_TITLE, _SETUP.size,
                      os.path.join(ASSETS, "launcher", "setup.png"))
SETUP_PISTOL_CAPTION = _SETUP.controls["Label1"]  # the plain caption "Pistol"
SETUP_PISTOL_CELL = _SETUP.controls["Weap1"]
SETUP_SHOTGUN_CELL = _SETUP.controls["Weap2"]  # Riot Shotgun
SETUP_BLAZER_CELL = _SETUP.controls["Weap4"]  # Blaze Cannon
SETUP_SNIPE_CELL = _SETUP.controls["Item4"]  # Snipe Mode
SETUP_OK = _SETUP.controls["Ok"]  # over "OK" in the art
SETUP_CANCEL = _SETUP.controls["Cancel"]  # over "Cancel" in the art


def _top_band_point(window, design):
    """A point of the art's band above every control, not cut out (nor anything near it):
    the one nearest the band's middle, on a grid of 10 px."""
    from PIL import Image
    with Image.open(window.art) as image:
        art = image.convert("RGB")
    band = min(r.y for r in design.controls.values() if (r.w, r.h) != window.size)
    middle = (window.size[0] // 2, band // 2)
    clear = [(x, y) for y in range(10, band - 10, 10) for x in range(10, window.size[0] - 10, 10)
             if all(art.getpixel((x + dx, y + dy)) != (255, 255, 0)
                    for dx in range(-10, 11, 5) for dy in range(-10, 11, 5))]
    if not clear:
        raise RuntimeError(f"no point of {window.name}'s top band is art")
    return min(clear, key=lambda p: (p[0] - middle[0]) ** 2 + (p[1] - middle[1]) ** 2)


# A point of the art's top band, covered by no control.
SETUP_BACKGROUND = _top_band_point(SETUP_WINDOW, _SETUP)


def key_point(cell):
    """A point on the key a key cell of the setup window shows: on its first letter."""
    return cell.at(4)


SETUP_PISTOL_KEY = key_point(SETUP_PISTOL_CELL)

# The key capture dialog (launcher/GetKey.ui), opened by a click on a key cell.
_KEY = design("launcher/GetKey.ui")
KEY_WINDOW = Window(_KEY.caption, LAUNCHER_TITLE, _KEY.size)

# The about window (launcher/About.ui).
_ABOUT = design("launcher/About.ui")
ABOUT_WINDOW = Window(_ABOUT.caption, LAUNCHER_TITLE, _ABOUT.size)
ABOUT_CREDITS_CAPTION = _ABOUT.controls["Label2"]  # "Credits :"
ABOUT_CREDITS = _ABOUT.controls["ScrollingCreditsBox"]
ABOUT_OK = _ABOUT.controls["OKLabel"]

# The launcher's error box: a message box of the desktop's own, known by its title.
ERROR_BOX = Window(LAUNCHER_TITLE, LAUNCHER_TITLE)

# The splash program's three screens, shown in turn (splash/splashscreen.ui); each takes
# the name Splash1, Splash2, Splash3.
_SPLASH = design("splash/splashscreen.ui")
SPLASH_SCREENS = tuple(Window(f"{_SPLASH.caption}{n}", SPLASH_TITLE, _SPLASH.size,
                              os.path.join(ASSETS, "splash", f"splash{n}.bmp"))
                       for n in (1, 2, 3))


# --- The launcher's own steps, as a player takes them on an X display (xdisplay.Display) ---

def open_setup(display, main):
    """Clicks Setup on the launcher's main window `main`; returns the setup window's id and
    geometry (x, y, width, height) once it is on the screen where the window manager put it."""
    mx, my, _, _ = display.settled_geometry(main)
    display.click(mx + MAIN_SETUP.centre[0], my + MAIN_SETUP.centre[1])
    setup = display.window(SETUP_WINDOW.name)
    return setup, display.settled_geometry(setup)

# SPDX-License-Identifier: MIT
"""Helpers for the real-window tests and the benchmarks: a private Xvfb display (with openbox
on request), Wine's settings and the end of its server, the programs started in it, their
windows found by name (and size), xdotool to click and type as a person would, and
screenshots read pixel by pixel. What the tests know of the windows themselves is in
program_windows.py."""

import difflib
import glob
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from processes import become_subreaper, descendants, kill_all  # noqa: E402
from program_windows import MAIN_SETUP, SETUP_WINDOW  # noqa: E402

BUILD_DIR = os.environ.get("VANTORIX_BUILD_DIR", "")
EXAMPLES_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "examples")
SCREEN_W, SCREEN_H = 1024, 768
YELLOW = (255, 255, 0)


def with_extra(env, extra):
    """The environment `env` with the variables of `extra` set; a value of None removes one."""
    for key, value in (extra or {}).items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    return env


def patience(seconds):
    """How long to wait for something that takes `seconds` on a quiet machine: longer for a
    sanitizer build or with other tests running (VANTORIX_TEST_PATIENCE, set by the test run)."""
    return seconds * float(os.environ.get("VANTORIX_TEST_PATIENCE") or 1)


def centred(size, screen=(SCREEN_W, SCREEN_H)):
    """Where a window of `size` lies when it is centred on a screen of `screen`."""
    return (screen[0] - size[0]) // 2, (screen[1] - size[1]) // 2


def art(window):
    """The art a window of program_windows shows, as an RGB image."""
    return Image.open(window.art).convert("RGB")


def program(name):
    path = os.path.join(BUILD_DIR, name, name)
    if not os.path.exists(path):
        raise AssertionError(f"{path} is not built")
    return path


# --- Processes ------------------------------------------------------------------------------
# Every process a test starts runs in a session of its own (spawn()), and the test process is
# a child subreaper: whatever detaches from its parent (a daemon, a game started in a session
# of its own, a helper forked by a library) comes to it and not to init. At the end of each
# test, end_processes() kills every process below the test process and collects it.

become_subreaper()


def children_ignored():
    """In a child before it runs its program: SIGCHLD ignored, as some parents leave it; the
    program inherits that."""
    signal.signal(signal.SIGCHLD, signal.SIG_IGN)


def spawn(args, **kwargs):
    """subprocess.Popen in a session (and process group) of its own."""
    return subprocess.Popen(args, start_new_session=True, **kwargs)


def end_group(proc, timeout=10):
    """Ends `proc` and its process group: SIGTERM, then SIGKILL after `timeout` seconds."""
    if proc.poll() is None:
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            pass
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass
    proc.wait(timeout=10)


def end_processes():
    """Kills every process below this one and collects them; returns what was still running."""
    return kill_all(descendants)


def wakeups(pid):
    """How often the threads of process `pid` have woken so far: the sum of their voluntary
    context switches (a thread makes one each time it waits, and wakes once the wait ends).
    Threads that have ended are not counted."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # the thread ended meanwhile
    return total


def wakeups_per_second(pid, seconds):
    """The wake-ups a second of process `pid` over the next `seconds`."""
    before = wakeups(pid)
    start = time.monotonic()
    time.sleep(seconds)
    return (wakeups(pid) - before) / (time.monotonic() - start)


# --- Wine -----------------------------------------------------------------------------------
# Windows programs run in Wine with no debug output and no offer to install Mono or Gecko, in
# the prefix WINEPREFIX names. Each prefix has a server (wineserver) while any of its programs
# runs, and for a few seconds after: a test ends it, and with it every program of the prefix.

WINE_QUIET = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


def find_wineserver(path=None):
    """Wine's server program: on `path` (PATH by default), else where Debian keeps it."""
    found = shutil.which("wineserver", path=path)
    if found:
        return found
    for pattern in ("/usr/lib/wine/wineserver*", "/usr/lib/*/wine/wineserver*"):
        candidates = sorted(glob.glob(pattern))
        if candidates:
            return candidates[0]
    return None


def end_wine(env, timeout=60):
    """Ends the server of the Wine prefix of `env` (its WINEPREFIX, its PATH to find the
    server) and every Windows program of the prefix with it; returns once they are gone."""
    wineserver = find_wineserver(env.get("PATH"))
    if not wineserver:
        raise AssertionError("no wineserver: Wine is not installed (scripts/deps.sh installs it)")
    subprocess.run([wineserver, "-k"], env=env, capture_output=True, timeout=timeout)
    subprocess.run([wineserver, "-w"], env=env, capture_output=True, timeout=timeout)


# The window managers of players' X11 desktops, each with the command that starts it: the
# real-window tests that place, move or stack windows (marked with places_windows) run under
# each of them too (window_managers.py), beside their runs on a bare X server. openbox: LXQt,
# LXDE and many light desktops; xfwm4: XFCE (it asks the session bus for its settings, and
# goes without them when nothing answers: XFCE's defaults, its compositor among them); KWin:
# Plasma on X11, as a new user has it but without compositing: on Xvfb it composites through
# llvmpipe's GLX into an overlay that a screenshot of the screen does not show.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--sm-client-disable"],
    "kwin_x11": ["env", "KWIN_COMPOSE=N", "kwin_x11"],
}


def places_windows(test):
    """Marks a test that places, moves or stacks windows: window_managers.py runs it under
    each window manager of WINDOW_MANAGERS (an X11 test) or each Wayland compositor of
    westonlib.COMPOSITORS but Weston (a nested Wayland test)."""
    test.places_windows = True
    return test


def start_window_manager(name, env, home):
    """Starts the window manager `name` (of WINDOW_MANAGERS) on the display of `env` and waits
    until it owns the screen: until the root window names its supporting window, which names
    itself (the proof of a live window manager that every current one gives, set once it has
    taken the screen's selection and the root window's redirection). Its settings and caches
    go into `home`, not the user's. Returns the process."""
    home_env = {f"XDG_{kind}_HOME": os.path.join(home, "wm", kind.lower())
                for kind in ("CONFIG", "CACHE", "DATA", "STATE")}
    log = open(os.path.join(home, f"{name}.log"), "wb")
    proc = spawn(WINDOW_MANAGERS[name], env=with_extra(dict(env), home_env), stdout=log,
                 stderr=subprocess.STDOUT)
    log.close()
    timeout = patience(20)
    deadline = time.time() + timeout

    def supporting(window):
        out = subprocess.run(["xprop", *(["-id", window] if window else ["-root"]),
                              "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                             text=True, timeout=30).stdout
        found = re.search(r"window id # (0x[0-9a-f]+)", out)
        return found.group(1) if found else None

    while time.time() < deadline:
        check = supporting(None)
        if check and supporting(check) == check:
            return proc
        if proc.poll() is not None:
            break
        time.sleep(0.05)
    end_group(proc)
    with open(os.path.join(home, f"{name}.log"), errors="replace") as f:
        said = f.read()[-2000:]
    raise RuntimeError(f"{name} did not take over the screen of {env['DISPLAY']} within "
                       f"{timeout:.0f} s; it said:\n{said}")


class Display:
    """An Xvfb server on a free display number; with `window_manager` (a name of
    WINDOW_MANAGERS, or True for openbox), that window manager manages its windows, else none
    does."""

    _used = set()

    def __init__(self, size=(SCREEN_W, SCREEN_H), window_manager=False):
        self.size = size
        self.window_manager = "openbox" if window_manager is True else window_manager
        self.number = None
        self.proc = None
        self.wm = None
        self.runtime = None

    def start(self):
        # A display number not used before in this run (a helper a program left behind may
        # still be tied to an old one); Xvfb writes it to the pipe once it is ready, and
        # exits at once if another server holds it. It never resets: a reset when its last
        # client leaves would drop a keyboard layout a test set, and the connection of a
        # program starting at that moment.
        rng = random.Random()
        for _ in range(50):
            n = rng.randrange(100, 2000)
            if n in Display._used or os.path.exists(f"/tmp/.X{n}-lock"):
                continue
            Display._used.add(n)
            read_fd, write_fd = os.pipe()
            proc = spawn(
                ["Xvfb", f":{n}", "-displayfd", str(write_fd), "-screen", "0",
                 f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp", "-noreset"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_fd,))
            os.close(write_fd)
            with os.fdopen(read_fd) as pipe:
                ready = pipe.readline().strip()
            if ready == str(n) and proc.poll() is None:
                self.number, self.proc = n, proc
                # The runtime folder of the programs on this display; mkdtemp makes it 0700.
                self.runtime = tempfile.mkdtemp(prefix="xdg-")
                if self.window_manager:
                    self._start_window_manager()
                return self
            end_group(proc)
        raise RuntimeError("no free X display for Xvfb")

    def _start_window_manager(self):
        self.wm = start_window_manager(self.window_manager, self.env(), self.runtime)

    @property
    def name(self):
        return f":{self.number}"

    def env(self, extra=None):
        env = dict(os.environ)
        env["DISPLAY"] = self.name
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        env.setdefault("XDG_RUNTIME_DIR", self.runtime)
        return with_extra(env, extra)

    def stop(self):
        if self.wm:
            end_group(self.wm)
            self.wm = None
        if self.proc:
            end_group(self.proc)
            self.proc = None
        if self.runtime:
            shutil.rmtree(self.runtime, True)
            self.runtime = None

    def xdotool(self, *args):
        out = subprocess.run(["xdotool", *map(str, args)], env=self.env(), capture_output=True,
                             text=True, timeout=30)
        return out.stdout.strip()

    def screenshot(self, path=None):
        with tempfile.TemporaryDirectory(prefix="vantorix-shot-") as folder:
            shot = os.path.join(folder, "screen.png")
            subprocess.run(["import", "-window", "root", shot], env=self.env(), check=True,
                           capture_output=True, timeout=30)
            image = Image.open(shot).convert("RGB")
        if path:
            image.save(path)
        return image

    def move_pointer(self, x, y):
        """Moves the pointer to (x, y); returns where the X server has it then, as xdotool's
        getmouselocation tells it (X, Y, SCREEN, WINDOW: the window under it), which the
        server answers only after the move. (xdotool's own --sync waits 15 s for a motion when
        the point is the middle of the screen, where a new Xvfb has its pointer.)"""
        out = self.xdotool("mousemove", x, y, "getmouselocation", "--shell")
        here = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        if (int(here["X"]), int(here["Y"])) != (x, y):
            raise AssertionError(f"the pointer went to {here['X']}, {here['Y']}, not {x}, {y}")
        return here

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        time.sleep(0.05)
        self.xdotool("click", button)
        time.sleep(0.15)

    def drag(self, x0, y0, x1, y1):
        """Drags with the left button from (x0, y0) to (x1, y1) as a person does: press, a
        pause, the move in steps, release. (A press and a move sent at once can reach a
        window manager together and hide a move that starts from a wrong point.)"""
        self.move_pointer(x0, y0)
        self.xdotool("mousedown", 1)
        time.sleep(0.3)
        steps = 8
        for i in range(1, steps + 1):
            self.xdotool("mousemove", x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
            time.sleep(0.03)
        self.xdotool("mouseup", 1)
        time.sleep(0.2)

    def open_setup(self, main):
        """Clicks Setup on the launcher's main window `main`; returns the setup window's id
        and geometry (x, y, width, height) once it is on the screen."""
        time.sleep(0.3)
        mx, my, _, _ = self.geometry(main)
        self.click(mx + MAIN_SETUP.centre[0], my + MAIN_SETUP.centre[1])
        setup = self.window(SETUP_WINDOW.name)
        time.sleep(0.3)
        return setup, self.geometry(setup)

    def window_shot(self, wid, path=None):
        """A screenshot of the part of the screen a window covers."""
        x, y, w, h = self.geometry(wid)
        return self.screenshot(path).crop((x, y, x + w, y + h))

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)
        time.sleep(0.15)

    def text_properties(self, wid, *names):
        """Text properties of a window (WM_WINDOW_ROLE, _NET_WM_NAME, ...), read at once: a
        dict of each name to its value as a string, or None where the window has none."""
        out = subprocess.run(["xprop", "-id", str(wid), *names], env=self.env(),
                             capture_output=True, text=True, timeout=30).stdout
        values = dict.fromkeys(names)
        for line in out.splitlines():
            found = re.fullmatch(r'([^(:=\s]+)[^=]*= "(.*)"', line.strip())
            if found and found.group(1) in values:
                values[found.group(1)] = re.sub(r"\\(.)", r"\1", found.group(2))
        return values

    def text_property(self, wid, name):
        """A text property of a window as a string, or None when the window has none."""
        return self.text_properties(wid, name)[name]

    def names(self):
        """The mapped windows, in stacking order, each as (id, the name it is known by). The
        programs' windows are known by their caption, which they carry as their window role
        (the title is the program's, the same for each of its windows); a window without a
        role (a message box, or any window of a program under Wine) is known by its title."""
        found = []
        for wid in self.xdotool("search", "--onlyvisible", "--class", ".").split():
            props = self.text_properties(wid, "WM_WINDOW_ROLE", "WM_NAME")
            role = props["WM_WINDOW_ROLE"]
            found.append((wid, role if role is not None else props["WM_NAME"]))
        return found

    def windows(self, name, size=None):
        """The mapped windows known by `name` (see names()), in stacking order; only those of
        `size` (width, height) when it is given."""
        return [wid for wid, known in self.names() if known == name
                and (size is None or self.size_of(wid) == tuple(size))]

    def size_of(self, wid):
        """(width, height) of a window; None when it went while it was looked at."""
        try:
            return self.geometry(wid)[2:]
        except (KeyError, ValueError, subprocess.CalledProcessError):
            return None

    # What the test knows of the program it waits on (see ProgramTest.program_state), for the
    # message of a wait that gives up.
    program_state = None

    def window(self, name, size=None, timeout=10, interval=0.05, proc=None):
        """Waits for a mapped window known by `name` (see names()), of `size` when it is given;
        returns its id (the last one when there are several). `timeout` is the time on a quiet
        machine (see patience()); the wait ends at once when the process `proc`, if given,
        ends."""
        timeout = patience(timeout)
        deadline = time.time() + timeout
        what = f"visible window named {name!r}" + (f" of {size[0]} x {size[1]}" if size else "")
        while time.time() < deadline:
            ids = self.windows(name, size)
            if ids:
                return ids[-1]
            if proc is not None and proc.poll() is not None:
                raise AssertionError(f"the program ended with status {proc.returncode} "
                                     f"before it showed a {what}")
            time.sleep(interval)
        state = f"; {self.program_state()}" if self.program_state else ""
        raise AssertionError(f"no {what} after {timeout:.0f} s{state}")

    def window_under(self, x, y):
        """Moves the pointer to (x, y); returns the id of the window it is over then (where a
        window manager runs, the window or the frame it put the window in)."""
        return self.move_pointer(x, y)["WINDOW"]

    def over(self, x, y, wid):
        """Moves the pointer to (x, y); whether it is over the window `wid` then, or over the
        frame a window manager put it in."""
        under = int(self.window_under(x, y))
        if under == int(wid):
            return True
        # The frame: the window's ancestor that is a child of the root window.
        window = int(wid)
        while True:
            out = subprocess.run(["xwininfo", "-tree", "-id", str(window)], env=self.env(),
                                 capture_output=True, text=True, timeout=30).stdout
            root = int(re.search(r"Root window id: (0x[0-9a-f]+)", out).group(1), 16)
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1), 16)
            if parent == root:
                return under == window
            window = parent

    def visible(self, name):
        return bool(self.windows(name))

    def title(self, wid):
        """The title of a window as the window manager, task bars and window switchers read
        it: _NET_WM_NAME, or WM_NAME where the window has no _NET_WM_NAME."""
        title = self.text_property(wid, "_NET_WM_NAME")
        return title if title is not None else self.text_property(wid, "WM_NAME")

    def geometry(self, wid):
        """(x, y, width, height) of a window on the screen."""
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        vals = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(vals["X"]), int(vals["Y"]), int(vals["WIDTH"]), int(vals["HEIGHT"])


def dark_pixels(image, level=60):
    """The share of pixels of `image` darker than `level` (0..255, the mean of R, G, B)."""
    data = image.convert("L").getdata()
    return sum(1 for p in data if p < level) / max(1, len(data))


def dark_blocks(image, size=6, level=60):
    """The top left corners of the squares of `size` x `size` pixels of `image` that are dark
    all over: blocks of black, not the strokes of text (a stroke is 1 or 2 pixels wide)."""
    w, h = image.size
    grey = image.convert("L").load()
    # Sums of dark pixels over every rectangle from the origin.
    sums = [[0] * (w + 1) for _ in range(h + 1)]
    for y in range(h):
        row, above, below = 0, sums[y], sums[y + 1]
        for x in range(w):
            row += grey[x, y] < level
            below[x + 1] = above[x + 1] + row
    full = size * size
    return [(x, y) for y in range(h - size + 1) for x in range(w - size + 1)
            if sums[y + size][x + size] - sums[y][x + size] - sums[y + size][x] + sums[y][x]
            == full]


# The locale variables of a program that speaks English.
ENGLISH = {"LANG": "C.UTF-8", "LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None}


def read_text(image, language="eng", scale=3):
    """The text a reader finds in `image` (OCR by tesseract, reading `language`: "eng", "deu",
    "fra"), lower case, blanks collapsed. Screen text is small for OCR: it reads best at
    about 30 pixels a line, the picture enlarged `scale` times."""
    big = image.convert("L").resize((image.width * scale, image.height * scale), Image.LANCZOS)
    with tempfile.NamedTemporaryFile(suffix=".png") as f:
        big.save(f.name)
        out = subprocess.run(["tesseract", f.name, "stdout", "-l", language, "--psm", "6"],
                             capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise RuntimeError(f"tesseract failed: {out.stderr}")
    return " ".join(out.stdout.split()).lower()


# The languages error boxes are read in: the language's name, the locale variables of a
# player's system, the translation chosen (its code, translations/vantorix_<code>.ts) and the
# language the OCR reads (a tesseract-ocr-* package; with English where the names of files
# and folders are misread otherwise).
BOX_LANGUAGES = [
    ("English", {}, "", "eng"),
    ("German", {"LANG": "de_DE.UTF-8"}, "de", "deu"),
    ("Simplified Chinese", {"LANG": "zh_CN.UTF-8"}, "zh_CN", "chi_sim"),
    ("Traditional Chinese of Hong Kong", {"LANGUAGE": "zh_HK:zh", "LANG": "zh_HK.UTF-8"},
     "zh_TW", "chi_tra"),
    ("Japanese", {"LANG": "ja_JP.UTF-8"}, "ja", "jpn"),
    ("Korean", {"LANG": "ko_KR.UTF-8"}, "ko", "kor+eng"),
    ("Spanish of Mexico", {"LANG": "es_MX.UTF-8"}, "es", "spa"),
    ("Portuguese of Portugal", {"LANG": "pt_PT.UTF-8"}, "pt_BR", "por"),
    ("Polish after Dutch", {"LANGUAGE": "nl:pl", "LANG": "nl_NL.UTF-8"}, "pl", "pol"),
    ("Turkish", {"LC_ALL": "tr_TR.UTF-8"}, "tr", "tur"),
    ("Italian", {"LC_MESSAGES": "it_IT.UTF-8"}, "it", "ita"),
    ("Ukrainian", {"LANG": "uk_UA.UTF-8"}, "uk", "ukr+eng"),
]


# The share of a message's characters the OCR must find, in order: misread characters and
# the line breaks of a long box cost up to 11 % (small Chinese under Wine); characters drawn
# as empty boxes or question marks, or a message in another language, leave 15 to 25 %.
READ_SHARE = 0.75


def best_read(image, language, expected):
    """(share, text): the text read in `image` at the size where most of `expected` is read
    (share_read). Small CJK characters are misread at one size or another (游 for 荫, 夹 for
    来), a few of them cost much of a short message; characters not drawn are read at none."""
    return max((share_read(text, expected), text)
               for text in (read_text(image, language, scale) for scale in (2, 3, 4)))


def share_read(text, expected):
    """The share of the characters of `expected` that the OCR's `text` holds in the same order,
    blanks left out of both (CJK runs without them, and OCR breaks and joins words)."""
    a = "".join(expected.lower().split())
    b = "".join(text.lower().split())
    matcher = difflib.SequenceMatcher(None, a, b, autojunk=False)
    return sum(block.size for block in matcher.get_matching_blocks()) / max(1, len(a))


# A stand-in for Wine: writes down how it was started (program, arguments, folder, the Wine
# variables, its session and input), then keeps running like a game until the test releases
# it, and notes that it was still running then.
FAKE_WINE = """#!/usr/bin/python3
import json, os, sys, time
starts = {starts!r}
base = os.path.join(starts, str(os.getpid()))
record = {{"program": sys.argv[0], "args": sys.argv[1:], "cwd": os.getcwd(),
          "wineprefix": os.environ.get("WINEPREFIX"), "sid": os.getsid(0),
          "stdin": os.readlink("/proc/self/fd/0"), "pid": os.getpid()}}
with open(base + ".part", "w") as f:
    json.dump(record, f)
os.rename(base + ".part", base + ".json")
deadline = time.time() + 30
while (os.path.isdir(starts) and not os.path.exists(os.path.join(starts, "release"))
       and time.time() < deadline):
    time.sleep(0.05)
try:
    open(base + ".done", "w").close()
except OSError:
    pass  # the test is over and its folder gone
"""


class ProgramTest(unittest.TestCase):
    """Starts a fresh Xvfb for each test; `start()` runs a program in a copy of the sample
    game folder, with a fake `wine` first on PATH that records what it was asked to run (so
    no test starts the machine's Wine by accident)."""

    def setUp(self):
        # Runs last: whatever the test started and did not end is ended now.
        self.addCleanup(end_processes)
        self.proc = None
        self.start_display()
        self.workdir = tempfile.mkdtemp(prefix="vantorix-e2e-")
        self.addCleanup(shutil.rmtree, self.workdir, True)
        self.game = os.path.join(self.workdir, "game")
        shutil.copytree(EXAMPLES_DIR, self.game)
        self.bindir = os.path.join(self.workdir, "bin")
        os.mkdir(self.bindir)
        self.starts = os.path.join(self.workdir, "starts")
        os.mkdir(self.starts)
        self.fake_wine(os.path.join(self.bindir, "wine"))
        # Fake games still waiting end with the test.
        self.addCleanup(self.release_games)

    def fake_wine(self, path):
        """Writes a fake Wine at `path`, recording into this test's folder."""
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(FAKE_WINE.format(starts=self.starts))
        os.chmod(path, 0o755)
        return path

    def started(self):
        """What the fake Wine was started with, one record per start."""
        records = []
        for name in sorted(os.listdir(self.starts)):
            if name.endswith(".json"):
                with open(os.path.join(self.starts, name)) as f:
                    records.append(json.load(f))
        return records

    def wine_log(self):
        """What Wine printed at the launcher's last start, from the log the launcher keeps."""
        with open(os.path.join(self.state, "vantorix-frontend", "wine.log"),
                  errors="replace") as f:
            return f.read()

    def release_games(self):
        open(os.path.join(self.starts, "release"), "w").close()

    def game_was_running_when_released(self, record):
        return os.path.exists(os.path.join(self.starts, f"{record['pid']}.done"))

    # The size of the test's screen, and the window manager that runs on it (a name of
    # WINDOW_MANAGERS; none when False).
    screen_size = (SCREEN_W, SCREEN_H)
    window_manager = False

    def start_display(self):
        """Starts what the programs show their windows on: here an Xvfb."""
        self.display = Display(self.screen_size, self.window_manager).start()
        self.display.program_state = self.program_state
        self.addCleanup(self.display.stop)

    def program_env(self, extra):
        """The environment a program starts with, on the test's display."""
        return self.display.env(extra)

    def start(self, name, env=None, wrapper=None, stdin=None, ignore_children=False):
        """Starts a built program; `wrapper` (a command as a list, e.g. valgrind and its
        options) runs it when given; `stdin` is its input (this test's own when None);
        `ignore_children`: started as by a parent that ignores SIGCHLD, which the program
        inherits."""
        # WINE from the caller's environment would bypass the fake; a test sets it to use it.
        # Wine's log goes to the test's own state folder.
        self.state = os.path.join(self.workdir, "state")
        # The programs speak English, whatever the language of the machine running the tests,
        # unless the test chooses another.
        extra = {"PATH": self.bindir + os.pathsep + os.environ.get("PATH", ""), "WINE": None,
                 "XDG_STATE_HOME": self.state, **ENGLISH}
        if env:
            extra.update(env)
        self.log = os.path.join(self.workdir, f"{name}.log")
        with open(self.log, "wb") as log:
            self.proc = spawn([*(wrapper or []), program(name)], cwd=self.game,
                              env=self.program_env(extra), stdin=stdin,
                              stdout=log, stderr=subprocess.STDOUT,
                              preexec_fn=children_ignored if ignore_children else None)
        self.addCleanup(self._stop_program, self.proc, self.log)
        return self.proc

    def _stop_program(self, proc, log):
        end_group(proc, timeout=0)
        # What the program printed; CTest shows it only when the test fails.
        tail = self.log_tail(log, 30)
        if tail:
            sys.stderr.write(f"--- last lines of {os.path.basename(log)}:\n{tail}")

    @staticmethod
    def log_tail(log, lines):
        try:
            with open(log, errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except OSError:
            return ""

    def program_state(self):
        """Whether the program last started still runs; if not, how it ended and what it
        printed last."""
        if not self.proc:
            return "no program was started"
        name = os.path.basename(self.log).removesuffix(".log")
        status = self.proc.poll()
        if status is None:
            return f"{name} is still running"
        tail = self.log_tail(self.log, 10)
        return f"{name} ended with status {status}; its last lines:\n{tail}"

    def wait_exit(self, timeout=10):
        """Waits for the program to end; `timeout` is the time on a quiet machine."""
        try:
            return self.proc.wait(timeout=patience(timeout))
        except subprocess.TimeoutExpired:
            self.fail(f"the program did not exit within {patience(timeout):.0f} s; "
                      f"its last lines:\n{self.log_tail(self.log, 10)}")

    def dismiss_box(self, box, name):
        """Presses Return on the message box `box` (known by `name`) and waits until it is gone."""
        bx, by, bw, bh = self.display.geometry(box)
        self.display.move_pointer(bx + bw // 2, by + bh // 2)
        self.display.key("Return")
        self.wait_until(lambda: not self.display.visible(name),
                        message="the error box did not close")
        time.sleep(0.3)

    def wait_until(self, predicate, timeout=10, message="condition not met"):
        deadline = time.time() + patience(timeout)
        while time.time() < deadline:
            if predicate():
                return
            time.sleep(0.05)
        self.fail(f"{message} (waited {patience(timeout):.0f} s; {self.program_state()})")


def main():
    """Runs the tests of the script; with VANTORIX_TEST_SHARD=I/N in the environment, only
    the I-th of N shares of them (every N-th test, from the I-th on, counted from 0), so that
    a long script runs as N tests side by side (vantorix_test_in_parts in
    cmake/testing.cmake). A share with no test fails."""
    shard = os.environ.get("VANTORIX_TEST_SHARD")
    if not shard:
        unittest.main(argv=[sys.argv[0]], verbosity=2)
        return
    index, count = (int(n) for n in shard.split("/"))

    def each(suite):
        for test in suite:
            if isinstance(test, unittest.TestSuite):
                yield from each(test)
            else:
                yield test

    tests = list(each(unittest.defaultTestLoader.loadTestsFromModule(sys.modules["__main__"])))
    share = tests[index::count]
    if not share:
        print(f"share {index} of {count} holds none of the {len(tests)} tests of "
              f"{sys.argv[0]}: split it into fewer parts")
        sys.exit(1)
    result = unittest.TextTestRunner(verbosity=2).run(unittest.TestSuite(share))
    sys.exit(0 if result.wasSuccessful() else 1)

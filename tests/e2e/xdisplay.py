# SPDX-License-Identifier: MIT
"""The X display of the real-window tests and the benchmarks: a private Xvfb, a window manager
of a player's desktop on request, the windows on it found by name (and size), xdotool to move
the pointer, click, drag and type as a person does, and screenshots of the screen."""

import os
import random
import re
import shutil
import subprocess
import tempfile

from PIL import Image

from testbase import end_group, pause, spawn, wait_steady, wait_until, with_extra

SCREEN_W, SCREEN_H = 1024, 768


def centred(size, screen=(SCREEN_W, SCREEN_H)):
    """Where a window of `size` lies when it is centred on a screen of `screen`."""
    return (screen[0] - size[0]) // 2, (screen[1] - size[1]) // 2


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


# The instance name of the window that proves a window manager handles the requests to map
# a window (start_window_manager).
PROBE = "vantorix-wm-probe"


def start_window_manager(name, env, home):
    """Starts the window manager `name` (of WINDOW_MANAGERS) on the display of `env` and waits
    until it owns the screen and manages the windows mapped on it. First until the root window
    names its supporting window, which names itself (the proof of a live window manager that
    every current one gives, set once it has taken the screen's selection and the root
    window's redirection); then until a window mapped after that is shown. openbox names its
    supporting window before it handles the requests to map a window: a window mapped in
    between stays unmapped and unmanaged for good (seen under load: the launcher's main
    window, with all its properties set, never shown). Its settings and caches go into
    `home`, not the user's. Returns the process."""
    home_env = {f"XDG_{kind}_HOME": os.path.join(home, "wm", kind.lower())
                for kind in ("CONFIG", "CACHE", "DATA", "STATE")}
    log = open(os.path.join(home, f"{name}.log"), "wb")
    proc = spawn(WINDOW_MANAGERS[name], env=with_extra(dict(env), home_env), stdout=log,
                 stderr=subprocess.STDOUT)
    log.close()

    def supporting(window):
        out = subprocess.run(["xprop", *(["-id", window] if window else ["-root"]),
                              "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                             text=True, timeout=30).stdout
        found = re.search(r"window id # (0x[0-9a-f]+)", out)
        return found.group(1) if found else None

    def owns_the_screen():
        check = supporting(None)
        return (check and supporting(check) == check) or proc.poll() is not None

    def manages_windows():
        # A window of its own, mapped now: shown once the window manager handles the request.
        # One mapped still in the gap is never shown: then another.
        def probe_shown():
            probe = spawn(["xmessage", "-name", PROBE, "-geometry", "+0+0", "probe"], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                return wait_until(lambda: shown(PROBE) or proc.poll() is not None, 2)
            except AssertionError:
                return False
            finally:
                end_group(probe)
                wait_until(lambda: not shown(PROBE), 10, f"{name} left its probe window shown")

        wait_until(probe_shown, 20, "no window mapped on the screen was shown", interval=0)

    def shown(instance):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", instance],
                              env=env, capture_output=True, text=True, timeout=30).stdout.strip()

    try:
        wait_until(owns_the_screen, 20)
        if proc.poll() is None:
            manages_windows()
        if proc.poll() is None:
            return proc
        failure = f"{name} ended with status {proc.returncode}"
    except AssertionError as waited:
        failure = (f"{name} did not take over the screen of {env['DISPLAY']}, or did not "
                   f"manage a window mapped on it: {waited}")
    end_group(proc)
    with open(os.path.join(home, f"{name}.log"), errors="replace") as f:
        said = f.read()[-2000:]
    raise RuntimeError(f"{failure}; it said:\n{said}")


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
                    try:
                        self._start_window_manager()
                    except BaseException:
                        self.stop()  # no display is left behind by one that did not start
                        raise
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

    def input(self, *args):
        """Sends the xdotool commands `args` and returns once the X server has handled them:
        they are followed by a question that the server answers only after them. What the
        program makes of them the caller waits for where it needs it."""
        self.xdotool(*args, "getmouselocation")

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.input("click", button)

    def drag(self, x0, y0, x1, y1):
        """Drags with the left button from (x0, y0) to (x1, y1) as a person does: press, a
        pause, the move in steps, release. (A press and a move sent at once can reach a
        window manager together and hide a move that starts from a wrong point.) Returns once
        the X server has the release; where the window went, settled_geometry() tells."""
        self.move_pointer(x0, y0)
        self.input("mousedown", 1)
        pause(0.3)  # a person's pause between the press and the move
        steps = 8
        for i in range(1, steps + 1):
            self.input("mousemove", x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
            pause(0.03)  # a hand's pace
        self.input("mouseup", 1)

    def window_shot(self, wid, path=None):
        """A screenshot of the part of the screen a window covers."""
        x, y, w, h = self.geometry(wid)
        return self.screenshot(path).crop((x, y, x + w, y + h))

    def key(self, *keys):
        self.input("key", "--clearmodifiers", *keys)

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
        ends. It looks every `interval` seconds. When it gives up, it says what windows there
        were."""
        what = f"visible window named {name!r}" + (f" of {size[0]} x {size[1]}" if size else "")

        def found():
            ids = self.windows(name, size)
            if not ids and proc is not None and proc.poll() is not None:
                raise AssertionError(f"the program ended with status {proc.returncode} "
                                     f"before it showed a {what}")
            return ids[-1] if ids else None

        def failure():
            state = f"; {self.program_state()}" if self.program_state else ""
            return f"no {what}{state}; the windows then:\n{self.describe_windows()}"

        return wait_until(found, timeout, failure, interval)

    def describe_windows(self):
        """Every window of a client (mapped or not) as the X server and the window manager
        have it: id, map state, geometry, the names it is known by and its states; the
        window manager's own, and the stacking the window manager says."""
        lines = []
        for wid in self.xdotool("search", "--class", ".").split():
            info = subprocess.run(["xwininfo", "-id", wid, "-stats"], env=self.env(),
                                  capture_output=True, text=True, timeout=30).stdout
            facts = dict(re.findall(r"^\s*(Map State|Absolute upper-left [XY]|Width|Height):"
                                    r"\s*(\S+)", info, re.M))
            props = self.text_properties(wid, "WM_WINDOW_ROLE", "WM_NAME", "WM_CLASS")
            states = subprocess.run(["xprop", "-id", wid, "_NET_WM_STATE", "WM_STATE",
                                     "_NET_WM_DESKTOP"], env=self.env(), capture_output=True,
                                    text=True, timeout=30).stdout
            states = "; ".join(" ".join(line.split()) for line in states.splitlines())
            lines.append(f"  {wid}: {facts.get('Map State')} at "
                         f"{facts.get('Absolute upper-left X')},"
                         f"{facts.get('Absolute upper-left Y')} "
                         f"{facts.get('Width')}x{facts.get('Height')} role "
                         f"{props['WM_WINDOW_ROLE']!r} name {props['WM_NAME']!r}; {states}")
        stacking = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING",
                                   "_NET_ACTIVE_WINDOW"], env=self.env(), capture_output=True,
                                  text=True, timeout=30).stdout
        return "\n".join(lines or ["  none"]) + "\n  " + stacking.strip().replace("\n", "\n  ")

    def wait_focus(self, wid, timeout=10):
        """Waits until the keyboard's input goes to the window `wid`: a key sent before a new
        window has the focus goes to the one that had it."""
        wait_until(lambda: self.xdotool("getwindowfocus") == str(int(wid)), timeout,
                   lambda: f"window {wid} did not get the keyboard's focus; "
                           f"{self.xdotool('getwindowfocus')} has it")

    def steady_shot(self, wid, path=None, timeout=10):
        """A screenshot of the part of the screen a window covers once it has stopped changing
        (two shots a moment apart alike): a window just mapped may not be drawn yet."""
        shot = wait_steady(lambda: self.window_shot(wid), timeout,
                           f"window {wid} kept changing on the screen", interval=0.2)
        return self.window_shot(wid, path) if path else shot

    def settled_geometry(self, wid, timeout=10):
        """The geometry of a window once it has stopped changing (two reads alike): where a
        window manager is done placing or moving it."""
        return wait_steady(lambda: self.geometry(wid), timeout,
                           "the window kept moving or changing its size")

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


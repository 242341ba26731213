"""Wayland compositors for the real-window tests, each of the test's own: Weston, headless
(the pixman renderer, read back with weston-screenshooter) or nested in a private Xvfb (its
output is a window on that display, so xdotool there clicks and types into the compositor),
with XWayland on request; and KWin (Plasma's), nested only (COMPOSITORS). Wayland clients
cannot learn where the compositor put their windows: the tests find a window on a screenshot
by its picture."""

import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile

from PIL import Image

import pictures
import programtest
import testbase
import xdisplay
from pictures import YELLOW
from program_windows import MAIN_SETUP, MAIN_WINDOW, SETUP_WINDOW

# The desktop's colour: what a cut-out shows where no other window lies behind it.
DESKTOP = (32, 64, 96)
OUTPUT_W, OUTPUT_H = 1024, 768
# Points of the output that show the desktop once Weston is ready (a nested Weston may draw
# its pointer at the origin until the pointer first moves).
SPARE_POINTS = [(OUTPUT_W - 1, 0), (OUTPUT_W // 2, 0), (0, OUTPUT_H - 1)]

WESTON_INI = f"""[core]
idle-time=0

[shell]
background-color=0xff{DESKTOP[0]:02x}{DESKTOP[1]:02x}{DESKTOP[2]:02x}
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
"""


class Compositor:
    """What the tests' Wayland compositors share: the process, its log, the folder that holds
    all it writes (removed when it stops) and its Wayland clients' environment."""

    def __init__(self):
        self.proc = None
        self.folder = None
        self.runtime = None
        self.log = None

    def log_text(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except (OSError, TypeError):
            return ""

    def stop(self):
        if self.proc:
            testbase.end_group(self.proc)
            self.proc = None
        if self.folder:
            shutil.rmtree(self.folder, True)

    def client_env(self, extra=None):
        """A Wayland client's environment: this compositor, and no X display to fall back to."""
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket,
                   QT_QPA_PLATFORM="wayland")
        env.pop("DISPLAY", None)
        return testbase.with_extra(env, extra)


class Weston(Compositor):
    """A Weston compositor with a private runtime folder and socket. `x_display`: nest it in
    that X display (x11 backend) instead of running headless."""

    _count = 0
    # The tests hold Weston's desktop shell to no place for a new window (nor for one with a
    # parent): they learn where it is from the screen.
    centres_windows = False

    def __init__(self, x_display=None, xwayland=False):
        super().__init__()
        self.x_display = x_display
        self.xwayland = xwayland
        self.x_name = None

    def start(self):
        # mkdtemp makes the folder 0700, as Wayland's runtime folder must be.
        self.folder = self.runtime = tempfile.mkdtemp(prefix="vantorix-wl-")
        Weston._count += 1
        self.socket = f"vantorix-{os.getpid()}-{Weston._count}"
        ini = os.path.join(self.runtime, "weston.ini")
        with open(ini, "w") as f:
            f.write(WESTON_INI)
        self.log = os.path.join(self.runtime, "weston.log")
        backend = "x11" if self.x_display else "headless"
        args = ["weston", f"--backend={backend}-backend.so", "--use-pixman", "--debug",
                f"--socket={self.socket}", f"--width={OUTPUT_W}", f"--height={OUTPUT_H}",
                f"--config={ini}", f"--log={self.log}", "--idle-time=0"]
        if self.xwayland:
            args.append("--xwayland")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DISPLAY", None)
        if self.x_display:
            env["DISPLAY"] = self.x_display.name
        self.proc = testbase.spawn(args, env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        # Ready once the desktop is drawn: the shell's background fills the output.
        shot = None

        def drawn():
            nonlocal shot
            if self.proc.poll() is not None:
                raise RuntimeError(f"weston exited:\n{self.log_text()}")
            if os.path.exists(os.path.join(self.runtime, self.socket)):
                shot = self.screenshot(check=False)
                return shot and all(shot.getpixel(p) == DESKTOP for p in SPARE_POINTS)
            return False

        try:
            testbase.wait_until(drawn, 20, interval=0.1)
        except AssertionError as waited:
            corners = shot and [shot.getpixel(p) for p in SPARE_POINTS]
            raise RuntimeError(f"weston did not draw its desktop (corners {corners}; {waited}):"
                               f"\n{self.log_text()}")
        if self.x_display:
            # The x11 backend moves its pointer by the change since the last motion it saw, so
            # it starts off by wherever the X pointer was when its window appeared. Pressing
            # the pointer into one corner and then the other clamps that offset away.
            self.x_display.move_pointer(0, 0)
            self.x_display.move_pointer(OUTPUT_W - 1, OUTPUT_H - 1)
        if self.xwayland:
            found = re.search(r"xserver listening on display (:\d+)", self.log_text())
            if not found:
                raise RuntimeError(f"weston started no XWayland:\n{self.log_text()}")
            self.x_name = found.group(1)
        return self

    def x_client_env(self, extra=None):
        """An X client's environment on this compositor's XWayland."""
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, DISPLAY=self.x_name,
                   QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        return testbase.with_extra(env, extra)

    def screenshot(self, path=None, check=True):
        """The output as the compositor draws it (weston-screenshooter; needs --debug)."""
        folder = tempfile.mkdtemp(prefix="vantorix-shot-")
        try:
            out = subprocess.run(["weston-screenshooter"], cwd=folder, env=self.client_env(),
                                 capture_output=True, text=True, timeout=30)
            files = [f for f in os.listdir(folder) if f.endswith(".png")]
            if out.returncode != 0 or not files:
                if check:
                    raise RuntimeError(f"weston-screenshooter failed: {out.stderr}")
                return None
            shot = Image.open(os.path.join(folder, files[0])).convert("RGB")
            if path:
                shot.save(path)
            return shot
        finally:
            shutil.rmtree(folder, True)


def wayland_roundtrip(path, timeout):
    """Whether the Wayland compositor listening at `path` answers a client: connects, sends
    wl_display.sync and waits for its callback's done event (the compositor's event loop
    runs; a socket that only listens is not enough)."""
    try:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
            client.settimeout(timeout)
            client.connect(path)
            # wl_display (object 1), request 0 (sync), 12 bytes, new callback object 2.
            client.sendall(struct.pack("=III", 1, 12 << 16 | 0, 2))
            data = b""
            while True:
                chunk = client.recv(4096)
                if not chunk:
                    return False
                data += chunk
                while len(data) >= 8:
                    obj, size_op = struct.unpack("=II", data[:8])
                    size = size_op >> 16
                    if size < 8:
                        return False
                    if len(data) < size:
                        break
                    if obj == 2 and size_op & 0xFFFF == 0:  # wl_callback.done
                        return True
                    data = data[size:]
    except OSError:
        return False


class KWin(Compositor):
    """KWin's Wayland compositor (Plasma's), nested in the X display `x_display` with
    software rendering, its runtime folder, settings and caches of its own; it talks to the
    test's session bus. Debian's /usr/bin/kwin_wayland carries a file capability
    (cap_sys_resource) that a sandbox may refuse to grant ("Operation not permitted"); a plain
    copy has none. The copy keeps the name kwin_wayland: KWin's Qt platform plugin serves no
    program of another name."""

    centres_windows = True  # a new window on the output, a window with a parent over it
    _count = 0

    def __init__(self, x_display, xwayland=False):
        if x_display is None or xwayland:
            raise ValueError("KWin runs here nested in an X display only, without XWayland")
        super().__init__()
        self.x_display = x_display

    def start(self):
        self.folder = tempfile.mkdtemp(prefix="vantorix-kwin-")
        self.runtime = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        program = os.path.join(self.folder, "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", program)  # the file, not its capability
        KWin._count += 1
        self.socket = f"vantorix-kwin-{os.getpid()}-{KWin._count}"
        self.log = os.path.join(self.folder, "kwin.log")
        home = {f"XDG_{kind}_HOME": os.path.join(self.folder, kind.lower())
                for kind in ("CONFIG", "CACHE", "DATA", "STATE")}
        # KWIN_COMPOSE=Q: QPainter, software rendering into its window on the X display.
        env = testbase.with_extra(dict(os.environ), {
            **home, "XDG_RUNTIME_DIR": self.runtime, "DISPLAY": self.x_display.name,
            "KWIN_COMPOSE": "Q", "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None})
        with open(self.log, "wb") as log:
            self.proc = testbase.spawn(
                [program, f"--x11-display={self.x_display.name}", f"--socket={self.socket}",
                 f"--width={OUTPUT_W}", f"--height={OUTPUT_H}", "--no-lockscreen",
                 "--no-global-shortcuts", "--no-kactivities"],
                env=env, stdout=log, stderr=subprocess.STDOUT, cwd=self.folder)
        # Ready once its output's window is on the X display where the screen is, and its
        # socket answers a client.
        path = os.path.join(self.runtime, self.socket)

        def answers():
            if self.proc.poll() is not None:
                raise RuntimeError(f"kwin_wayland exited with status {self.proc.returncode}:"
                                   f"\n{self.log_text()}")
            where = self.output_window()
            if where and os.path.exists(path) and wayland_roundtrip(path, 1):
                if where != (0, 0, OUTPUT_W, OUTPUT_H):
                    raise RuntimeError(f"KWin's output lies at {where} on the X display")
                return True
            return False

        try:
            testbase.wait_until(answers, 20, interval=0.1)
        except AssertionError as waited:
            raise RuntimeError(f"kwin_wayland did not answer on {path} ({waited}):\n"
                               f"{self.log_text()}")
        return self

    def output_window(self):
        """(x, y, width, height) of KWin's output window on the X display once it is shown
        there; None before. (It names itself by its socket.)"""
        env = self.x_display.env()
        out = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True,
                             text=True, timeout=30).stdout
        title = re.escape(f"KDE Wayland Compositor ({self.socket})")
        found = re.search(rf'(0x[0-9a-f]+) "{title}', out)
        if not found:
            return None
        out = subprocess.run(["xwininfo", "-id", found.group(1)], env=env, capture_output=True,
                             text=True, timeout=30).stdout
        if "IsViewable" not in out:
            return None
        return tuple(int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))
                     for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                 "Height"))

    def screenshot(self, path=None, check=True):
        """The output as KWin draws it: its window, which covers the X display."""
        return self.x_display.screenshot(path)


# The Wayland compositors the tests run under, by name: the nested tests that place or move
# windows (marked with xdisplay.places_windows) run under each one but Weston (whose runs are
# their own scripts') once more, by window_managers.py.
COMPOSITORS = {"weston": Weston, "kwin_wayland": KWin}


class Picture:
    """A window's art: where it is cut out, and where it is shown on a screenshot."""

    def __init__(self, image):
        self.image = image
        self.w, self.h = image.size
        px = image.load()
        self.px = px
        self.cut = [(x, y) for y in range(self.h) for x in range(self.w) if px[x, y] == YELLOW]
        self.kept = [(x, y) for y in range(self.h) for x in range(self.w) if px[x, y] != YELLOW]
        # Points of the top band (the banner: no control draws there) that pick out the
        # picture; the rarest colour among them is looked for first.
        self.band_h = self.h * 2 // 5
        band = [(x, y) for (x, y) in self.kept if y < self.band_h and x % 5 == 0
                and y % 5 == 0]
        counts = {}
        for p in band:
            counts[px[p]] = counts.get(px[p], 0) + 1
        self.anchor = min(band, key=lambda p: counts[px[p]])
        self.samples = band

    def find(self, shot):
        """(x, y) where the picture's banner is shown in full on `shot`; None if nowhere."""
        spx = shot.load()
        sw, sh = shot.size
        ax, ay = self.anchor
        colour = self.px[self.anchor]
        for i, p in enumerate(shot.getdata()):
            if p != colour:
                continue
            x, y = i % sw - ax, i // sw - ay
            if x < 0 or y < 0 or x + self.w > sw or y + self.h > sh:
                continue
            if all(spx[x + sx, y + sy] == self.px[sx, sy] for sx, sy in self.samples):
                return x, y
        return None

    def shown(self, shot, pos):
        """The share of the picture's kept pixels that `shot` shows at `pos` (controls drawn
        over the art account for the rest)."""
        spx = shot.load()
        x0, y0 = pos
        same = sum(1 for x, y in self.kept if spx[x0 + x, y0 + y] == self.px[x, y])
        return same / len(self.kept)

    def point(self, pred, avoid=()):
        """A point of the picture with a 7x7 block around it all satisfying `pred` (on the
        picture's colours), away from the rectangles in `avoid`."""

        def ok(x, y):
            if any(ax - 4 <= x < ax + aw + 4 and ay - 4 <= y < ay + ah + 4
                   for ax, ay, aw, ah in avoid):
                return False
            return all(pred(self.px[x + dx, y + dy]) for dx in range(-3, 4) for dy in range(-3, 4))

        return next((x, y) for y in range(4, self.h - 4, 3) for x in range(4, self.w - 4, 3)
                    if ok(x, y))

    def grip(self, controls=()):
        """A point of the background to drag the window by: away from the controls, and below
        the banner, so that the pointer drawn there never hides the banner."""
        return self.point(lambda p: p != YELLOW, avoid=[*controls, (0, 0, self.w, self.band_h)])


def yellow_pixels(shot):
    return sum(1 for p in shot.getdata() if p == YELLOW)


class WestonTest(programtest.ProgramTest):
    """Runs the programs on a Wayland compositor of the test's own (`compositor`, Weston
    unless said): headless, or with `nested` set, inside a private Xvfb that xdotool drives.
    `platform`: "wayland", or "xcb" for XWayland."""

    nested = False
    xwayland = False
    platform = "wayland"
    compositor = "weston"  # a name of COMPOSITORS

    def start_display(self):
        self.display = None
        if self.nested:
            self.display = xdisplay.Display().start()
            self.addCleanup(self.display.stop)
        self.wayland = COMPOSITORS[self.compositor](self.display, xwayland=self.xwayland)
        self.addCleanup(self.wayland.stop)
        self.addCleanup(self._compositor_log_tail)
        self.wayland.start()
        # Screenshots are kept where VANTORIX_SHOT_DIR says, else dropped after the test.
        keep = os.environ.get("VANTORIX_SHOT_DIR")
        if keep:
            self.shots = os.path.join(keep, self.id().split(".", 1)[-1])
            os.makedirs(self.shots, exist_ok=True)
        else:
            self.shots = tempfile.mkdtemp(prefix="vantorix-shots-")
            self.addCleanup(shutil.rmtree, self.shots, True)

    def _compositor_log_tail(self):
        # What the compositor said last; CTest shows it only when the test fails.
        tail = self.wayland.log_text().splitlines()[-12:]
        if tail:
            sys.stderr.write(f"--- last lines of {os.path.basename(self.wayland.log)}:\n"
                             + "\n".join(tail) + "\n")

    def program_env(self, extra):
        if self.platform == "xcb":
            return self.wayland.x_client_env(extra)
        return self.wayland.client_env(extra)

    def screenshot(self, name):
        """A screenshot, with the pointer parked in the output's corner (the compositor draws
        it), kept under the test's folder as `name`.png."""
        if self.display:
            self.display.move_pointer(OUTPUT_W - 1, OUTPUT_H - 1)
        return self.wayland.screenshot(os.path.join(self.shots, f"{name}.png"))

    def wait_shown(self, picture, name, timeout=15):
        """Waits until `picture` is on the screen; returns where, and the screenshot."""
        def shown():
            shot = self.screenshot(name)
            pos = picture.find(shot)
            return pos and (pos, shot)

        return self.wait_until(shown, timeout,
                               f"the window's picture is not on the screen (see {self.shots})")

    def drag(self, picture, pos, point, to, name, timeout=5):
        """Drags the window showing `picture` at `pos` by its `point` so that it would lie at
        `to`; returns where it is then. The button is held until the window is there (or
        `timeout` has passed): a compositor starts a move only while the button is down, and
        the program may ask for it late on a busy machine."""
        x, y = pos
        px, py = point
        x1, y1 = to[0] + px, to[1] + py
        self.display.move_pointer(x + px, y + py)
        self.display.input("mousedown", 1)
        testbase.pause(0.3)  # a person's pause between the press and the move
        steps = 8
        for i in range(1, steps + 1):
            self.display.input("mousemove", x + px + (x1 - x - px) * i // steps,
                               y + py + (y1 - y - py) * i // steps)
            testbase.pause(0.03)  # a hand's pace

        def there():
            if picture.find(self.wayland.screenshot()) == tuple(to):
                return True
            # A move that began after the pointer stopped follows its next motion.
            self.display.input("mousemove", x1 + 1, y1)
            self.display.input("mousemove", x1, y1)
            return False

        try:
            testbase.wait_until(there, timeout, interval=0.1)
        except AssertionError:
            pass  # the caller says where it is, and where it should be
        self.display.input("mouseup", 1)
        return picture.find(self.screenshot(name))

    def assert_placed(self, rect, parent=None):
        """Under a compositor that centres windows (its centres_windows), the window at `rect`
        (x, y, width, height) lies centred over its `parent` window's rectangle, or on the
        output when it has none. Others put windows where they like."""
        if not self.wayland.centres_windows:
            return
        x, y, w, h = parent or (0, 0, OUTPUT_W, OUTPUT_H)
        centre = (x + (w - rect[2]) / 2, y + (h - rect[3]) / 2)
        # Centres are whole pixels: KWin puts a window's (its width less one, halved, rounded
        # down) on its parent's (the width halved, rounded up), one pixel right of and below
        # the middle where both sizes are even.
        self.assertTrue(all(abs(a - b) <= 1 for a, b in zip(rect[:2], centre)),
                        f"a window of {rect[2]} x {rect[3]} lies at {rect[0]}, {rect[1]}, not "
                        f"centred over {x, y, w, h}")

    def wait_gone(self, picture, name, timeout=10):
        self.wait_until(lambda: not picture.find(self.screenshot(name)), timeout,
                        "the window is still on the screen")

    def assert_quiet(self):
        """Nothing in the program's output about what the platform will not do."""
        with open(self.log, errors="replace") as f:
            noise = [line for line in f if re.search(r"not support|QWindow::|qt\.qpa", line)]
        self.assertEqual(noise, [], "the program warns about the platform")


# The pictures of the launcher's windows.
MAIN = Picture(pictures.art(MAIN_WINDOW))
SETUP = Picture(pictures.art(SETUP_WINDOW))


class LauncherTest(WestonTest):
    def launcher(self):
        """Starts the launcher; returns where its main window is, and the screenshot."""
        self.start("launcher")
        return self.wait_shown(MAIN, "launcher")

    def open_setup(self, launcher_pos):
        """Clicks Setup on the main window at `launcher_pos`; returns where the setup window
        is, and the screenshot."""
        x, y = launcher_pos
        self.display.click(x + MAIN_SETUP.centre[0], y + MAIN_SETUP.centre[1])
        return self.wait_shown(SETUP, "setup")

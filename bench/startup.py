#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up time and peak memory of the launcher and the splash program, against baselines
measured in the same run: a bare Qt window (bench_bareqt), the same window showing one text
label (bench_bareqt --label) as large as the program's first window, and for the launcher
the same content in plain Qt (bench_bareqt --launcher: its main window's form, the art, the
labels and the radio buttons, with no style sheet and no shape), once in Qt's default font
and once in the fonts the launcher's style sheet names for them, set with QWidget::setFont
(--launcher-fonts).

Each program is started under a private Xvfb, in a temporary copy of the sample game
folder, and timed from the moment it is started to the moment its first window is mapped
on the X display: a client connected before the start waits for the map on the root
window, so no polling interval blurs the figure. The processor time it has used by then
(all its threads, from /proc/PID/task/*/schedstat) is read at the same moment: other work
on the machine stretches the elapsed time but hardly this. From the map on, the window's
pixels are read over and over (XGetImage, about every millisecond) until they have kept
still for a while: the first complete frame is the first moment they equal that final
picture (a window can be mapped before it is painted, or painted before its fonts are in).
Its peak memory (VmHWM in /proc/PID/status) is read then, just before it is killed. The
programs take turns, round after round; the medians are compared.

A program cannot show its first complete frame sooner than plain Qt showing the same: for
the launcher that is its form in plain Qt with its text in its own fonts (two faces, looked
up under the names they have on Windows, where the default font is one face), for the
splash the window of its size with a label (its first frame loads a font, as the label's
does). That is the floor; the launcher is shown against its form in the default font too.
The aims: the first complete frame within 1.1x the floor, the map within 1.2x, peak memory
within 1.3x the bare window.

With --bundle DIR (the unpacked Linux tarball), the programs of DIR, on the Qt and the
libraries bundled with them, are measured against the same programs of BUILD_DIR on the
system's Qt, turn about, and no baselines: the ratios are the bundle's cost. BUILD_DIR is
then best the tree the tarball was packed from (build/linux-tarball): the same programs.

Usage: startup.py BUILD_DIR [PROGRAM ...] [--rounds N] [--bundle DIR]
  PROGRAM: launcher, splash (both by default)
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The programs' titles and version are read from the build folder the command line names.
if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
    os.environ.setdefault("VANTORIX_BUILD_DIR", os.path.abspath(sys.argv[1]))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import testbase  # noqa: E402
import xdisplay  # noqa: E402
from program_windows import MAIN_WINDOW, SPLASH_SCREENS  # noqa: E402

TIME_AIM = 1.2  # the map, against the bare window with a label of the same size
FRAME_AIM = 1.1  # the first complete frame, against the same
MEMORY_AIM = 1.3  # against the bare window
# How long a window may take to show before the run counts as broken.
MAP_TIMEOUT_S = 30.0
# The picture counts as final once it has not changed for this long after the map.
STILL_S = 0.4
FRAME_TIMEOUT_S = 10.0

MAIN_SIZE = "{}x{}".format(*MAIN_WINDOW.size)
SPLASH_SIZE = "{}x{}".format(*SPLASH_SCREENS[0].size)
# name: (command in the build folder, title of its first window, its floor)
PROGRAMS = {
    "bareqt": (["bench/bench_bareqt", "--size", SPLASH_SIZE], "BareQt", None),
    "label": (["bench/bench_bareqt", "--label", "--size", MAIN_SIZE], "BareQtLabel", None),
    "label640": (["bench/bench_bareqt", "--label", "--size", SPLASH_SIZE], "BareQtLabel", None),
    "plainlauncher": (["bench/bench_bareqt", "--launcher"], "BareQtLauncher", None),
    "plainlauncherfonts": (["bench/bench_bareqt", "--launcher-fonts"], "BareQtLauncherFonts",
                           None),
    "launcher": (["launcher/launcher"], None, "plainlauncherfonts"),
    "splash": (["splash/splash"], None, "label640"),
}
BASELINES = ["bareqt", "label", "label640", "plainlauncher", "plainlauncherfonts"]
# Shown besides the floor: name: the other baseline it is also held against.
ALSO_AGAINST = {"launcher": "plainlauncher"}


class MapWatcher:
    """An X client that hears of every window mapped as a child of the root window (with no
    window manager, every top-level window)."""

    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

    class XMapEvent(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                    ("override_redirect", ctypes.c_int)]

    class XEvent(ctypes.Union):
        _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                    ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                    ("bytes_per_line", ctypes.c_int)]

    ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    Z_PIXMAP = 2
    ALL_PLANES = 0xFFFFFFFF

    def __init__(self, display_name):
        path = ctypes.util.find_library("X11") or "libX11.so.6"
        self.x = ctypes.CDLL(path)
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(ctypes.c_char_p)]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(self.XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                     ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                     ctypes.c_ulong, ctypes.c_int]
        self.x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
            [ctypes.POINTER(ctypes.c_ulong)] + [ctypes.POINTER(ctypes.c_int)] * 2 + \
            [ctypes.POINTER(ctypes.c_uint)] * 4
        # A window that goes away between two reads is no reason to end the benchmark.
        self._on_error = self.ERROR_HANDLER(lambda dpy, event: 0)
        self.x.XSetErrorHandler(self._on_error)

        self.dpy = self.x.XOpenDisplay(display_name.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot connect to X display {display_name}")
        root = self.x.XDefaultRootWindow(self.dpy)
        self.x.XSelectInput(self.dpy, root, self.SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.dpy, 0)
        self.fd = self.x.XConnectionNumber(self.dpy)

    def close(self):
        self.x.XCloseDisplay(self.dpy)

    def name(self, window):
        out = ctypes.c_char_p()
        if not self.x.XFetchName(self.dpy, window, ctypes.byref(out)) or not out.value:
            return ""
        name = out.value.decode("latin-1")
        self.x.XFree(out)
        return name

    def drain(self):
        event = self.XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def size(self, window):
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = (ctypes.c_uint() for _ in range(4))
        if not self.x.XGetGeometry(self.dpy, window, ctypes.byref(root), ctypes.byref(x),
                                   ctypes.byref(y), ctypes.byref(w), ctypes.byref(h),
                                   ctypes.byref(border), ctypes.byref(depth)):
            return None
        return w.value, h.value

    def pixels(self, window, size):
        """The window's pixels as bytes, or None when it cannot be read."""
        image = self.x.XGetImage(self.dpy, window, 0, 0, size[0], size[1], self.ALL_PLANES,
                                 self.Z_PIXMAP)
        if not image:
            return None
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * size[1])
        self.x.XFree(image.contents.data)
        self.x.XFree(image)
        return data

    def first_complete_frame(self, window, proc):
        """Reads the window's pixels until they keep still for STILL_S; returns the time
        they first equalled that final picture."""
        size = self.size(window)
        if size is None:
            raise RuntimeError("the window went away")
        first_seen = {}
        last, changed = None, time.perf_counter()
        deadline = changed + FRAME_TIMEOUT_S
        while time.perf_counter() < deadline:
            now = time.perf_counter()
            picture = self.pixels(window, size)
            if picture is not None and picture != last:
                last, changed = picture, now
                first_seen.setdefault(hash(picture), now)
            elif now - changed >= STILL_S:
                return first_seen[hash(last)]
            if proc.poll() is not None:
                raise RuntimeError(f"the program exited with {proc.returncode}")
            time.sleep(0.0005)
        raise RuntimeError(f"the picture did not keep still within {FRAME_TIMEOUT_S:.0f} s")

    def wait_map(self, title, proc, timeout):
        """Waits for a window titled `title` (any window when None) to be mapped; returns the
        time it was heard of (time.perf_counter) and the window, or raises when the program
        exits or the time runs out."""
        event = self.XEvent()
        deadline = time.perf_counter() + timeout
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                heard = time.perf_counter()
                if event.type != self.MAP_NOTIFY:
                    continue
                mapped = ctypes.cast(ctypes.byref(event), ctypes.POINTER(self.XMapEvent)).contents
                if title is None or self.name(mapped.window) == title:
                    return heard, mapped.window
            left = deadline - time.perf_counter()
            if left <= 0:
                raise RuntimeError(f"no window {title!r} within {timeout:.0f} s")
            if proc.poll() is not None:
                raise RuntimeError(f"the program exited with {proc.returncode} before "
                                   f"showing {title!r}")
            select.select([self.fd], [], [], min(left, 0.05))


def cpu_ms(pid):
    """Processor time used so far by all the threads of a process, in milliseconds."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return total / 1e6


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for process {pid}")


def measure(watcher, command, title, cwd, env):
    """One start: (milliseconds to the first window, processor milliseconds used by then,
    milliseconds to its first complete frame, peak memory in KiB)."""
    watcher.drain()
    start = time.perf_counter()
    proc = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        mapped, window = watcher.wait_map(title, proc, MAP_TIMEOUT_S)
        cpu = cpu_ms(proc.pid)
        frame = watcher.first_complete_frame(window, proc)
        memory = peak_memory_kib(proc.pid)
    finally:
        if proc.poll() is None:
            proc.kill()
        proc.wait(timeout=10)
    return (mapped - start) * 1000.0, cpu, (frame - start) * 1000.0, memory


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("programs", nargs="*", metavar="PROGRAM",
                        help="launcher or splash (both by default)")
    # The medians of 15 or 21 starts still moved by 5 % from one run to the next, about the
    # distance between a program and its floor; those of 41 by 1 %.
    parser.add_argument("--rounds", type=int, default=41)
    parser.add_argument("--bundle", metavar="DIR",
                        help="the unpacked Linux tarball, measured against BUILD_DIR's programs")
    args = parser.parse_args()
    if args.rounds < 1:
        parser.error("--rounds must be at least 1")
    known = [p for p in PROGRAMS if p not in BASELINES]
    for name in args.programs:
        if name not in known:
            parser.error(f"unknown program {name!r}: choose from {', '.join(known)}")

    build_dir = os.path.abspath(args.build_dir)
    chosen = list(dict.fromkeys(args.programs or known))
    names = BASELINES + chosen
    commands = {}
    if args.bundle:
        names = []
        for name in chosen:
            PROGRAMS[f"{name} (tarball)"] = (None, PROGRAMS[name][1], name)
            commands[f"{name} (tarball)"] = [os.path.join(os.path.abspath(args.bundle), name)]
            names += [name, f"{name} (tarball)"]
    for name in names:
        command = PROGRAMS[name][0]
        if command:
            commands[name] = [os.path.join(build_dir, command[0])] + command[1:]
        if not os.access(commands[name][0], os.X_OK):
            sys.exit(f"{commands[name][0]} is not built")

    display = xdisplay.Display().start()
    workdir = tempfile.mkdtemp(prefix="vantorix-bench-")
    watcher = None
    try:
        game = os.path.join(workdir, "game")
        shutil.copytree(testbase.EXAMPLES_DIR, game)
        env = display.env()
        watcher = MapWatcher(display.name)

        # One start of each that is not counted: the first pays for the disk cache.
        for name in names:
            measure(watcher, commands[name], PROGRAMS[name][1], game, env)

        times = {name: [] for name in names}
        cpu = {name: [] for name in names}
        frames = {name: [] for name in names}
        memory = {name: [] for name in names}
        for r in range(args.rounds):
            # Turns alternate, and so does who goes first, so no program always follows
            # the same one.
            order = names if r % 2 == 0 else list(reversed(names))
            for name in order:
                ms, cpu_used, frame_ms, kib = measure(watcher, commands[name],
                                                      PROGRAMS[name][1], game, env)
                times[name].append(ms)
                cpu[name].append(cpu_used)
                frames[name].append(frame_ms)
                memory[name].append(kib)
    finally:
        if watcher:
            watcher.close()
        display.stop()
        shutil.rmtree(workdir, True)

    median = statistics.median

    def line(label, name):
        print(f"  {label:<22} map {median(times[name]):7.1f} ms   first complete frame "
              f"{median(frames[name]):7.1f} ms (min {min(frames[name]):6.1f})   processor "
              f"{median(cpu[name]):6.1f} ms   peak memory {median(memory[name]) / 1024:6.1f} MiB")

    print(f"start-up, medians of {args.rounds} starts each (Xvfb, no window manager)")
    if args.bundle:
        for name in names:
            line(name, name)
        for name in names[1::2]:
            system = PROGRAMS[name][2]
            print(f"  {name} against {system} on the system's Qt: first complete frame "
                  f"{median(frames[name]) / median(frames[system]):.2f}x, map "
                  f"{median(times[name]) / median(times[system]):.2f}x, processor "
                  f"{median(cpu[name]) / median(cpu[system]):.2f}x, peak memory "
                  f"{median(memory[name]) / median(memory[system]):.2f}x")
        return 0
    line(f"bare Qt window {SPLASH_SIZE}", "bareqt")
    line(f"with a label {MAIN_SIZE}", "label")
    line(f"with a label {SPLASH_SIZE}", "label640")
    line("launcher's form, plain", "plainlauncher")
    line("the same in its fonts", "plainlauncherfonts")
    base_mib = median(memory["bareqt"]) / 1024
    within = True
    for name in names[len(BASELINES):]:
        line(name, name)
        floor = PROGRAMS[name][2]
        map_ratio = median(times[name]) / median(times[floor])
        frame_ratio = median(frames[name]) / median(frames[floor])
        memory_ratio = median(memory[name]) / 1024 / base_mib
        verdict = lambda ratio, aim: f"{ratio:.2f}x ({'within' if ratio <= aim else 'OVER'} {aim}x)"
        print(f"  {name} against {PROGRAMS[floor][1]}: first complete frame "
              f"{verdict(frame_ratio, FRAME_AIM)}, map {verdict(map_ratio, TIME_AIM)}; memory "
              f"against the bare window {verdict(memory_ratio, MEMORY_AIM)}")
        if name in ALSO_AGAINST:
            other = ALSO_AGAINST[name]
            print(f"  {name} against {PROGRAMS[other][1]}: first complete frame "
                  f"{median(frames[name]) / median(frames[other]):.2f}x, map "
                  f"{median(times[name]) / median(times[other]):.2f}x")
        within = within and frame_ratio <= FRAME_AIM and map_ratio <= TIME_AIM \
            and memory_ratio <= MEMORY_AIM
    print("all within the aims" if within else "some figure over its aim")
    # A benchmark, not a test: the verdict is printed, the exit code only reports a broken run.
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up time and peak memory of the launcher and the splash program, against two
baselines measured in the same run: a bare Qt window (bench_bareqt) and the same window
showing one text label (bench_bareqt --label).

Each program is started under a private Xvfb, in a temporary copy of the sample game
folder, and timed from the moment it is started to the moment its first window is mapped
on the X display: a client connected before the start waits for the map on the root
window, so no polling interval blurs the figure. The processor time it has used by then
(all its threads, from /proc/PID/task/*/schedstat) is read at the same moment: other work
on the machine stretches the elapsed time but hardly this. Its peak memory (VmHWM in
/proc/PID/status) is read once the window is on the screen, just before it is killed. The
programs take turns, round after round; the medians are compared.

A program that shows text cannot map its first window sooner than the bare window with a
label: its first frame loads a font, as the label's does. That is the floor. The aims: the
time to the first window within 1.2x the floor, peak memory within 1.3x the bare window.

Usage: startup.py BUILD_DIR [PROGRAM ...] [--rounds N]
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import e2elib  # noqa: E402

TIME_AIM = 1.2  # against the bare window with a label
MEMORY_AIM = 1.3  # against the bare window
# How long a window may take to show before the run counts as broken.
MAP_TIMEOUT_S = 30.0
# After the map: the first paint and whatever the program does on show count in its memory.
SETTLE_S = 0.3

# name: (command in the build folder, title of its first window)
PROGRAMS = {
    "bareqt": (["bench/bench_bareqt"], "BareQt"),
    "label": (["bench/bench_bareqt", "--label"], "BareQtLabel"),
    "launcher": (["launcher/launcher"], "Vantorix Launcher"),
    "splash": (["splash/splash"], "Splash1"),
}
BASELINES = ["bareqt", "label"]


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

    def wait_map(self, title, proc, timeout):
        """Waits for a window titled `title` to be mapped; returns the time it was heard of
        (time.perf_counter), or raises when the program exits or the time runs out."""
        event = self.XEvent()
        deadline = time.perf_counter() + timeout
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                heard = time.perf_counter()
                if event.type != self.MAP_NOTIFY:
                    continue
                mapped = ctypes.cast(ctypes.byref(event), ctypes.POINTER(self.XMapEvent)).contents
                if self.name(mapped.window) == title:
                    return heard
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
    peak memory in KiB)."""
    watcher.drain()
    start = time.perf_counter()
    proc = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        mapped = watcher.wait_map(title, proc, MAP_TIMEOUT_S)
        cpu = cpu_ms(proc.pid)
        time.sleep(SETTLE_S)
        if proc.poll() is not None:
            raise RuntimeError(f"{command[0]} exited with {proc.returncode} after showing {title!r}")
        memory = peak_memory_kib(proc.pid)
    finally:
        if proc.poll() is None:
            proc.kill()
        proc.wait(timeout=10)
    return (mapped - start) * 1000.0, cpu, memory


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("programs", nargs="*", metavar="PROGRAM",
                        help="launcher or splash (both by default)")
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()
    if args.rounds < 1:
        parser.error("--rounds must be at least 1")
    known = [p for p in PROGRAMS if p not in BASELINES]
    for name in args.programs:
        if name not in known:
            parser.error(f"unknown program {name!r}: choose from {', '.join(known)}")

    build_dir = os.path.abspath(args.build_dir)
    names = BASELINES + list(dict.fromkeys(args.programs or known))
    commands = {}
    for name in names:
        command = PROGRAMS[name][0]
        commands[name] = [os.path.join(build_dir, command[0])] + command[1:]
        if not os.access(commands[name][0], os.X_OK):
            sys.exit(f"{commands[name][0]} is not built")

    display = e2elib.Display().start()
    workdir = tempfile.mkdtemp(prefix="vantorix-bench-")
    watcher = None
    try:
        game = os.path.join(workdir, "game")
        shutil.copytree(e2elib.EXAMPLES_DIR, game)
        env = display.env()
        watcher = MapWatcher(display.name)

        # One start of each that is not counted: the first pays for the disk cache.
        for name in names:
            measure(watcher, commands[name], PROGRAMS[name][1], game, env)

        times = {name: [] for name in names}
        cpu = {name: [] for name in names}
        memory = {name: [] for name in names}
        for r in range(args.rounds):
            # Turns alternate, and so does who goes first, so no program always follows
            # the same one.
            order = names if r % 2 == 0 else list(reversed(names))
            for name in order:
                ms, cpu_used, kib = measure(watcher, commands[name], PROGRAMS[name][1], game, env)
                times[name].append(ms)
                cpu[name].append(cpu_used)
                memory[name].append(kib)
    finally:
        if watcher:
            watcher.close()
        display.stop()
        shutil.rmtree(workdir, True)

    def figures(name):
        return (statistics.median(times[name]), statistics.median(cpu[name]),
                statistics.median(memory[name]) / 1024)

    def line(label, name):
        ms, cpu_used, mib = figures(name)
        print(f"  {label:<16} {ms:8.1f} ms (min {min(times[name]):6.1f})   "
              f"processor {cpu_used:6.1f} ms   peak memory {mib:6.1f} MiB")

    print(f"start-up to the first window mapped, medians of {args.rounds} starts each "
          f"(Xvfb, no window manager)")
    line("bare Qt window", "bareqt")
    line("with one label", "label")
    base_ms, base_cpu, base_mib = figures("bareqt")
    floor_ms, floor_cpu, _ = figures("label")
    print(f"  the floor (bare window with one label) is {floor_ms / base_ms:.2f}x the bare "
          f"window")
    within = True
    for name in names[len(BASELINES):]:
        line(name, name)
        ms, cpu_used, mib = figures(name)
        time_ratio, memory_ratio = ms / floor_ms, mib / base_mib
        print(f"  {name}: time {ms / base_ms:.2f}x the bare window, {time_ratio:.2f}x the "
              f"floor (processor {cpu_used / floor_cpu:.2f}x): "
              f"{'within' if time_ratio <= TIME_AIM else 'OVER'} {TIME_AIM}x; "
              f"memory {memory_ratio:.2f}x the bare window: "
              f"{'within' if memory_ratio <= MEMORY_AIM else 'OVER'} {MEMORY_AIM}x")
        within = within and time_ratio <= TIME_AIM and memory_ratio <= MEMORY_AIM
    print("all within the aims" if within else "some figure over its aim")
    # A benchmark, not a test: the verdict is printed, the exit code only reports a broken run.
    return 0


if __name__ == "__main__":
    sys.exit(main())

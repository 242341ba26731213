#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""CPU time and wake-ups the launcher spends on the about window's rolling credits.

Starts the launcher under a private Xvfb in a temporary copy of the sample game folder and
measures it over ten seconds each: idle before the about window has been opened (the
floor), while the credits scroll, and after Escape has closed the window (nothing on the
screen moves; the launcher should be as idle as before). For each it prints the launcher's
CPU time (user + system, from /proc/PID/stat) as a percentage of one core, with the X
server's share beside it, and the launcher's wake-ups a second (voluntary context switches
of all its threads, from /proc/PID/task/*/status).

Usage: credits_cpu.py BUILD_DIR [SECONDS]
"""

import os
import shutil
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
from program_windows import ABOUT_WINDOW, MAIN_ABOUT, MAIN_WINDOW  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        stat = f.read()
    # The command name may hold spaces: the fields start after its closing parenthesis.
    fields = stat[stat.rindex(")") + 2:].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) / TICKS


def measure(pids, seconds):
    """CPU percentages of each process of `pids`, then the first one's wake-ups a second."""
    before = [cpu_seconds(p) for p in pids]
    woken = testbase.wakeups(pids[0])
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    cpu = [100.0 * (cpu_seconds(p) - b) / elapsed for p, b in zip(pids, before)]
    return cpu, (testbase.wakeups(pids[0]) - woken) / elapsed


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: credits_cpu.py BUILD_DIR [SECONDS]")
    build_dir = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) == 3 else 10.0
    launcher = os.path.join(build_dir, "launcher", "launcher")
    if not os.access(launcher, os.X_OK):
        sys.exit(f"{launcher} is not built")

    display = xdisplay.Display().start()
    workdir = tempfile.mkdtemp(prefix="vantorix-bench-")
    proc = None
    try:
        game = os.path.join(workdir, "game")
        shutil.copytree(testbase.EXAMPLES_DIR, game)
        proc = subprocess.Popen([launcher], cwd=game, env=display.env(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pids = [proc.pid, display.proc.pid]
        try:
            main_window = display.window(MAIN_WINDOW.name, timeout=30)
            x, y, _, _ = display.geometry(main_window)
            # The pointer rests where the click will be, before the floor is measured.
            about = (x + MAIN_ABOUT.centre[0], y + MAIN_ABOUT.centre[1])
            display.move_pointer(*about)
            time.sleep(1.0)
            idle = measure(pids, seconds)
            display.click(*about)
            display.window(ABOUT_WINDOW.name)
        except AssertionError as error:
            sys.exit(f"cannot open the about window: {error}")
        time.sleep(1.0)  # let the first paint settle

        scrolling = measure(pids, seconds)
        display.key("Escape")
        try:
            testbase.wait_until(lambda: not display.visible(ABOUT_WINDOW.name), 10,
                                "the about window did not close on Escape")
        except AssertionError as error:
            sys.exit(str(error))
        time.sleep(0.5)
        closed = measure(pids, seconds)
        if proc.poll() is not None:
            sys.exit("the launcher ended during the measurement")

        for label, (cpu, woken) in (("before the about window opened", idle),
                                    ("while the credits scroll", scrolling),
                                    ("after the about window closed", closed)):
            print(f"launcher {label + ':':32} CPU {cpu[0]:5.2f} % of one core"
                  f" (X server {cpu[1]:5.2f} %), {woken:6.2f} wake-ups a second")
        verdict = "met" if closed[1] <= 1.0 else "NOT met"
        print(f"aim of at most 1 wake-up a second once the window is closed: {verdict}")
    finally:
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait(timeout=10)
        display.stop()
        shutil.rmtree(workdir, True)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""CPU time the launcher spends on the about window's rolling credits.

Starts the launcher under a private Xvfb in a temporary copy of the sample game folder,
opens the about window, and measures the launcher's CPU time (user + system, from
/proc/PID/stat) over ten seconds while the credits scroll, then over ten seconds after
Escape has closed the window (the credits go on moving, hidden). Prints both as a
percentage of one core, with the X server's share beside it.

Usage: credits_cpu.py BUILD_DIR [SECONDS]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import e2elib  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
ABOUT_LABEL_CENTRE = (336 + 32, 130 + 7)  # the "About..." label of the launcher window


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        stat = f.read()
    # The command name may hold spaces: the fields start after its closing parenthesis.
    fields = stat[stat.rindex(")") + 2:].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) / TICKS


def measure(pids, seconds):
    before = [cpu_seconds(p) for p in pids]
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    return [100.0 * (cpu_seconds(p) - b) / elapsed for p, b in zip(pids, before)]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: credits_cpu.py BUILD_DIR [SECONDS]")
    build_dir = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) == 3 else 10.0
    launcher = os.path.join(build_dir, "launcher", "launcher")
    if not os.access(launcher, os.X_OK):
        sys.exit(f"{launcher} is not built")

    display = e2elib.Display().start()
    workdir = tempfile.mkdtemp(prefix="vantorix-bench-")
    proc = None
    try:
        game = os.path.join(workdir, "game")
        shutil.copytree(e2elib.EXAMPLES_DIR, game)
        proc = subprocess.Popen([launcher], cwd=game, env=display.env(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            main_window = display.window("Vantorix Launcher", timeout=30)
            x, y, _, _ = display.geometry(main_window)
            display.click(x + ABOUT_LABEL_CENTRE[0], y + ABOUT_LABEL_CENTRE[1])
            display.window("About...")
        except AssertionError as error:
            sys.exit(f"cannot open the about window: {error}")
        time.sleep(1.0)  # let the first paint settle

        pids = [proc.pid, display.proc.pid]
        scrolling = measure(pids, seconds)
        display.key("Escape")
        deadline = time.time() + 10
        while display.visible("About...") and time.time() < deadline:
            time.sleep(0.05)
        if display.visible("About..."):
            sys.exit("the about window did not close on Escape")
        time.sleep(0.5)
        closed = measure(pids, seconds)
        if proc.poll() is not None:
            sys.exit("the launcher ended during the measurement")

        print(f"launcher CPU while the credits scroll: {scrolling[0]:5.2f} % of one core"
              f" (X server {scrolling[1]:.2f} %)")
        print(f"launcher CPU after the window closed:  {closed[0]:5.2f} % of one core"
              f" (X server {closed[1]:.2f} %)")
    finally:
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait(timeout=10)
        display.stop()
        shutil.rmtree(workdir, True)


if __name__ == "__main__":
    main()

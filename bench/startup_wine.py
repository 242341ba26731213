#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up of the Windows build under Wine: the launcher and the splash program against a
bare Qt window with one label (bench_bareqt.exe --label) built the same way, started in
turns in the same run.

Each program is started with `wine` on a private Xvfb with openbox, in a Wine prefix whose
server is kept running between starts (a player's desktop has it running too), and timed
to the moment its first window is on the screen (looked for every 10 ms). Medians are
compared.

Usage: startup_wine.py BUILD_DIR [--rounds N] [--prefix WINEPREFIX]
  BUILD_DIR: a build of the windows-test preset (it has bench_bareqt.exe)
"""

import argparse
import os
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
import wine  # noqa: E402
import xdisplay  # noqa: E402
from program_windows import LAUNCHER_TITLE, SPLASH_TITLE  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
# name: (command in the build folder, the title of its first window: under Wine a window is
# known by its title)
PROGRAMS = {
    "label": (["bench_bareqt.exe", "--label"], "BareQtLabel"),
    "launcher": (["launcher.exe"], LAUNCHER_TITLE),
    "splash": (["splash.exe"], SPLASH_TITLE),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--prefix", help="an existing Wine prefix (a fresh one by default)")
    args = parser.parse_args()
    build = os.path.abspath(args.build_dir)
    for command, _ in PROGRAMS.values():
        if not os.path.exists(os.path.join(build, command[0])):
            sys.exit(f"{os.path.join(build, command[0])} is not built")

    workdir = tempfile.mkdtemp(prefix="vantorix-bench-wine-")
    display = xdisplay.Display(window_manager=True).start()
    prefix = args.prefix or os.path.join(workdir, "prefix")
    env = display.env({"WINEPREFIX": prefix, **wine.WINE_QUIET})
    server = None
    try:
        if not args.prefix:
            subprocess.run(["bash", os.path.join(ROOT, "tests", "windows", "wine-prefix.sh")],
                           env=env, check=True, capture_output=True)
        wineserver = wine.find_wineserver()
        if not wineserver:
            sys.exit("no wineserver: Wine is not installed (scripts/deps.sh installs it)")
        server = testbase.spawn([wineserver, "-p", "-f"], env=env)
        game = os.path.join(workdir, "game")
        shutil.copytree(testbase.EXAMPLES_DIR, game)
        times = {name: [] for name in PROGRAMS}
        for r in range(args.rounds + 1):
            order = list(PROGRAMS) if r % 2 == 0 else list(reversed(PROGRAMS))
            for name in order:
                command, title = PROGRAMS[name]
                start = time.perf_counter()
                proc = subprocess.Popen(["wine", os.path.join(build, command[0]), *command[1:]],
                                        cwd=game, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
                try:
                    display.window(title, timeout=60, interval=0.01, proc=proc)
                    shown = time.perf_counter()
                finally:
                    proc.kill()
                    proc.wait()
                    subprocess.run(["wine", "taskkill", "/f", "/im", os.path.basename(command[0])],
                                   env=env, capture_output=True)
                    time.sleep(0.3)
                if r > 0:  # the first round warms the disk cache and the prefix
                    times[name].append((shown - start) * 1000)
    finally:
        if server:
            wine.end_wine(env)
            testbase.end_group(server)
        display.stop()
        shutil.rmtree(workdir, True)

    floor = statistics.median(times["label"])
    print(f"start-up under Wine to the first window on the screen, medians of {args.rounds} "
          f"starts each (Xvfb with openbox)")
    for name, label in (("label", "bare window + label"), ("launcher", "launcher"),
                        ("splash", "splash")):
        ms = statistics.median(times[name])
        print(f"  {label:<20} {ms:8.1f} ms (min {min(times[name]):7.1f})   {ms / floor:.2f}x the floor")
    return 0


if __name__ == "__main__":
    sys.exit(main())

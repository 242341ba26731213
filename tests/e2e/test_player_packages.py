# SPDX-License-Identifier: MIT
"""What a player's install asks the package manager for, on a machine where nothing is
installed yet: scripts/install.sh and scripts/run.sh are run with apt-get, dpkg-query and
cmake replaced by stand-ins that record how they were called (cmake then stops the script,
so nothing is built). A player gets what building and running the programs needs, never the
tools of the tests or of the Windows build. Both scripts are started from a folder other
than the checkout, as a player starts them."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

import e2elib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

RECORDER = """#!/bin/sh
# Records its name, arguments and folder, one JSON line per call.
/usr/bin/python3 -c 'import json, os, sys; print(json.dumps({{"tool": os.path.basename(sys.argv[1]), "args": sys.argv[2:], "cwd": os.getcwd()}}))' "$0" "$@" >>{log}
{then}
"""

# What building and running the programs takes.
PLAYER = {"build-essential", "cmake", "qt6-base-dev", "qt6-wayland", "fonts-liberation"}
# The tools of the tests and of the Windows build: never on a player's machine.
TEST_ONLY = {"xdotool", "weston", "xwayland", "clang", "libclang-rt-14-dev", "valgrind", "wine",
             "wine64", "tesseract-ocr", "tesseract-ocr-eng", "openbox", "dpkg-dev",
             "g++-mingw-w64-x86-64-posix", "python3-pil", "x11-xkb-utils", "debootstrap"}
# What run.sh adds where there is no display to show the window on: it takes a screenshot.
SCREENSHOT = {"xvfb", "imagemagick"}


class PlayerPackages(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="vantorix-deps-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.bin = os.path.join(self.work, "bin")
        os.mkdir(self.bin)
        self.log = os.path.join(self.work, "calls.jsonl")
        stand_ins = {
            "apt-get": "exit 0",
            "dpkg-query": "exit 1",  # knows of no package: nothing is installed
            "cmake": "echo 'cmake stand-in: stopping here' >&2; exit 3",
            "sudo": 'exec "$@"',
        }
        for name, then in stand_ins.items():
            path = os.path.join(self.bin, name)
            with open(path, "w") as f:
                f.write(RECORDER.format(log=self.log, then=then))
            os.chmod(path, 0o755)
        self.elsewhere = os.path.join(self.work, "somewhere else")
        os.mkdir(self.elsewhere)
        self.game = os.path.join(self.work, "game")
        shutil.copytree(e2elib.EXAMPLES_DIR, self.game)

    def run_script(self, script, *args, display=False):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY") and not k.startswith("XDG_")}
        env["PATH"] = self.bin + os.pathsep + env["PATH"]
        env["HOME"] = os.path.join(self.work, "home")
        if display:
            env["DISPLAY"] = ":999"
        result = subprocess.run(["bash", os.path.join(ROOT, "scripts", script), *args],
                                cwd=self.elsewhere, env=env, capture_output=True, text=True,
                                timeout=120)
        self.assertIn("cmake stand-in: stopping here", result.stderr,
                      f"the script did not get to building:\n{result.stdout}{result.stderr}")
        with open(self.log) as f:
            return [json.loads(line) for line in f]

    def asked(self, calls):
        """The packages apt-get was asked to install."""
        packages = set()
        for call in calls:
            if call["tool"] == "apt-get" and "install" in call["args"]:
                packages |= {a for a in call["args"][call["args"].index("install") + 1:]
                             if not a.startswith("-")}
        return packages

    def test_player_scripts_ask_only_for_what_a_player_needs(self):
        cases = [
            ("install.sh", ("install.sh", self.game), False, set()),
            ("run.sh with a display", ("run.sh",), True, set()),
            ("run.sh without a display", ("run.sh",), False, SCREENSHOT),
        ]
        for name, (script, *args), display, extra in cases:
            with self.subTest(name):
                if os.path.exists(self.log):
                    os.remove(self.log)
                calls = self.run_script(script, *args, display=display)
                asked = self.asked(calls)
                self.assertLessEqual(PLAYER | extra, asked)
                self.assertEqual(asked & (TEST_ONLY | (SCREENSHOT - extra)), set())
                # Built from the checkout, whatever the folder the script was started in.
                builds = [c for c in calls if c["tool"] == "cmake"]
                self.assertTrue(builds)
                self.assertEqual({c["cwd"] for c in builds}, {ROOT})


if __name__ == "__main__":
    e2elib.main()

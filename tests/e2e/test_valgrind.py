# SPDX-License-Identifier: MIT
"""Both programs under valgrind's memcheck on a real X display, used briefly as a player would
and ended normally: no invalid read or write and no use of an uninitialised value in our own
code, and no block lost for good whose allocation passed through our own code. Leaks inside
Qt, fontconfig or the X libraries with no frame of ours are counted and printed, not failed."""

import os
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

import programtest
import testbase
import xdisplay
from program_windows import (ABOUT_WINDOW, MAIN_ABOUT, MAIN_EXIT, MAIN_SETUP, MAIN_WINDOW,
                             SETUP_CANCEL, SETUP_WINDOW, SPLASH_SCREENS)

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Our code: these folders of the source tree, and the code generated from them in the build.
OUR_DIRS = ("forms", "controls", "launcher", "splash")
VALGRIND = shutil.which("valgrind")
ERROR_EXIT = 97
# Under memcheck the programs run many times slower than usual.
WAIT = 120


def sanitized(path):
    """True when the program carries the AddressSanitizer runtime, which valgrind cannot run."""
    ldd = subprocess.run(["ldd", path], capture_output=True, text=True).stdout
    if "libasan" in ldd or "libubsan" in ldd or "libclang_rt.asan" in ldd:
        return True
    nm = subprocess.run(["nm", "-D", path], capture_output=True, text=True).stdout
    return "__asan_init" in nm


def our_roots():
    roots = [ROOT]
    if testbase.BUILD_DIR:
        roots.append(os.path.realpath(testbase.BUILD_DIR))
    return [os.path.join(root, d) + os.sep for root in roots for d in OUR_DIRS]


def frame_text(frame):
    fn = frame.findtext("fn") or frame.findtext("ip") or "?"
    where = frame.findtext("file")
    if where:
        return f"{fn} ({where}:{frame.findtext('line')})"
    return f"{fn} ({os.path.basename(frame.findtext('obj') or '?')})"


# Every stack runs down to our main(), so what decides whose an error is are its innermost
# frames: past the C library and valgrind's own replacements (memcpy, malloc, operator new...),
# an error or a lost block is ours when one of the next BLAME_DEPTH frames is our code.
BLAME_DEPTH = 4
HELPER_OBJS = ("/vgpreload_", "/libc.so", "/ld-linux", "/libstdc++.so")


def blamed_frames(frames):
    i = 0
    while i < len(frames) and any(h in (frames[i].findtext("obj") or "") for h in HELPER_OBJS):
        i += 1
    return frames[i:i + BLAME_DEPTH]


class Report:
    """The errors of one valgrind XML log, split into ours and theirs."""

    def __init__(self, path, binary):
        self.errors_ours = []  # (kind, stack text) of errors in our code
        self.errors_theirs = 0
        self.lost_ours = []  # (bytes, blocks, stack text)
        self.lost_ours_bytes = 0
        self.lost_theirs_bytes = 0
        self.lost_theirs_blocks = 0
        self.fatal_signal = None
        roots = our_roots()

        binary = os.path.realpath(binary)

        def ours(frame):
            # Our sources, or code built into our program (Qt's inline code included).
            if os.path.realpath(frame.findtext("obj") or "/nonexistent") == binary:
                return True
            name = frame.findtext("file")
            if not name:
                return False
            path = os.path.realpath(os.path.join(frame.findtext("dir") or "", name))
            return any(path.startswith(root) for root in roots)

        tree = ET.parse(path).getroot()
        signal = tree.find("fatal_signal")
        if signal is not None:
            self.fatal_signal = signal.findtext("signame") or "?"
        for error in tree.iter("error"):
            kind = error.findtext("kind") or "?"
            # The first stack is where it happened (or, for a leak, where the block was
            # allocated); later ones tell where a block came from.
            stack = error.find("stack")
            frames = stack.findall("frame") if stack is not None else []
            mine = any(ours(f) for f in blamed_frames(frames))
            text = "\n      ".join(frame_text(f) for f in frames[:16])
            if kind.startswith("Leak_"):
                if kind != "Leak_DefinitelyLost":
                    continue
                lost = int(error.findtext("xwhat/leakedbytes") or 0)
                blocks = int(error.findtext("xwhat/leakedblocks") or 0)
                if mine:
                    self.lost_ours.append((lost, blocks, text))
                    self.lost_ours_bytes += lost
                else:
                    self.lost_theirs_bytes += lost
                    self.lost_theirs_blocks += blocks
            elif mine:
                self.errors_ours.append((kind, text))
            else:
                self.errors_theirs += 1

    def summary(self, name):
        return (f"{name} under memcheck: {len(self.errors_ours)} errors in our code, "
                f"{self.errors_theirs} elsewhere; definitely lost {self.lost_ours_bytes} bytes "
                f"in {sum(b for _, b, _ in self.lost_ours)} blocks through our code, "
                f"{self.lost_theirs_bytes} bytes in {self.lost_theirs_blocks} blocks elsewhere")


class UnderValgrind(programtest.ProgramTest):
    def setUp(self):
        # The test run leaves this test out of a sanitizer build.
        self.assertTrue(VALGRIND, "valgrind is not installed (scripts/deps.sh installs it)")
        for name in ("launcher", "splash"):
            self.assertFalse(sanitized(testbase.program(name)),
                             "a sanitizer build, which valgrind cannot run")
        super().setUp()

    def start_under_valgrind(self, name):
        self.xml = os.path.join(self.workdir, f"{name}.valgrind.xml")
        wrapper = [VALGRIND, "--tool=memcheck", "--leak-check=full",
                   "--errors-for-leak-kinds=definite", f"--error-exitcode={ERROR_EXIT}",
                   "--num-callers=40", "--child-silent-after-fork=yes", "--xml=yes", f"--xml-file={self.xml}"]
        started = time.time()
        self.start(name, wrapper=wrapper)
        return started

    def finish(self, name, started):
        """Waits for the program's own end and checks valgrind's findings."""
        code = self.wait_exit(timeout=2 * WAIT)
        report = Report(self.xml, testbase.program(name))
        print(f"\n{report.summary(name)} ({time.time() - started:.0f} s)", file=sys.stderr)
        self.assertIsNone(report.fatal_signal, f"{name} died of {report.fatal_signal}")
        # Valgrind's own exit code stands in for the program's when it found errors anywhere
        # (Qt's leaks count there too); otherwise the program's own code comes through.
        self.assertIn(code, (0, ERROR_EXIT), f"{name} exited with {code}")
        problems = [f"  {kind}:\n      {text}" for kind, text in report.errors_ours]
        problems += [f"  {lost} bytes in {blocks} blocks definitely lost:\n      {text}"
                     for lost, blocks, text in report.lost_ours]
        self.assertFalse(problems, f"{name}: memcheck found in our code:\n" + "\n".join(problems))

    def wait_window(self, title):
        wid = self.display.window(title, timeout=WAIT)
        # The first paint follows the mapping by a moment, a long one under memcheck.
        self.display.steady_shot(wid, timeout=WAIT)
        return wid

    def test_launcher(self):
        started = self.start_under_valgrind("launcher")
        main = self.wait_window(MAIN_WINDOW.name)
        mx, my, w, h = self.display.geometry(main)
        self.assertEqual((w, h), MAIN_WINDOW.size)

        # Setup, then Cancel.
        self.display.click(mx + MAIN_SETUP.centre[0], my + MAIN_SETUP.centre[1])
        setup = self.wait_window(SETUP_WINDOW.name)
        sx, sy, _, _ = self.display.geometry(setup)
        self.display.click(sx + SETUP_CANCEL.centre[0], sy + SETUP_CANCEL.centre[1])
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name), timeout=WAIT,
                        message="the setup window did not close on Cancel")

        # About..., then Escape (with no window manager the keys follow the pointer).
        self.display.click(mx + MAIN_ABOUT.centre[0], my + MAIN_ABOUT.centre[1])
        about = self.wait_window(ABOUT_WINDOW.name)
        ax, ay, aw, ah = self.display.geometry(about)
        self.display.move_pointer(ax + aw // 2, ay + ah // 2)
        # The program takes the pointer's coming in (which a test cannot see) before the key.
        testbase.pause(0.5)
        self.display.key("Escape")
        self.wait_until(lambda: not self.display.visible(ABOUT_WINDOW.name), timeout=WAIT,
                        message="the about window did not close on Escape")

        # Exit.
        self.display.click(mx + MAIN_EXIT.centre[0], my + MAIN_EXIT.centre[1])
        self.finish("launcher", started)
        self.assertEqual(self.started(), [])

    def test_splash(self):
        started = self.start_under_valgrind("splash")
        screens = [screen.name for screen in SPLASH_SCREENS]
        self.wait_window(screens[0])
        size = SPLASH_SCREENS[0].size
        x0, y0 = xdisplay.centred(size)
        self.display.move_pointer(x0 + size[0] // 2, y0 + size[1] // 2)
        # The program takes the pointer's coming in (which a test cannot see) before the key.
        testbase.pause(0.5)
        for key, after in (("space", screens[1]), ("Return", screens[2]), ("a", None)):
            self.display.key(key)
            if after:
                self.wait_until(
                    lambda: [s for s in screens if self.display.visible(s)] == [after],
                    timeout=WAIT, message=f"{after} did not come on {key}")
                self.wait_window(after)
        self.finish("splash", started)


if __name__ == "__main__":
    programtest.main()

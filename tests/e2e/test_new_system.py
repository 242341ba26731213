# SPDX-License-Identifier: MIT
"""The README's commands as a newcomer runs them on a new Debian 12 system: a minimal Debian
root (debootstrap's minbase and git, cached outside the tree; each run works in a fresh
overlay of it, so no earlier run's packages are there), a clone of this tree in it, and,
as root inside it, with the real apt-get, dpkg and CMake:

- `bash scripts/run.sh` without a display: it installs a player's packages and a virtual
  display, builds, and saves a screenshot that must show the launcher's window; then with a
  display (an Xvfb of the test's), where the launcher must show its window; then
  `bash scripts/run.sh splash`;
- `bash scripts/install.sh` onto a game folder copied from the CD (capital names): the
  programs beside the batch files and the menu entries.

Nothing of the tests' or the Windows build's packages may come with them. Downloaded
packages are kept in a cache outside the tree (VANTORIX_CACHE, else ~/.cache/vantorix) to
keep later runs short. Needs root (debootstrap, mounts) and the Debian archive."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

from PIL import Image

import debianroot
import programtest
import testbase
import xdisplay
import test_install
import test_launcher
import test_splash
from pictures import YELLOW
from xdisplay import SCREEN_H, SCREEN_W
from program_windows import MAIN_CONTROLS, MAIN_WINDOW, SPLASH_SCREENS

ROOT = debianroot.ROOT
SUITE = "bookworm"
CLONE = "/root/vantorix"  # where the newcomer clones the tree, inside the root
CACHE = os.environ.get("VANTORIX_CACHE") or os.path.join(
    os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "vantorix")


def deps(*groups):
    """The packages of deps.sh's groups."""
    out = subprocess.run(["bash", os.path.join(ROOT, "scripts", "deps.sh"), "--list", *groups],
                         capture_output=True, text=True, check=True)
    return set(out.stdout.split())


def tree_files():
    """The files of the working tree as git sees them (committed or not, ignored ones left
    out): what a clone holds once this tree's changes are in it."""
    out = subprocess.run(["git", "-C", ROOT, "ls-files", "-z", "--cached", "--others",
                          "--exclude-standard"], capture_output=True, check=True)
    return [p for p in out.stdout.decode().split("\0") if p]


def launcher_mismatch(shot):
    """Why the screenshot `shot` does not show the launcher's window in its centre, or None."""
    w, h = test_launcher.W, test_launcher.H
    x0, y0 = (SCREEN_W - w) // 2, (SCREEN_H - h) // 2
    art = Image.open(MAIN_WINDOW.art).convert("RGB")
    if any(p == YELLOW for p in shot.getdata()):
        return "yellow pixels of the art are on the screen: the window is not cut out"
    cut, back = test_launcher.art_points()
    compared = wrong = 0
    for y in range(0, h, 2):
        for x in range(0, w, 2):
            want = art.getpixel((x, y))
            if want == YELLOW or any(cx - 4 <= x < cx + cw + 4 and cy - 4 <= y < cy + ch + 4
                                     for cx, cy, cw, ch in MAIN_CONTROLS):
                continue
            compared += 1
            wrong += shot.getpixel((x0 + x, y0 + y)) != want
    if wrong > compared // 50:
        return f"{wrong} of {compared} points of the art differ on the screen"
    if shot.getpixel((x0 + cut[0], y0 + cut[1])) == art.getpixel(back):
        return "the cut-out part of the window shows the art's background"
    return None


def splash_mismatch(shot):
    """Why the screenshot `shot` does not show the splash's first screen, or None."""
    x0, y0 = (SCREEN_W - test_splash.W) // 2, (SCREEN_H - test_splash.H) // 2
    art = Image.open(SPLASH_SCREENS[0].art).convert("RGB")
    points = test_splash.sample_points()
    wrong = [p for p in points if max(abs(a - b) for a, b in zip(
        art.getpixel(p), shot.getpixel((x0 + p[0], y0 + p[1])))) > test_splash.TOLERANCE]
    if len(wrong) > len(points) // 100:
        return f"{len(wrong)} of {len(points)} points differ from splash1.bmp"
    return None


class NewSystem(unittest.TestCase):
    root = None

    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise AssertionError("the new-system test needs root: debootstrap and mounts")
        cls.root = debianroot.make(SUITE, "newcomer", "git")

    def setUp(self):
        self.addCleanup(testbase.end_processes)
        self.work = tempfile.mkdtemp(prefix="vantorix-newcomer-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.scratch = os.path.join(self.work, "overlay")
        os.mkdir(self.scratch)
        self.archives = os.path.join(CACHE, f"apt-archives-{SUITE}")
        os.makedirs(os.path.join(self.archives, "partial"), exist_ok=True)
        # The tree as it is, committed or not, for the clone to take.
        self.source = os.path.join(self.work, "source")
        os.mkdir(self.source)
        for path in tree_files():
            if os.path.lexists(os.path.join(ROOT, path)):
                os.makedirs(os.path.dirname(os.path.join(self.source, path)), exist_ok=True)
                shutil.copy2(os.path.join(ROOT, path), os.path.join(self.source, path),
                             follow_symlinks=False)
        self.head = subprocess.run(["git", "-C", ROOT, "rev-parse", "HEAD"],
                                   capture_output=True, text=True, check=True).stdout.strip()
        self.times = []

    def in_root(self, script, env=None, display=None, cwd="/root", timeout=1200):
        """Runs `script` (sh) as root inside the root; returns (status, output)."""
        environment = {"PATH": "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin",
                       "HOME": "/root", "TERM": "dumb"}
        environment.update(env or {})
        folders = [self.source, os.path.join(ROOT, ".git")]
        if display:
            folders += ["/tmp/.X11-unix", display.runtime]
        command = debianroot.command(self.root, self.scratch, cwd, folders,
                                     ["/bin/sh", "-c", script],
                                     binds=[(self.archives, "/var/cache/apt/archives")])
        start = time.monotonic()
        proc = testbase.spawn(command, env=environment, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
        self.addCleanup(testbase.end_group, proc)
        try:
            out = proc.communicate(timeout=timeout)[0]
        except subprocess.TimeoutExpired:
            testbase.end_group(proc)
            self.fail(f"{script!r} did not end within {timeout} s")
        self.times.append((script, time.monotonic() - start))
        return proc.returncode, out

    def file(self, path):
        return debianroot.path_in(self.root, self.scratch, path)

    def asked_for(self):
        """The packages installed because they were asked for by name (apt's manual marks),
        not as what another needs."""
        status, out = self.in_root("apt-mark showmanual")
        self.assertEqual(status, 0, out)
        return set(out.split())

    def test_readme_commands_on_a_new_debian(self):
        # A clone, as the README has a newcomer make one; this tree's own changes in it.
        status, out = self.in_root(
            f"git clone -q {ROOT} {CLONE} && cd {CLONE} && git checkout -q {self.head} && "
            f"cp -a {self.source}/. {CLONE}/ && git status --short | head -n 5")
        self.assertEqual(status, 0, out)
        before = self.asked_for()

        # Without a display: a screenshot of the launcher.
        status, out = self.in_root(f"bash {CLONE}/scripts/run.sh")
        self.assertEqual(status, 0, out)
        shot = self.file(f"{CLONE}/build/launcher-screenshot.png")
        self.assertTrue(os.path.isfile(shot), out)
        self.assertIsNone(launcher_mismatch(Image.open(shot).convert("RGB")), out)
        # Asked for: what a player needs, and for the screenshot; nothing of the tests.
        player = deps("player", "screenshot")
        asked = self.asked_for() - before
        self.assertEqual(asked, player - before)

        # With a display, from another folder: the launcher's window, until it is closed.
        display = xdisplay.Display().start()
        self.addCleanup(display.stop)
        command = debianroot.command(
            self.root, self.scratch, "/tmp", ["/tmp/.X11-unix", display.runtime],
            ["bash", f"{CLONE}/scripts/run.sh"],
            binds=[(self.archives, "/var/cache/apt/archives")])
        proc = testbase.spawn(command, env={"PATH": "/usr/bin:/bin", "HOME": "/root",
                                          "DISPLAY": display.name,
                                          "XDG_RUNTIME_DIR": display.runtime},
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.addCleanup(testbase.end_group, proc)
        display.program_state = lambda: f"run.sh: {proc.poll()}"
        wid = display.window(MAIN_WINDOW.name, timeout=120)
        self.assertEqual(display.geometry(wid)[2:], (test_launcher.W, test_launcher.H))
        testbase.end_group(proc)

        status, out = self.in_root(f"cd /tmp && bash {CLONE}/scripts/run.sh splash")
        self.assertEqual(status, 0, out)
        shot = self.file(f"{CLONE}/build/splash-screenshot.png")
        self.assertIsNone(splash_mismatch(Image.open(shot).convert("RGB")), out)

        # The install onto a game folder copied from the CD: capital names.
        game = "/root/Games/VANTORIX"
        status, out = self.in_root(
            f"mkdir -p {game} && cp {CLONE}/examples/vantorix.cfg {game}/VANTORIX.CFG && "
            f"cp {CLONE}/examples/3dfxrun.bat {game}/3DFXRUN.BAT && "
            f"cp {CLONE}/examples/decafrun.bat {game}/DECAFRUN.BAT && "
            f"bash {CLONE}/scripts/install.sh {game}")
        self.assertEqual(status, 0, out)
        files = test_install.tree(self.file(game))
        self.assertEqual(set(files), {"VANTORIX.CFG", "3DFXRUN.BAT", "DECAFRUN.BAT",
                                      "launcher", "splash"}, out)
        entries = os.listdir(self.file("/root/.local/share/applications"))
        self.assertEqual(sorted(e.split("-")[1] for e in entries), ["launcher", "splash"])
        self.assertEqual(self.asked_for() - before, player - before, "the install asked for more")

        for script, seconds in self.times:
            print(f"{seconds:6.1f} s  {script[:100]}")


if __name__ == "__main__":
    programtest.main()

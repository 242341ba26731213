# SPDX-License-Identifier: MIT
"""scripts/install.sh onto a copy of the sample game folder whose name has spaces and the
characters menu entries must escape: the programs beside the batch files, menu entries
that pass desktop-file-validate and that a desktop (GLib's gio) starts in the game folder,
files in the way refused, and an uninstall that leaves both folders as they were.
Installs from the build under test (--build-dir) rather than building the release preset."""

import configparser
import glob
import hashlib
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from PIL import Image

import e2elib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "install.sh")
GAME_NAME = "Vantorix Gold 'n' \"q\" $HOME `x` \\ (1) #;~"
GAME_FILES = sorted(os.listdir(e2elib.EXAMPLES_DIR))
PISTOL_CELL = (112 + 4, 143 + 7)  # on the setup window, 550x250
OK_POINT = (456, 228)


def tree(path):
    """Everything under `path`: folders, files by content hash and mode, links by target."""
    out = {}
    for dirpath, dirnames, filenames in os.walk(path):
        for name in dirnames + filenames:
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, path)
            if os.path.islink(full):
                out[rel] = ("link", os.readlink(full))
            elif os.path.isdir(full):
                out[rel] = ("dir",)
            else:
                with open(full, "rb") as f:
                    out[rel] = ("file", hashlib.sha256(f.read()).hexdigest(),
                                os.stat(full).st_mode)
    return out


def read_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


class InstallCase(unittest.TestCase):
    """A home with a data folder that already holds someone else's menu entry, and a
    game folder copied from examples/."""

    def setUp(self):
        e2elib.program("launcher")
        e2elib.program("splash")
        if not shutil.which("desktop-file-validate") or not shutil.which("gio"):
            self.fail("desktop-file-validate or gio is missing: run scripts/deps.sh")
        self.work = tempfile.mkdtemp(prefix="vantorix-install-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.home = os.path.join(self.work, "home")
        self.data = os.path.join(self.home, ".local", "share")  # the default data folder
        os.makedirs(os.path.join(self.data, "applications"))
        with open(os.path.join(self.data, "applications", "other.desktop"), "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Other\nExec=true\n")
        self.game = self.new_game(GAME_NAME)

    def new_game(self, name):
        game = os.path.join(self.work, "Games", name)
        shutil.copytree(e2elib.EXAMPLES_DIR, game)
        return game

    def install(self, game, *args, data=None):
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env["HOME"] = self.home
        if data:
            env["XDG_DATA_HOME"] = data
        return subprocess.run(["bash", SCRIPT, *args, game], env=env, capture_output=True,
                              text=True, timeout=300)

    def install_ok(self, game, *args, data=None):
        if "--uninstall" not in args:
            args = ("--build-dir", e2elib.BUILD_DIR, *args)
        result = self.install(game, *args, data=data)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result

    def entries(self, data=None):
        return sorted(glob.glob(os.path.join(data or self.data, "applications", "vantorix-*")))

    def snapshot(self, *folders):
        return [tree(folder) for folder in folders]


class InstallFiles(InstallCase):
    def test_install_twice_then_uninstall(self):
        before = self.snapshot(self.game, self.data)
        self.install_ok(self.game)

        # The programs beside the batch files; the game's own files as they were.
        after = tree(self.game)
        self.assertEqual(sorted(after), sorted(GAME_FILES + ["launcher", "splash"]))
        for name in GAME_FILES:
            self.assertEqual(after[name], before[0][name], name)
        for name in ("launcher", "splash"):
            self.assertTrue(os.access(os.path.join(self.game, name), os.X_OK), name)

        entries = self.entries()
        self.assertEqual(len(entries), 2, entries)
        for path in entries:
            check = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
            self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
            entry = read_entry(path)
            self.assertIn(entry["Name"], ("Vantorix Launcher", "Vantorix Splash"))
            self.assertEqual(entry["Type"], "Application")
            self.assertEqual(entry["Categories"], "Game;")
            for size in (32, 256):
                icon = os.path.join(self.data, "icons", "hicolor", f"{size}x{size}", "apps",
                                    entry["Icon"] + ".png")
                with Image.open(icon) as image:
                    self.assertEqual(image.size, (size, size))
        self.assertEqual(sorted(read_entry(p)["Name"] for p in entries),
                         ["Vantorix Launcher", "Vantorix Splash"])

        # Again: it succeeds and changes nothing.
        installed = self.snapshot(self.game, self.data)
        self.install_ok(self.game)
        self.assertEqual(self.snapshot(self.game, self.data), installed)

        result = self.install_ok(self.game, "--uninstall")
        self.assertEqual(self.snapshot(self.game, self.data), before, result.stdout)

    def test_files_in_the_way_are_refused_and_nothing_is_written(self):
        outside = os.path.join(self.work, "outside.txt")
        with open(outside, "w") as f:
            f.write("not the game's\n")

        def foreign_file(path):
            with open(path, "w") as f:
                f.write("#!/bin/sh\necho the player's own\n")
            os.chmod(path, 0o755)

        def folder(path):
            os.mkdir(path)
            foreign_file(os.path.join(path, "keep"))

        cases = [
            ("a program of the player's", "game", "launcher", foreign_file),
            ("a link to a file elsewhere", "game", "splash", lambda p: os.symlink(outside, p)),
            ("a folder", "game", "launcher", folder),
            # The entry's name is made from the game folder's path.
            ("someone else's menu entry", "data", "applications/vantorix-splash-{id}.desktop",
             foreign_file),
        ]
        for n, (label, side, name, make) in enumerate(cases):
            with self.subTest(label):
                game = self.new_game(f"{n} {GAME_NAME}")
                entry_id = hashlib.sha256(game.encode()).hexdigest()[:12]
                path = os.path.join(game if side == "game" else self.data,
                                    name.format(id=entry_id))
                make(path)
                before = tree(self.work)
                result = self.install(game, "--build-dir", e2elib.BUILD_DIR)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(path, result.stderr)
                self.assertEqual(tree(self.work), before)

    def test_bad_game_folders_are_refused(self):
        not_a_game = os.path.join(self.work, "Documents")
        os.mkdir(not_a_game)
        cases = [
            ("missing", os.path.join(self.work, "Games", "Vantorix Platinum"), "no such folder"),
            ("a file", os.path.join(self.game, "vantorix.cfg"), "not a folder"),
            ("not a game folder", not_a_game, "does not look like a Vantorix game folder"),
        ]
        for label, folder, message in cases:
            with self.subTest(label):
                before = tree(self.work)
                result = self.install(folder, "--build-dir", e2elib.BUILD_DIR)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertIn(folder, result.stderr)
                self.assertEqual(tree(self.work), before)

    def test_a_changed_program_is_neither_overwritten_nor_removed(self):
        before = self.snapshot(self.game, self.data)
        self.install_ok(self.game)
        launcher = os.path.join(self.game, "launcher")
        with open(launcher, "wb") as f:
            f.write(b"#!/bin/sh\necho patched by the player\n")
        changed = self.snapshot(self.game, self.data)

        result = self.install(self.game, "--build-dir", e2elib.BUILD_DIR)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(launcher, result.stderr)
        self.assertEqual(self.snapshot(self.game, self.data), changed)

        self.install_ok(self.game, "--uninstall")
        game, data = self.snapshot(self.game, self.data)
        self.assertEqual(data, before[1])
        self.assertEqual(game.pop("launcher"), changed[0]["launcher"])
        self.assertEqual(game, before[0])

    def test_two_game_folders_have_their_own_entries(self):
        before = tree(self.data)
        other = self.new_game("Vantorix")
        self.install_ok(other)
        only_other = tree(self.data)
        self.install_ok(self.game)
        self.assertEqual(len(self.entries()), 4)

        self.install_ok(self.game, "--uninstall")
        self.assertEqual(tree(self.data), only_other)
        # A game folder that is gone can still have its entries removed.
        shutil.rmtree(other)
        self.install_ok(other, "--uninstall")
        self.assertEqual(tree(self.data), before)


class InstalledPrograms(InstallCase):
    """The menu entries started as a desktop starts them, on a real X display."""

    def setUp(self):
        super().setUp()
        self.display = e2elib.Display().start()
        self.addCleanup(self.display.stop)
        self.data = os.path.join(self.work, "xdg data")  # XDG_DATA_HOME, set this time
        self.install_ok(self.game, data=self.data)

    def launch(self, program, title):
        """Starts the program's menu entry with gio; returns the window id and the pid."""
        [entry] = glob.glob(os.path.join(self.data, "applications", f"vantorix-{program}-*"))
        env = self.display.env({"XDG_DATA_HOME": self.data})
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        # The program keeps gio's output streams: a file, not a pipe, so gio's end is seen.
        log_path = os.path.join(self.work, f"{program}.log")
        with open(log_path, "w") as log:
            status = subprocess.run(["gio", "launch", entry], cwd=self.work, env=env,
                                    stdout=log, stderr=subprocess.STDOUT, timeout=30).returncode
        with open(log_path, errors="replace") as log:
            self.assertEqual(status, 0, log.read())
        window = self.display.window(title)
        pid = int(self.display.xdotool("getwindowpid", window))
        # Exec= named the installed program, Path= made the game folder its working folder.
        self.assertEqual(os.readlink(f"/proc/{pid}/exe"), os.path.join(self.game, program))
        self.assertEqual(os.readlink(f"/proc/{pid}/cwd"), self.game)
        self.addCleanup(self.stop, pid)
        return window, pid

    def stop(self, pid):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def test_the_splash_entry_starts_the_splash_program(self):
        self.launch("splash", "Splash1")

    def test_the_launcher_entry_reads_and_writes_the_game_folders_keys(self):
        main, _ = self.launch("launcher", "Vantorix Launcher")
        setup, (x, y, w, h) = self.display.open_setup(main)
        self.assertEqual((w, h), (550, 250))
        shot = self.display.screenshot(os.path.join(self.work, "setup.png"))
        shots = os.environ.get("VANTORIX_SHOT_DIR")
        if shots:
            shot.save(os.path.join(shots, "installed_setup.png"))
        # No error box: the main window and the setup window are all there is. (Each window
        # carries its caption as its role; an error box has none.)
        names = [self.display.text_property(wid, "WM_WINDOW_ROLE") for wid in
                 self.display.xdotool("search", "--onlyvisible", "--class", ".").split()]
        self.assertEqual(sorted(names, key=str), ["Setup", "Vantorix Launcher"])

        # A key re-bound and saved lands in the game folder's binding file: the window had
        # read it (until then it neither re-binds nor saves).
        cfg = os.path.join(self.game, "vantorix.cfg")
        with open(cfg, "rb") as f:
            before = f.read()
        self.display.click(x + PISTOL_CELL[0], y + PISTOL_CELL[1])
        self.display.window("GetKeyForm")
        time.sleep(0.2)
        self.display.key("q")
        self.display.click(x + OK_POINT[0], y + OK_POINT[1])
        deadline = time.time() + 10
        while self.display.visible("Setup") and time.time() < deadline:
            time.sleep(0.05)
        lines = before.split(b"\r\n")
        lines[1] = b'bind Q "use Pistol"'
        with open(cfg, "rb") as f:
            self.assertEqual(f.read(), b"\r\n".join(lines))


if __name__ == "__main__":
    e2elib.main()

# SPDX-License-Identifier: MIT
"""scripts/install.sh onto a copy of the sample game folder whose name has spaces and the
characters menu entries must escape: the programs beside the batch files, menu entries
that pass desktop-file-validate and that a desktop (GLib's gio) starts in the game folder,
files in the way refused, and an uninstall that leaves both folders as they were. Folders
named with a space or a line break at the end, which other tools take for another folder;
folders that cannot be written in; a disk that fills up part way.
Installs from the build under test (--build-dir) rather than building the release preset."""

import configparser
import glob
import hashlib
import os
import re
import shutil
import signal
import subprocess
import tempfile
import unittest

from PIL import Image

import programtest
import testbase
import xdisplay
from program_windows import (KEY_WINDOW, MAIN_WINDOW, SETUP_OK, SETUP_PISTOL_KEY, SETUP_WINDOW,
                             SPLASH_SCREENS, open_setup)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "install.sh")
GAME_NAME = "Vantorix Gold 'n' \"q\" $HOME `x` \\ (1) #;~"
GAME_FILES = sorted(os.listdir(testbase.EXAMPLES_DIR))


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


def entry_string(value):
    """A desktop entry value of type string, its escapes undone."""
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    return re.sub(r"\\(.)", lambda m: escapes[m.group(1)], value)


# Runs a command as root without the right to pass over permission bits, as a player who
# owns their files meets them; None where the tests do not run as root.
UNPRIVILEGED = (["setpriv", "--bounding-set=-dac_override,-dac_read_search", "--inh-caps=-all"]
                if os.geteuid() == 0 else None)


class InstallCase(unittest.TestCase):
    """A home with a data folder that already holds someone else's menu entry, and a
    game folder copied from examples/."""

    def setUp(self):
        testbase.program("launcher")
        testbase.program("splash")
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
        shutil.copytree(testbase.EXAMPLES_DIR, game)
        return game

    def install(self, game, *args, data=None, wrapper=()):
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env["HOME"] = self.home
        if data:
            env["XDG_DATA_HOME"] = data
        return subprocess.run([*wrapper, "bash", SCRIPT, *args, game], env=env,
                              capture_output=True, text=True, timeout=300)

    def install_ok(self, game, *args, data=None):
        if "--uninstall" not in args:
            args = ("--build-dir", testbase.BUILD_DIR, *args)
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
                result = self.install(game, "--build-dir", testbase.BUILD_DIR)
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
                result = self.install(folder, "--build-dir", testbase.BUILD_DIR)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertIn(folder, result.stderr)
                self.assertEqual(tree(self.work), before)

    def test_game_folders_with_names_in_any_case_are_taken(self):
        """A game folder copied from the game's CD holds its files in capitals, one from a
        Windows disk in mixed case: either is a game folder, even with only one of the files.
        Names that only look alike are not the game's."""
        cases = [
            ("capitals", {"vantorix.cfg": "VANTORIX.CFG", "3dfxrun.bat": "3DFXRUN.BAT",
                          "decafrun.bat": "DECAFRUN.BAT"}),
            ("mixed case, one file", {"vantorix.cfg": None, "3dfxrun.bat": None,
                                      "decafrun.bat": "DecafRun.bat"}),
        ]
        for label, names in cases:
            with self.subTest(label):
                game = self.new_game(f"{label} {GAME_NAME}")
                for old, new in names.items():
                    if new:
                        os.rename(os.path.join(game, old), os.path.join(game, new))
                    else:
                        os.remove(os.path.join(game, old))
                before = self.snapshot(game, self.data)
                self.install_ok(game)
                game_after = tree(game)
                self.assertEqual(sorted(game_after),
                                 sorted([*before[0], "launcher", "splash"]))
                for name, entry in before[0].items():
                    self.assertEqual(game_after[name], entry, name)
                self.assertEqual(len(self.entries()), 2)
                self.install_ok(game, "--uninstall")
                self.assertEqual(self.snapshot(game, self.data), before)

        look_alike = os.path.join(self.work, "Games", "look-alike")
        os.makedirs(look_alike)
        for name in ("VANTORIX.CFG.BAK", "3DFXRUN.BA", "xdecafrun.bat"):
            open(os.path.join(look_alike, name), "w").close()
        os.symlink("nowhere", os.path.join(look_alike, "Vantorix.cfg"))
        before = tree(self.work)
        result = self.install(look_alike, "--build-dir", testbase.BUILD_DIR)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("does not look like a Vantorix game folder", result.stderr)
        self.assertEqual(tree(self.work), before)

    def test_a_changed_program_is_neither_overwritten_nor_removed(self):
        before = self.snapshot(self.game, self.data)
        self.install_ok(self.game)
        launcher = os.path.join(self.game, "launcher")
        with open(launcher, "wb") as f:
            f.write(b"#!/bin/sh\necho patched by the player\n")
        changed = self.snapshot(self.game, self.data)

        result = self.install(self.game, "--build-dir", testbase.BUILD_DIR)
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


class ExactFolders(InstallCase):
    """Folders named as other tools cut names short, each beside the folder that the cut
    name would give; and folders that cannot be written in."""

    def folders(self, game_name, data_name):
        """A game folder and a data folder of their own, each beside its name cut at the
        end (a game folder with a launcher of the player's, a data folder with an entry)."""
        row = tempfile.mkdtemp(dir=self.work)
        game = os.path.join(row, game_name)
        data = os.path.join(row, data_name)
        shutil.copytree(testbase.EXAMPLES_DIR, game)
        if game_name.rstrip() != game_name:
            other = os.path.join(row, game_name.rstrip())
            shutil.copytree(testbase.EXAMPLES_DIR, other)
            with open(os.path.join(other, "launcher"), "w") as f:
                f.write("#!/bin/sh\necho the player's own\n")
        if data_name.rstrip() != data_name:
            os.makedirs(os.path.join(row, data_name.rstrip(), "applications"))
            with open(os.path.join(row, data_name.rstrip(), "applications", "a.desktop"), "w") as f:
                f.write("[Desktop Entry]\nType=Application\nName=A\nExec=true\n")
        return row, game, data

    def test_every_file_goes_into_the_folder_given(self):
        cases = [
            ("a game folder whose name ends in spaces", "Vantorix Gold  ", "share"),
            ("a data folder whose name ends in a space", "Vantorix Gold", "share "),
        ]
        for label, game_name, data_name in cases:
            with self.subTest(label):
                row, game, data = self.folders(game_name, data_name)
                before = tree(row)
                self.install_ok(game, data=data)

                after = tree(row)
                changed = sorted(p for p in after if after[p] != before.get(p))
                entry_id = hashlib.sha256(game.encode()).hexdigest()[:12]
                wrote = [os.path.join(game_name, "launcher"), os.path.join(game_name, "splash")]
                wrote += [os.path.join(data_name, "applications", f"vantorix-{p}-{entry_id}.desktop")
                          for p in ("launcher", "splash")]
                wrote += [os.path.join(data_name, "icons", "hicolor", f"{n}x{n}", "apps",
                                       f"vantorix-{entry_id}.png") for n in (32, 256)]
                self.assertTrue(set(wrote) <= set(changed), changed)
                # Nothing else but the folders for these and the manifest.
                for path in set(changed) - set(wrote):
                    self.assertTrue(path == data_name or path.startswith(data_name + os.sep), path)
                    self.assertTrue(after[path] == ("dir",) or path.endswith(".manifest"), path)
                for program in ("launcher", "splash"):
                    with open(testbase.program(program), "rb") as f:
                        built = hashlib.sha256(f.read()).hexdigest()
                    self.assertEqual(after[os.path.join(game_name, program)][1], built)
                for entry in wrote[2:4]:
                    self.assertEqual(entry_string(read_entry(os.path.join(row, entry))["Path"]), game)

                self.install_ok(game, "--uninstall", data=data)
                self.assertEqual(tree(row), before)

    def test_names_that_cannot_be_kept_exact_are_refused(self):
        cases = [
            ("a game folder whose name ends in a line break", "Vantorix Gold\n", "share",
             False, "Rename the folder"),
            ("a link to such a game folder", "Vantorix Gold\n", "share", True,
             "Rename the folder"),
            ("a data folder whose name ends in a line break", "Vantorix Gold", "share\n",
             False, "Set XDG_DATA_HOME to a folder without one"),
        ]
        for label, game_name, data_name, through_link, remedy in cases:
            with self.subTest(label):
                row, game, data = self.folders(game_name, data_name)
                if through_link:
                    os.symlink(game, os.path.join(row, "link"))
                    game = os.path.join(row, "link")
                before = tree(self.work)
                result = self.install(game, "--build-dir", testbase.BUILD_DIR, data=data)
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn("line break", result.stderr)
                self.assertIn(remedy, result.stderr)
                self.assertEqual(tree(self.work), before)

    def test_folders_that_cannot_be_written_in_are_refused_before_anything_is_written(self):
        if UNPRIVILEGED and not shutil.which("setpriv"):
            self.fail("setpriv is missing: it comes with util-linux")
        cases = [
            ("the menu entries' folder", os.path.join(self.data, "applications"), "XDG_DATA_HOME"),
            ("the data folder, where folders are to be made", self.data, "XDG_DATA_HOME"),
            ("the game folder", self.game, "a copy of the game that you own"),
        ]
        for label, folder, remedy in cases:
            with self.subTest(label):
                os.chmod(folder, 0o555)
                try:
                    before = tree(self.work)
                    result = self.install(self.game, "--build-dir", testbase.BUILD_DIR,
                                          wrapper=UNPRIVILEGED or ())
                finally:
                    os.chmod(folder, 0o755)
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(f"{folder}: cannot create files in this folder", result.stderr)
                self.assertIn(remedy, result.stderr)
                self.assertIn("othing was written", result.stderr)
                self.assertNotIn("CMake", result.stderr)
                self.assertEqual(tree(self.work), before)

    def test_a_disk_that_fills_up_part_way_keeps_nothing(self):
        """The data folder on a disk with room for one menu entry (a page): the programs
        and that entry are written before the disk is full, and all of it is taken back."""
        if os.geteuid() != 0 or subprocess.run(["unshare", "-m", "true"]).returncode != 0:
            self.skipTest("needs root and a mount namespace of its own")
        disk = os.path.join(self.work, "small disk")
        os.mkdir(disk)
        before = tree(self.work)
        # The small disk is mounted in a namespace of its own and goes with it: what is left
        # on it is copied out first.
        kept = os.path.join(self.work, "left on the small disk")
        on_small_disk = ["unshare", "-m", "sh", "-c", """
            disk=$1 kept=$2
            shift 2
            mount -t tmpfs -o size=4k tmpfs "$disk" || exit 99
            "$@"
            rc=$?
            mkdir "$kept" && cp -a "$disk/." "$kept" && exit $rc""", "sh", disk, kept]
        result = self.install(self.game, "--build-dir", testbase.BUILD_DIR,
                              data=os.path.join(disk, "share"), wrapper=on_small_disk)
        self.assertNotEqual(result.returncode, 99, result.stderr)
        self.assertEqual(os.listdir(kept), [])
        os.rmdir(kept)
        self.assertNotEqual(result.returncode, 0, result.stdout)
        self.assertIn("No space left on device", result.stderr)
        self.assertIn("Nothing was installed", result.stderr)
        self.assertEqual(tree(self.work), before)


class InstalledPrograms(InstallCase):
    """The menu entries started as a desktop starts them, on a real X display, for a game
    folder whose name ends in a space (beside one whose name does not)."""

    def setUp(self):
        super().setUp()
        # Runs last: the programs the entries started (they detach from gio) end with the test.
        self.addCleanup(testbase.end_processes)
        self.display = xdisplay.Display().start()
        self.addCleanup(self.display.stop)
        self.game = self.new_game(GAME_NAME + " ")
        self.data = os.path.join(self.work, "xdg data ")  # XDG_DATA_HOME, set this time
        self.install_ok(self.game, data=self.data)

    def launch(self, program, name):
        """Starts the program's menu entry with gio; returns the id of its window known by
        `name`, and the pid."""
        [entry] = glob.glob(os.path.join(self.data, "applications", f"vantorix-{program}-*"))
        # The test's own session bus stays: without an address, libdbus in the program would
        # launch a bus of its own, forking from a thread (a deadlock in a sanitizer build).
        env = self.display.env({"XDG_DATA_HOME": self.data})
        # The program keeps gio's output streams: a file, not a pipe, so gio's end is seen.
        log_path = os.path.join(self.work, f"{program}.log")
        with open(log_path, "w") as log:
            status = subprocess.run(["gio", "launch", entry], cwd=self.work, env=env,
                                    stdout=log, stderr=subprocess.STDOUT, timeout=30).returncode
        with open(log_path, errors="replace") as log:
            self.assertEqual(status, 0, log.read())
        window = self.display.window(name)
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
        self.launch("splash", SPLASH_SCREENS[0].name)

    def test_the_launcher_entry_reads_and_writes_the_game_folders_keys(self):
        main, _ = self.launch("launcher", MAIN_WINDOW.name)
        setup, (x, y, w, h) = open_setup(self.display, main)
        self.assertEqual((w, h), SETUP_WINDOW.size)
        shot = self.display.screenshot(os.path.join(self.work, "setup.png"))
        shots = os.environ.get("VANTORIX_SHOT_DIR")
        if shots:
            shot.save(os.path.join(shots, "installed_setup.png"))
        # No error box: the main window and the setup window are all there is.
        names = [name for _, name in self.display.names()]
        self.assertEqual(sorted(names, key=str), sorted([MAIN_WINDOW.name, SETUP_WINDOW.name]))

        # A key re-bound and saved lands in the game folder's binding file: the window had
        # read it (until then it neither re-binds nor saves).
        cfg = os.path.join(self.game, "vantorix.cfg")
        with open(cfg, "rb") as f:
            before = f.read()
        self.display.click(x + SETUP_PISTOL_KEY[0], y + SETUP_PISTOL_KEY[1])
        self.display.wait_focus(self.display.window(KEY_WINDOW.name))
        self.display.key("q")
        self.display.click(x + SETUP_OK.centre[0], y + SETUP_OK.centre[1])
        testbase.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name),
                            message="OK did not close the setup window")
        lines = before.split(b"\r\n")
        lines[1] = b'bind Q "use Pistol"'
        with open(cfg, "rb") as f:
            self.assertEqual(f.read(), b"\r\n".join(lines))


if __name__ == "__main__":
    programtest.main()

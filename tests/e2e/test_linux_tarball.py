# SPDX-License-Identifier: MIT
"""The Linux download (dist/vantorix-frontend-<version>-linux-x86_64.tar.gz, from
scripts/package.sh) on a system without Qt: a minimal Debian root (scripts/linux-test-root.sh,
cached outside the tree) holding only the libraries the tarball leaves to the system, and
fonts. The unpacked programs run inside it (a mount namespace of their own: the root seen
through an overlay that the test throws away, the test's folders, the X server's and the
compositor's sockets bound in) and go through the real-window tests of the system-Qt build:
the launcher's shaped window on Xvfb and on Weston, Setup re-binding a key, Start running
the batch file through a stand-in Wine, the error box in each language read by OCR (Chinese,
Japanese and Korean drawn in the root's own font), the splash program's three screens. Nothing they
load comes from outside the unpacked folder but the libraries of the base list. The
tarball's install.sh installs and uninstalls there, needing nothing but the base system.

The tarball is VANTORIX_LINUX_TARBALL, else the one in dist/ (scripts/package.sh
--linux-only makes it). Needs root (debootstrap, mounts)."""

import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import tarfile
import tempfile
import unittest

import debianroot
import pictures
import programtest
import testbase
import test_install
import test_error_box
import test_launcher
import test_setup
import test_splash
import test_start
import test_wayland
from program_windows import MAIN_WINDOW, open_setup

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def version():
    with open(os.path.join(ROOT, "CMakeLists.txt")) as f:
        return re.search(r"project\(Vantorix VERSION ([0-9.]+)", f.read()).group(1)


TOP = f"vantorix-frontend-{version()}-linux-x86_64"
TARBALL = os.environ.get("VANTORIX_LINUX_TARBALL") or os.path.join(ROOT, "dist", TOP + ".tar.gz")


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=600, **kwargs)


# The Debian release the root is of: the machine's own unless VANTORIX_ROOT_SUITE names
# another (trixie: a newer system than the one the tarball is built on).
SUITE = os.environ.get("VANTORIX_ROOT_SUITE") or subprocess.run(
    ["sh", "-c", ". /etc/os-release && echo $VERSION_CODENAME"], capture_output=True,
    text=True).stdout.strip()
SYSTEM_LIBRARIES = os.path.join(ROOT, "scripts", "linux", "system-libraries.txt")
FLOOR = os.path.join(ROOT, "scripts", "linux", "floor.txt")


def table(path):
    with open(path) as f:
        return [line.split() for line in f if line.strip() and not line.startswith("#")]


class Setting:
    """What every test here shares, made once: the Debian root, the tarball unpacked, and
    the sonames the tarball leaves to the system."""

    root = unpacked = base = driver = needed = None

    @classmethod
    def make(cls):
        if cls.root:
            return
        if os.geteuid() != 0:
            raise AssertionError("the tarball's tests need root: debootstrap and mounts")
        if not os.path.isfile(TARBALL):
            raise AssertionError(f"{TARBALL} is missing: run scripts/package.sh --linux-only")
        made = run(["bash", os.path.join(ROOT, "scripts", "linux-test-root.sh"), SUITE])
        if made.returncode != 0:
            raise AssertionError(f"scripts/linux-test-root.sh failed:\n{made.stderr}")
        cls.root = made.stdout.strip().splitlines()[-1]
        work = tempfile.mkdtemp(prefix="vantorix-tarball-")
        unittest.addModuleCleanup(shutil.rmtree, work, True)
        with tarfile.open(TARBALL) as tar:
            tar.extractall(work)
        cls.unpacked = os.path.join(work, TOP)
        cls.base = base_in_root()
        cls.driver = driver_files()
        cls.needed = set()
        for path in elf_files(cls.unpacked):
            cls.needed |= set(needed(path))


def setUpModule():
    Setting.make()


def in_root_command(scratch, cwd, folders, command):
    return debianroot.command(Setting.root, scratch, cwd, folders, command)


def in_root(path):
    """The host's path of a path inside the root."""
    return os.path.join(Setting.root, path.lstrip("/"))


def soname(path):
    """The soname of a library of the root, by the path a process inside it sees."""
    dynamic = run(["readelf", "-dW", in_root(path)]).stdout
    found = re.search(r"\(SONAME\)\s+Library soname: \[([^\]]+)\]", dynamic)
    return found.group(1) if found else os.path.basename(path)


def needed(path):
    dynamic = run(["readelf", "-dW", path]).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)


def elf_files(folder):
    """The programs and the libraries of an unpacked tarball."""
    files = [os.path.join(folder, p) for p in ("launcher", "splash")]
    return files + [os.path.join(d, n) for d, _, ns in os.walk(os.path.join(folder, "lib"))
                    for n in ns]


LIB_DIRS = ["/usr/lib/x86_64-linux-gnu", "/lib/x86_64-linux-gnu", "/usr/lib", "/lib"]


def resolve(name):
    """A library of the root by soname, as a process inside it names it (its real path)."""
    for d in LIB_DIRS:
        if os.path.exists(in_root(os.path.join(d, name))):
            return "/" + os.path.relpath(os.path.realpath(in_root(os.path.join(d, name))),
                                         Setting.root)
    return None


def base_in_root():
    """The sonames the root has for the tarball: the system's libraries of the table, and
    all that they need in turn there."""
    found = set()
    todo = [row[0] for row in table(SYSTEM_LIBRARIES)]
    while todo:
        name = todo.pop()
        if name in found:
            continue
        found.add(name)
        path = resolve(name)
        if path:
            todo += needed(in_root(path))
    return found


def driver_files():
    """The graphics driver's libraries in the root, as a process inside it names them: the
    EGL and GLX vendor libraries that libglvnd loads, the DRI drivers, and what they need."""
    def real(path):  # inside the root: its links are relative
        return "/" + os.path.relpath(os.path.realpath(in_root(path)), Setting.root)

    todo = [real(p[len(Setting.root):]) for p in
            glob.glob(in_root("/usr/lib/x86_64-linux-gnu/dri/*.so"))
            + glob.glob(in_root("/usr/lib/x86_64-linux-gnu/libGLX_*.so.0"))]
    for vendor in glob.glob(in_root("/usr/share/glvnd/egl_vendor.d/*.json")):
        with open(vendor) as f:
            todo.append(resolve(json.load(f)["ICD"]["library_path"]))
    found = set()
    while todo:
        path = todo.pop()
        if path and path not in found:
            found.add(path)
            todo += [resolve(n) for n in needed(in_root(path))]
    return found


# A stand-in for Wine for a system with no Python: records its start as fake_wine.py does
# (the same fields, as JSON), then keeps running like a game until the test releases it.
FAKE_WINE_SH = r"""#!/bin/sh
starts={starts}
base="$starts/$$"
json() {{ printf '"%s"' "$(printf '%s' "$1" | sed 's/\\/\\\\/g; s/"/\\"/g')"; }}
stat=$(cat /proc/$$/stat)
sid=$(echo "${{stat##*)}}" | cut -d' ' -f6)
{{
  printf '{{"program": %s, "args": [' "$(json "$0")"
  sep=""
  for a in "$@"; do printf '%s%s' "$sep" "$(json "$a")"; sep=", "; done
  printf '], "cwd": %s, "wineprefix": %s, "sid": %s, "stdin": %s, "pid": %s}}' \
    "$(json "$PWD")" "$(if [ -n "${{WINEPREFIX+set}}" ]; then json "$WINEPREFIX"; else echo null; fi)" \
    "$sid" "$(json "$(readlink /proc/$$/fd/0)")" "$$"
}} >"$base.part"
mv "$base.part" "$base.json"
n=0
while [ -d "$starts" ] && [ ! -e "$starts/release" ] && [ $n -lt 600 ]; do
  sleep 0.05
  n=$((n + 1))
done
: >"$base.done" 2>/dev/null || true
"""


class InRoot:
    """Runs the tarball's programs inside the Debian root, in place of the build's. Mixed
    into the real-window tests of the build, it runs them on the tarball."""

    # Where the programs are started from: the unpacked tarball unless a test says otherwise.
    programs_from = None

    def folder(self):
        return self.programs_from or Setting.unpacked

    def program_folders(self):
        """What the programs see of the machine: their folder, the test's folder, the
        display's sockets."""
        folders = [self.folder(), self.workdir, "/tmp/.X11-unix"]
        wayland = getattr(self, "wayland", None)
        if wayland:
            folders.append(wayland.runtime)
        return folders

    def scratch(self):
        path = tempfile.mkdtemp(prefix="vantorix-overlay-")
        self.addCleanup(shutil.rmtree, path, True)
        return path

    def start(self, name, env=None, wrapper=None, stdin=None, ignore_children=False):
        self.state = os.path.join(self.workdir, "state")
        extra = {"PATH": self.bindir + os.pathsep + "/usr/local/bin:/usr/bin:/bin",
                 "WINE": None, "XDG_STATE_HOME": self.state,
                 # The test's session bus is not in the root: a bus that is not there,
                 # which libdbus never tries to launch.
                 "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/vantorix-test-no-bus",
                 **pictures.ENGLISH}
        extra.update(env or {})
        program_env = self.program_env(extra)
        runtime = program_env.get("XDG_RUNTIME_DIR")
        folders = self.program_folders() + ([runtime] if runtime else [])
        command = in_root_command(self.scratch(), self.game, folders,
                                  [os.path.join(self.folder(), name)])
        self.log = os.path.join(self.workdir, f"{name}.log")
        with open(self.log, "wb") as log:
            self.proc = testbase.spawn(
                    command, env=program_env, stdin=stdin, stdout=log, stderr=subprocess.STDOUT,
                    preexec_fn=testbase.children_ignored if ignore_children else None)
        self.addCleanup(self._stop_program, self.proc, self.log)
        return self.proc

    def fake_wine(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(FAKE_WINE_SH.format(starts=self.starts))
        os.chmod(path, 0o755)
        return path

    def loaded_files(self, pid):
        """The files mapped into the process `pid`, as it names them (inside the root)."""
        out = run(["nsenter", "-t", str(pid), "-m", "-r", "cat", f"/proc/{pid}/maps"])
        self.assertEqual(out.returncode, 0, out.stderr)
        files = set()
        for line in out.stdout.splitlines():
            parts = line.split(None, 5)
            if len(parts) == 6 and parts[5].startswith("/"):
                files.add(parts[5])
        return files

    def assert_loads_only_the_folder_and_the_base(self, pid):
        """Every library mapped into `pid` is from the programs' folder or one of the base
        list; and Qt's are from the folder."""
        folder = self.folder()
        files = self.loaded_files(pid)
        libraries = {f for f in files if ".so" in os.path.basename(f)}
        inside = {f for f in libraries if f.startswith(folder + "/")}
        # The graphics driver's libraries come from the system, as libEGL loads them; but
        # none that a file of the tarball needs, which the tarball must hold itself.
        outside = sorted(f for f in libraries - inside if soname(f) not in Setting.base
                         and (f not in Setting.driver or soname(f) in Setting.needed))
        self.assertEqual(outside, [], "loaded from outside the folder and the base list")
        names = {os.path.basename(f) for f in inside}
        self.assertIn("libQt6Core.so.6", names)
        self.assertIn("libQt6Widgets.so.6", names)
        return names


class TarballLauncher(InRoot, test_launcher.LauncherWindow):
    def test_loads_nothing_from_outside_but_the_base(self):
        main = self.launcher()
        open_setup(self.display, main)
        names = self.assert_loads_only_the_folder_and_the_base(self.proc.pid)
        self.assertIn("libqxcb.so", names)


class TarballSetup(InRoot, test_setup.SetupWindow):
    pass


class TarballStart(InRoot, test_start.Start):
    pass


class TarballErrorBox(InRoot, test_error_box.ErrorBox):
    pass


class TarballSplash(InRoot, test_splash.SplashScreens):
    def test_loads_nothing_from_outside_but_the_base(self):
        self.start("splash")
        self.wait_for_screen(test_splash.SCREENS[0])
        self.assert_loads_only_the_folder_and_the_base(self.proc.pid)


class TarballWayland(InRoot, test_wayland.Headless):
    def test_loads_nothing_from_outside_but_the_base(self):
        self.launcher()
        names = self.assert_loads_only_the_folder_and_the_base(self.proc.pid)
        self.assertTrue({"libqwayland-generic.so", "libxdg-shell.so"} <= names, names)
        self.assertNotIn("libqxcb.so", names)


class TarballInstall(InRoot, programtest.ProgramTest):
    """The tarball's install.sh inside the root, onto a game folder whose name menu entries
    must escape: the programs with qt.conf and lib/ beside the batch files, menu entries
    that start them there, an installed launcher that needs nothing of the unpacked folder,
    and an uninstall that leaves both folders as they were."""

    def setUp(self):
        super().setUp()
        self.home = os.path.join(self.workdir, "home")
        self.data = os.path.join(self.home, ".local", "share")
        os.makedirs(os.path.join(self.data, "applications"))
        self.game = os.path.join(self.workdir, "Games", test_install.GAME_NAME)
        shutil.copytree(testbase.EXAMPLES_DIR, self.game)

    def install(self, *args, before=":"):
        """install.sh from the unpacked tarball, run inside the root; `before` is a shell
        command run there first (what it changes in the root is gone afterwards)."""
        env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": self.home, "LC_ALL": "C.UTF-8"}
        command = in_root_command(self.scratch(), self.workdir,
                                  [Setting.unpacked, self.workdir],
                                  ["/bin/sh", "-c", before + ' && exec "$0" "$@"',
                                   os.path.join(Setting.unpacked, "install.sh"), *args])
        proc = testbase.spawn(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)
        self.addCleanup(testbase.end_group, proc)
        out, err = proc.communicate(timeout=300)
        return proc.returncode, out + err

    def test_install_start_and_uninstall(self):
        before = [test_install.tree(self.game), test_install.tree(self.data)]
        status, output = self.install(self.game)
        self.assertEqual(status, 0, output)
        self.assertNotIn("cmake", output.lower())

        # Beside the batch files: the programs and all they need, as in the tarball.
        game = test_install.tree(self.game)
        unpacked = test_install.tree(Setting.unpacked)
        shipped = {p for p in unpacked if p in ("launcher", "splash", "qt.conf", "lib")
                   or p.startswith("lib/")}
        self.assertEqual(set(game) - set(before[0]), shipped)
        for path in shipped:
            self.assertEqual(game[path], unpacked[path], path)

        # Menu entries that start the game folder's launcher in the game folder.
        entries = sorted(glob.glob(os.path.join(self.data, "applications", "vantorix-*")))
        self.assertEqual(len(entries), 2, entries)
        entry = test_install.read_entry(
            [e for e in entries if "vantorix-launcher-" in e][0])
        self.assertEqual(test_install.entry_string(entry["Path"]), self.game)
        if shutil.which("desktop-file-validate"):
            for path in entries:
                check = run(["desktop-file-validate", path])
                self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

        # Started from the game folder without the unpacked folder in sight, the installed
        # launcher shows its window and loads what it needs from the game folder.
        self.programs_from = self.game
        self.start("launcher")
        self.display.window(MAIN_WINDOW.name)
        self.assert_loads_only_the_folder_and_the_base(self.proc.pid)
        self.proc.kill()
        self.proc.wait(timeout=10)

        status, output = self.install("--uninstall", self.game)
        self.assertEqual(status, 0, output)
        self.assertEqual([test_install.tree(self.game), test_install.tree(self.data)], before)

    def test_a_missing_system_library_is_named_with_its_package(self):
        """A system without one of the libraries left to it: the install names the library
        and its package, and writes nothing."""
        before = [test_install.tree(self.game), test_install.tree(self.data)]
        status, output = self.install(
            self.game, before="rm -f /usr/lib/x86_64-linux-gnu/libxkbcommon-x11.so.0*")
        self.assertEqual(status, 1, output)
        self.assertIn("libxkbcommon-x11.so.0 (package Debian/Ubuntu: libxkbcommon-x11-0",
                      output)
        self.assertIn("nothing was written", output)
        self.assertNotIn("libQt6", output, "a bundled library was taken for missing")
        self.assertEqual([test_install.tree(self.game), test_install.tree(self.data)], before)


def floor():
    """prefix (GLIBC, GLIBCXX, CXXABI) -> the newest version the tarball's files may ask for."""
    return {row[0]: tuple(map(int, row[1].split("."))) for row in table(FLOOR)}


def above_floor(path):
    """The symbol versions of the C library and the C++ runtime that the ELF file `path`
    asks for beyond the floor."""
    out = run(["readelf", "-VW", path]).stdout
    needs = out.partition("'.gnu.version_r'")[2]
    limits = floor()
    found = set()
    for prefix, version in re.findall(r"Name: ([A-Z]+)_([0-9][0-9.]*)\b", needs):
        if prefix in limits and tuple(map(int, version.split("."))) > limits[prefix]:
            found.add(f"{prefix}_{version}")
    return found


def floor_text(prefix):
    return ".".join(map(str, floor()[prefix]))


class TarballContents(unittest.TestCase):
    """The tarball as a player unpacks it, and as the package script makes it."""

    every_suite = False  # the same tarball whatever the root

    def test_one_folder_with_the_programs_their_libraries_and_licences(self):
        with tarfile.open(TARBALL) as tar:
            members = tar.getmembers()
        names = [m.name for m in members]
        self.assertEqual({n.split("/")[0] for n in names}, {TOP})
        self.assertEqual(sorted(names), names, "entries not in a fixed order")
        # Fixed times and owners; no links.
        self.assertEqual({(m.mtime, m.uid, m.gid, m.uname, m.gname) for m in members},
                         {(1767225600, 0, 0, "root", "root")})
        self.assertTrue(all(m.isfile() or m.isdir() for m in members))
        folder = Setting.unpacked
        for name in ("launcher", "splash", "install.sh", "qt.conf", "README.txt",
                     "LICENSE.txt", "licenses/PACKAGES.txt",
                     "lib/plugins/platforms/libqxcb.so",
                     "lib/plugins/platforms/libqwayland-generic.so",
                     "lib/plugins/wayland-shell-integration/libxdg-shell.so"):
            self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)

        libs = set(os.listdir(os.path.join(folder, "lib")))
        for soname in ("libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6",
                       "libQt6XcbQpa.so.6", "libQt6WaylandClient.so.6", "libicuuc.so.72",
                       "libdouble-conversion.so.3", "libmd4c.so.0", "libxcb-icccm.so.4",
                       # xcb's extension libraries, which a desktop may lack
                       "libxcb-render.so.0", "libxcb-shape.so.0", "libxcb-randr.so.0"):
            self.assertIn(soname, libs)
        left = {row[0] for row in table(SYSTEM_LIBRARIES)}
        self.assertEqual(libs & left, set(), "libraries left to the system bundled")
        # Of X11's client libraries, the system keeps libX11, libX11-xcb and libxcb alone.
        for soname in ("libX11.so.6", "libX11-xcb.so.1", "libxcb.so.1"):
            self.assertNotIn(soname, libs)
        # What the install reads to check the system.
        for name in ("libraries.txt", "floor.txt"):
            self.assertTrue(os.path.isfile(os.path.join(folder, "system", name)), name)

        for program in ("launcher", "splash"):
            path = os.path.join(folder, program)
            dynamic = run(["readelf", "-dW", path]).stdout
            self.assertIn("(RPATH)              Library rpath: [$ORIGIN/lib]", dynamic)
            self.assertNotIn("RUNPATH", dynamic)
            sections = run(["readelf", "-SW", path]).stdout
            self.assertNotIn(".symtab", sections, f"{program} is not stripped")

        with open(os.path.join(folder, "README.txt")) as f:
            readme = f.read()
        self.assertIn(f"GNU C library {floor_text('GLIBC')} or newer", readme)
        self.assertIn(f"GLIBCXX_{floor_text('GLIBCXX')}", readme)
        self.assertIn("./install.sh", readme)
        # The system's libraries by package, for each family of distributions.
        self.assertRegex(readme, r"Debian, Ubuntu, Mint: [^:]*libxkbcommon-x11-0")
        self.assertRegex(readme, r"Fedora: [^:]*libxkbcommon-x11")
        self.assertRegex(readme, r"Arch, SteamOS: [^:]*gcc-libs")
        # A licence text for each Debian package that a bundled file comes from.
        with open(os.path.join(folder, "licenses", "PACKAGES.txt")) as f:
            packages = [line.split()[0] for line in f if " (source package " in line]
        self.assertIn("libqt6core6", packages)
        for package in packages:
            self.assertTrue(os.path.isfile(os.path.join(folder, "licenses", package + ".txt")))

    def test_every_library_needed_is_bundled_or_in_the_base_list(self):
        folder = Setting.unpacked
        bundled = set(os.listdir(os.path.join(folder, "lib")))
        missing = {}
        for path in elf_files(folder):
            for name in needed(path):
                if name not in bundled and name not in Setting.base:
                    missing.setdefault(name, []).append(os.path.relpath(path, folder))
        self.assertEqual(missing, {})

    def test_no_file_asks_for_more_than_the_floor(self):
        """Every program and library asks for no newer C library or C++ runtime than the
        oldest systems the tarball is for (Ubuntu 22.04: GNU C library 2.35, GCC 12)."""
        found = {os.path.relpath(p, Setting.unpacked): above_floor(p)
                 for p in elf_files(Setting.unpacked)}
        self.assertEqual({p: v for p, v in found.items() if v}, {})

    def test_a_file_above_the_floor_is_caught(self):
        """A program that calls arc4random (GNU C library 2.36) is caught by this test's
        check and refused by the package script."""
        work = tempfile.mkdtemp(prefix="vantorix-floor-")
        self.addCleanup(shutil.rmtree, work, True)
        source, program = os.path.join(work, "newer.c"), os.path.join(work, "newer")
        with open(source, "w") as f:
            f.write("#include <stdlib.h>\nint main(void) { return (int)(arc4random() & 1); }\n")
        built = run(["cc", "-o", program, source])
        self.assertEqual(built.returncode, 0, built.stderr)
        self.assertEqual(above_floor(program), {"GLIBC_2.36"})
        refused = run(["/usr/bin/python3", os.path.join(ROOT, "scripts", "linux", "bundle.py"),
                       "--check-floor", program])
        self.assertNotEqual(refused.returncode, 0)
        self.assertIn(f"{program} needs GLIBC_2.36", refused.stderr)

    def test_packing_again_gives_the_same_bytes(self):
        """Packed again from the same build, with another umask, time zone and work folder,
        the tarball is the same, byte for byte."""
        build = os.environ.get("VANTORIX_LINUX_BUILD_DIR")
        if not build:
            self.fail("set VANTORIX_LINUX_BUILD_DIR to the tree the tarball was packed from "
                      "(build/linux-tarball)")
        out = tempfile.mkdtemp(prefix="vantorix-repack-")
        self.addCleanup(shutil.rmtree, out, True)
        again = os.path.join(out, "again.tar.gz")
        env = dict(os.environ, TZ="Pacific/Kiritimati", TMPDIR=out)
        proc = testbase.spawn(
            ["sh", "-c", 'umask 077 && exec bash "$@"', "sh",
             os.path.join(ROOT, "scripts", "package.sh"), "--linux-only", "--linux-build-dir",
             build, "--linux-output", again], env=env, stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT, text=True)
        self.addCleanup(testbase.end_group, proc)
        output = proc.communicate(timeout=600)[0]
        self.assertEqual(proc.returncode, 0, output)

        def digest(path):
            with open(path, "rb") as f:
                return hashlib.sha256(f.read()).hexdigest()

        self.assertEqual(digest(again), digest(TARBALL))


class TarballBelowTheFloor(unittest.TestCase):
    """On a system older than the floor (Debian 11, GNU C library 2.31, with the system's
    libraries the tarball needs), the tarball's
    install.sh stops before it writes anything and says what the system has and needs; the
    programs themselves fail with the loader's lines that README.txt explains."""

    every_suite = False

    def setUp(self):
        self.addCleanup(testbase.end_processes)
        made = run(["bash", os.path.join(ROOT, "scripts", "linux-test-root.sh"), "bullseye"])
        if made.returncode != 0:
            raise AssertionError(f"scripts/linux-test-root.sh bullseye failed:\n{made.stderr}")
        self.root = made.stdout.strip().splitlines()[-1]
        self.work = tempfile.mkdtemp(prefix="vantorix-floor-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.game = os.path.join(self.work, "game")
        shutil.copytree(testbase.EXAMPLES_DIR, self.game)
        self.home = os.path.join(self.work, "home")
        os.mkdir(self.home)

    def in_root(self, *argv):
        scratch = os.path.join(self.work, f"overlay{len(os.listdir(self.work))}")
        os.mkdir(scratch)
        command = debianroot.command(self.root, scratch, self.game,
                                     [Setting.unpacked, self.work], list(argv))
        proc = testbase.spawn(command, env={"PATH": "/usr/bin:/bin", "HOME": self.home},
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.addCleanup(testbase.end_group, proc)
        output = proc.communicate(timeout=120)[0]
        return proc.returncode, output

    def test_install_refuses_and_says_why(self):
        before = [test_install.tree(self.game), test_install.tree(self.home)]
        status, output = self.in_root(os.path.join(Setting.unpacked, "install.sh"), self.game)
        self.assertEqual(status, 1, output)
        self.assertIn("GNU C library is version 2.31", output)
        self.assertIn(f"need {floor_text('GLIBC')} or newer", output)
        self.assertIn("Nothing was written", output)
        self.assertEqual([test_install.tree(self.game), test_install.tree(self.home)], before)

        # Started by hand, the launcher gets no further than the loader.
        status, output = self.in_root(os.path.join(Setting.unpacked, "launcher"))
        self.assertNotEqual(status, 0)
        self.assertRegex(output, r"version `GLIBC_2\.3[2-9]' not found")
        with open(os.path.join(Setting.unpacked, "README.txt")) as f:
            self.assertIn("version `GLIBC_2.34' not found", f.read())


def load_tests(loader, tests, pattern):
    """In a root of another release than the machine's, the real-window tests alone: the
    tarball's contents and the floor do not depend on the root."""
    machine = subprocess.run(["sh", "-c", ". /etc/os-release && echo $VERSION_CODENAME"],
                             capture_output=True, text=True).stdout.strip()
    if SUITE == machine:
        return tests
    suite = unittest.TestSuite()
    for group in tests:
        for test in group:
            if getattr(test, "every_suite", True):
                suite.addTest(test)
    return suite


if __name__ == "__main__":
    programtest.main()

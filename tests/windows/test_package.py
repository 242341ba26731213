# SPDX-License-Identifier: MIT
"""The Windows package and its programs: one GUI .exe each that needs only the system's
DLLs and carries its icon and version information, packed in a zip that comes out the same,
byte for byte, however often it is made."""

import os
import shutil
import struct
import subprocess
import tempfile
import time
import unittest
import zipfile

import winelib  # first: it puts the Linux tests' helpers within reach
from program_windows import LAUNCHER_TITLE, SPLASH_TITLE, VERSION  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ICON = os.path.join(ROOT, "assets", "icon256.png")
# DLLs every Windows has; a program that needs any other would not start from the zip.
SYSTEM_DLLS = {
    "advapi32.dll", "comdlg32.dll", "d2d1.dll", "d3d11.dll", "d3d9.dll", "dwmapi.dll",
    "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll",
    "netapi32.dll", "ole32.dll", "oleaut32.dll", "setupapi.dll", "shcore.dll",
    "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll",
    "winmm.dll", "ws2_32.dll", "wtsapi32.dll", "authz.dll", "mpr.dll", "uiautomationcore.dll",
    "dbghelp.dll", "bcrypt.dll", "ntdll.dll", "crypt32.dll", "secur32.dll",
    "rstrtmgr.dll",  # the Restart Manager, in every Windows since Vista
}


def utf16(text):
    return text.encode("utf-16-le")


class Programs(unittest.TestCase):
    def exe(self, name):
        return winelib.program(name)

    def test_each_program_is_one_gui_exe_needing_only_system_dlls(self):
        for name in ("launcher", "splash"):
            with self.subTest(name):
                with open(self.exe(name), "rb") as f:
                    data = f.read()
                pe = struct.unpack_from("<I", data, 0x3C)[0]
                self.assertEqual(data[pe:pe + 4], b"PE\0\0")
                machine = struct.unpack_from("<H", data, pe + 4)[0]
                self.assertEqual(machine, 0x8664, "not a 64-bit program")
                # Optional header: Subsystem at offset 68; 2 is the GUI, 3 a console.
                subsystem = struct.unpack_from("<H", data, pe + 24 + 68)[0]
                self.assertEqual(subsystem, 2, "a console window would open beside it")
                dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", self.exe(name)],
                                      capture_output=True, text=True, check=True).stdout
                dlls = {line.split("DLL Name:")[1].strip().lower()
                        for line in dump.splitlines() if "DLL Name:" in line}
                self.assertTrue(dlls)
                # api-ms-win-*: the API sets every Windows since 8 resolves by itself.
                foreign = {d for d in dlls - SYSTEM_DLLS if not d.startswith("api-ms-win-")}
                self.assertEqual(foreign, set(), "needs DLLs a player lacks")
                # Stripped: no symbol table.
                self.assertNotIn(".debug_info", dump)
                symbols = struct.unpack_from("<I", data, pe + 12)[0]
                self.assertEqual(symbols, 0, "the program is not stripped")

    def test_each_program_carries_its_icon_and_version(self):
        with open(ICON, "rb") as f:
            icon = f.read()
        # The description is the program's title.
        for name, description in (("launcher", LAUNCHER_TITLE), ("splash", SPLASH_TITLE)):
            with self.subTest(name):
                with open(self.exe(name), "rb") as f:
                    data = f.read()
                self.assertIn(icon, data, "the 256 px icon is not in the program")
                for key, value in (("ProductName", "Vantorix : The Sel'var Threat"),
                                   ("ProductVersion", VERSION), ("FileVersion", VERSION),
                                   ("FileDescription", description),
                                   ("OriginalFilename", name + ".exe")):
                    self.assertIn(utf16(key), data)
                    at = data.index(utf16(key))
                    self.assertIn(utf16(value), data[at:at + 200], f"{key} is not {value}")
                self.assertIn(utf16("MIT License"), data)


class Package(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="vantorix-package-")
        self.addCleanup(shutil.rmtree, self.dir, True)

    def package(self, name):
        out = os.path.join(self.dir, name)
        subprocess.run(["bash", os.path.join(ROOT, "scripts", "package.sh"), "--windows-only",
                        "--build-dir", winelib.BUILD_DIR, "--output", out], check=True,
                       capture_output=True)
        with open(out, "rb") as f:
            return f.read()

    def test_the_zip_holds_the_programs_licence_and_read_me_and_comes_out_the_same(self):
        winelib.program("launcher")  # skips when not built
        first = self.package("first.zip")
        # New modification times on everything that goes in change nothing.
        later = time.time() + 3600
        for path in (winelib.program("launcher"), winelib.program("splash"),
                     os.path.join(ROOT, "LICENSE")):
            os.utime(path, (later, later))
        second = self.package("second.zip")
        self.assertEqual(first, second, "the same source gave another zip")

        with zipfile.ZipFile(os.path.join(self.dir, "first.zip")) as z:
            self.assertEqual(z.namelist(),
                             ["launcher.exe", "splash.exe", "LICENSE.txt", "README.txt"])
            self.assertIsNone(z.testzip())
            with open(winelib.program("launcher"), "rb") as f:
                self.assertEqual(z.read("launcher.exe"), f.read())
            readme = z.read("README.txt").decode()
            self.assertIn("3dfxrun.bat", readme)
            self.assertIn(VERSION, readme)
            self.assertNotIn("\n", readme.replace("\r\n", ""), "read-me lines end in CR LF")
            self.assertIn("MIT License", z.read("LICENSE.txt").decode())


if __name__ == "__main__":
    winelib.main()

# SPDX-License-Identifier: MIT
"""A full disk on a real X display: the game folder lies on a small tmpfs that is full. OK in
the setup window shows the error box, which says the disk is full; the window stays with the
new key and the binding file is as it was. Once there is room, the same OK saves.

The tmpfs is mounted in a private mount namespace of this test's own (root only)."""

import ctypes
import os
import shutil
import subprocess
import unittest

import messages
import pictures
import programtest
import testbase
from program_windows import (ERROR_BOX, KEY_WINDOW, MAIN_WINDOW, SETUP_OK, SETUP_PISTOL_KEY,
                             SETUP_WINDOW, open_setup)

CLONE_NEWNS = 0x00020000


def enter_private_mount_namespace():
    """Moves this process into a mount namespace of its own, whose mounts reach no one else;
    skips the tests where that is not allowed."""
    if os.geteuid() != 0:
        raise unittest.SkipTest("a mount namespace needs root")
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(CLONE_NEWNS) != 0:
        raise unittest.SkipTest(f"no mount namespace: {os.strerror(ctypes.get_errno())}")
    subprocess.run(["mount", "--make-rprivate", "/"], check=True)


class DiskFull(programtest.ProgramTest):
    @classmethod
    def setUpClass(cls):
        enter_private_mount_namespace()

    def setUp(self):
        super().setUp()
        disk = os.path.join(self.workdir, "disk")
        os.mkdir(disk)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", disk], check=True)
        self.addCleanup(subprocess.run, ["umount", "-l", disk])
        self.game = shutil.copytree(self.game, os.path.join(disk, "game"))
        self.filler = os.path.join(disk, "filler")

    def fill_disk(self):
        """Fills the tmpfs to the last byte."""
        chunk = b"f" * 4096
        with open(self.filler, "wb", buffering=0) as f:
            try:
                while True:
                    f.write(chunk)
            except OSError as e:
                self.assertEqual(e.errno, 28)  # ENOSPC

    def cfg(self):
        with open(os.path.join(self.game, "vantorix.cfg"), "rb") as f:
            return f.read()

    def test_ok_on_a_full_disk_says_so_and_loses_nothing(self):
        before = self.cfg()
        self.start("launcher")
        setup, (x, y, _, _) = open_setup(self.display, self.display.window(MAIN_WINDOW.name))
        self.display.click(x + SETUP_PISTOL_KEY[0], y + SETUP_PISTOL_KEY[1])
        self.display.wait_focus(self.display.window(KEY_WINDOW.name))
        self.display.key("q")
        self.wait_until(lambda: not self.display.visible(KEY_WINDOW.name),
                        message="the key capture dialog did not close")

        self.fill_disk()
        self.display.click(x + SETUP_OK.centre[0], y + SETUP_OK.centre[1])
        box = self.display.window(ERROR_BOX.name)
        text = pictures.read_text(self.display.steady_shot(
            box, os.path.join(self.workdir, "disk-full.png")))
        # What the player must read: the file, the cause, and that nothing was changed.
        messages.assert_read(self, text, messages.text("saveDiskFull", "vantorix.cfg"))
        # Nothing lost: the file as it was, nothing left beside it, the window still open.
        self.assertEqual(self.cfg(), before)
        self.assertEqual(sorted(os.listdir(self.game)), sorted(os.listdir(testbase.EXAMPLES_DIR)))
        self.assertTrue(self.display.visible(SETUP_WINDOW.name))

        # With room again, the same OK saves the new key.
        bx, by, bw, bh = self.display.geometry(box)
        self.display.move_pointer(bx + bw // 2, by + bh // 2)
        self.display.key("Return")
        self.wait_until(lambda: not self.display.visible(ERROR_BOX.name),
                        message="the error box did not close")
        os.remove(self.filler)
        self.display.click(x + SETUP_OK.centre[0], y + SETUP_OK.centre[1])
        self.wait_until(lambda: not self.display.visible(SETUP_WINDOW.name),
                        message="the setup window did not close on OK")
        lines = before.split(b"\r\n")
        lines[1] = b'bind Q "use Pistol"'
        self.assertEqual(self.cfg(), b"\r\n".join(lines))
        self.assertIsNone(self.proc.poll())


if __name__ == "__main__":
    programtest.main()

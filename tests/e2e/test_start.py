# SPDX-License-Identifier: MIT
"""Start on a real X display, with a fake Wine: the launcher runs the chosen batch file with
Wine's cmd in the game folder and exits, and the game keeps running; with no Wine the error
box shows and the launcher stays."""

import os
import time

import e2elib

# Client points of the main window's controls.
GO = (312 + 24, 144 + 15)
CHOICE_REGULAR = (232 + 10, 152 + 9)
LAUNCHER = "Vantorix Launcher"
ERROR_BOX = "Vantorix : The Sel'var Threat Launcher"


class Start(e2elib.ProgramTest):
    def setUp(self):
        super().setUp()
        self.prefix = os.path.join(self.workdir, "wine prefix")

    def launcher(self, env=None):
        # The launcher reads from a pipe, as from a terminal: the game must not inherit it.
        read_end, write_end = os.pipe()
        self.addCleanup(os.close, write_end)
        self.start("launcher", env={"WINEPREFIX": self.prefix, **(env or {})}, stdin=read_end)
        os.close(read_end)
        wid = self.display.window(LAUNCHER)
        time.sleep(0.3)
        self.origin = self.display.geometry(wid)[:2]

    def click(self, point):
        self.display.click(self.origin[0] + point[0], self.origin[1] + point[1])

    def assert_game_started(self, batch, program):
        """The launcher exited 0 after one start of `program` as `<program> cmd /c <batch>`
        in the game folder, with the launcher's environment, apart from the launcher, and the
        game was still running after the launcher had gone."""
        self.assertEqual(self.wait_exit(), 0)
        self.wait_until(self.started, message="Wine was not started")
        time.sleep(0.3)  # a second start would show by now
        records = self.started()
        self.assertEqual(len(records), 1, records)
        game = records[0]
        self.assertEqual(game["program"], program)
        self.assertEqual(game["args"], ["cmd", "/c", batch])
        self.assertEqual(os.path.realpath(game["cwd"]), os.path.realpath(self.game))
        self.assertEqual(game["wineprefix"], self.prefix)
        # A session of its own (the launcher shared this test's), no input from a terminal.
        self.assertNotEqual(game["sid"], os.getsid(0))
        self.assertEqual(game["stdin"], "/dev/null")
        self.release_games()
        self.wait_until(lambda: self.game_was_running_when_released(game),
                        message="the game did not outlive the launcher")

    def test_start_in_3dfx_mode_runs_3dfxrun_with_wine_and_exits(self):
        self.launcher()
        self.click(GO)
        self.assert_game_started("3dfxrun.bat", os.path.join(self.bindir, "wine"))

    def test_start_in_others_mode_runs_decafrun_with_wine_and_exits(self):
        self.launcher()
        self.click(CHOICE_REGULAR)
        self.click(GO)
        self.assert_game_started("decafrun.bat", os.path.join(self.bindir, "wine"))

    def test_wine_variable_names_the_program(self):
        # Another name, elsewhere; the fake wine on PATH is there too and must not be used.
        chosen = self.fake_wine(os.path.join(self.workdir, "opt", "bin", "wine-devel"))
        self.launcher(env={"WINE": chosen})
        self.click(GO)
        self.assert_game_started("3dfxrun.bat", chosen)

    def test_without_wine_the_error_box_shows_and_the_launcher_stays(self):
        # PATH holds no wine (the machine's /usr/bin is left out); WINE is not set.
        os.remove(os.path.join(self.bindir, "wine"))
        self.launcher(env={"PATH": self.bindir})
        self.click(GO)
        box = self.display.window(ERROR_BOX)
        self.display.screenshot(os.path.join(self.workdir, "no-wine.png"))
        self.assertIsNone(self.proc.poll())
        self.assertTrue(self.display.visible(LAUNCHER))
        # OK ends the box; the launcher is still there, nothing was started.
        bx, by, bw, bh = self.display.geometry(box)
        self.display.xdotool("mousemove", "--sync", bx + bw // 2, by + bh // 2)
        self.display.key("Return")
        self.wait_until(lambda: not self.display.visible(ERROR_BOX),
                        message="the error box did not close")
        time.sleep(0.3)
        self.assertIsNone(self.proc.poll())
        self.assertTrue(self.display.visible(LAUNCHER))
        self.assertEqual(self.started(), [])


if __name__ == "__main__":
    e2elib.main()

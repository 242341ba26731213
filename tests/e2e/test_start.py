# SPDX-License-Identifier: MIT
"""Start on a real X display, with a fake Wine: the launcher runs the chosen batch file with
Wine's cmd in the game folder, watches it for the grace time and exits, and the game keeps
running; with no Wine, or a Wine that fails at once, the error box shows and the launcher
stays."""

import os
import time

import messages
import pictures
import programtest
import testbase
from program_windows import ERROR_BOX, MAIN_GO, MAIN_REGULAR_BUTTON, MAIN_WINDOW
# The launcher's grace time for Wine, in seconds (BatchFile::graceTimeMs).
GRACE = 3.0

# A Wine that fails at once, as with WINEPREFIX naming a file: it notes each start, prints a
# line naming it on its error output, and ends with a failure status.
FAILING_WINE = """#!/bin/sh
n=$(($(ls {starts} | wc -l) + 1))
touch {starts}/failed-$n
echo "wine: starting"
echo "wine: start $n: cannot use the prefix" >&2
exit 1
"""


class Start(programtest.ProgramTest):
    def setUp(self):
        super().setUp()
        self.prefix = os.path.join(self.workdir, "wine prefix")

    def launcher(self, env=None, ignore_children=False):
        # The launcher reads from a pipe, as from a terminal: the game must not inherit it.
        read_end, write_end = os.pipe()
        self.addCleanup(os.close, write_end)
        self.start("launcher", env={"WINEPREFIX": self.prefix, **(env or {})}, stdin=read_end,
                   ignore_children=ignore_children)
        os.close(read_end)
        wid = self.display.window(MAIN_WINDOW.name)
        self.origin = self.display.settled_geometry(wid)[:2]

    def click(self, point):
        self.display.click(self.origin[0] + point[0], self.origin[1] + point[1])

    def point_at(self, point):
        self.display.move_pointer(self.origin[0] + point[0], self.origin[1] + point[1])

    def assert_game_started(self, batch, program):
        """The launcher exited 0 after one start of `program` as `<program> cmd /c <batch>`
        in the game folder, with the launcher's environment, apart from the launcher, and the
        game was still running after the launcher had gone."""
        self.assertEqual(self.wait_exit(), 0)
        self.wait_until(self.started, message="Wine was not started")
        testbase.pause(0.3)  # a second start would show by now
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
        self.click(MAIN_GO.centre)
        self.assert_game_started("3dfxrun.bat", os.path.join(self.bindir, "wine"))

    def test_start_in_others_mode_runs_decafrun_with_wine_and_exits(self):
        self.launcher()
        self.click(MAIN_REGULAR_BUTTON)
        self.click(MAIN_GO.centre)
        self.assert_game_started("decafrun.bat", os.path.join(self.bindir, "wine"))

    def test_wine_variable_names_the_program(self):
        # Another name, elsewhere; the fake wine on PATH is there too and must not be used.
        chosen = self.fake_wine(os.path.join(self.workdir, "opt", "bin", "wine-devel"))
        self.launcher(env={"WINE": chosen})
        self.click(MAIN_GO.centre)
        self.assert_game_started("3dfxrun.bat", chosen)

    def close_box(self, box):
        """Presses Return on the error box; the launcher is still there afterwards."""
        self.dismiss_box(box, ERROR_BOX.name)
        testbase.pause(0.3)  # a launcher that ends with its box would be gone by now
        self.assertIsNone(self.proc.poll())
        self.assertTrue(self.display.visible(MAIN_WINDOW.name))

    def test_start_watches_wine_for_the_grace_time_and_ignores_more_clicks(self):
        # The game keeps running: the launcher closes once the grace time is over, and a
        # second click meanwhile starts nothing.
        self.launcher()
        self.point_at(MAIN_GO.centre)
        clicked = time.monotonic()
        self.display.input("click", 1)
        # A person's second click, a moment later, well within the grace time.
        testbase.pause(0.5)
        self.display.input("click", 1)
        self.assertEqual(self.wait_exit(), 0)
        exited = time.monotonic() - clicked
        self.assertGreaterEqual(exited, GRACE - 0.2)
        self.assertLess(exited, GRACE + 3)
        self.assert_game_started("3dfxrun.bat", os.path.join(self.bindir, "wine"))

    def test_wine_that_ends_well_at_once_closes_the_launcher_at_once(self):
        with open(os.path.join(self.bindir, "wine"), "w") as f:
            f.write("#!/bin/sh\ntouch " + os.path.join(self.starts, "ran") + "\nexit 0\n")
        self.launcher()
        self.point_at(MAIN_GO.centre)
        clicked = time.monotonic()
        self.display.xdotool("click", 1)
        self.assertEqual(self.wait_exit(), 0)
        self.assertLess(time.monotonic() - clicked, GRACE / 2)
        self.assertTrue(os.path.exists(os.path.join(self.starts, "ran")))

    def wine_fails_at_once(self, ignore_children=False):
        """Two starts with a Wine that fails at once: each is reported with what that start
        printed, and the launcher stays."""
        with open(os.path.join(self.bindir, "wine"), "w") as f:
            f.write(FAILING_WINE.format(starts=self.starts))
        self.launcher(ignore_children=ignore_children)
        for start in (1, 2):
            self.click(MAIN_GO.centre)
            box = self.display.window(ERROR_BOX.name, timeout=GRACE + 5)
            text = pictures.read_text(self.display.steady_shot(
                box, os.path.join(self.workdir, f"wine-failed-{start}.png")))
            log = os.path.join(self.state, "vantorix-frontend", "wine.log")
            messages.assert_read(self, text, messages.text(
                "wineEnded", "3dfxrun.bat", 1, 0, "", log,
                "wine: starting", f"wine: start {start}: cannot use the prefix"))
            # Wine's lines of this start, not of the one before.
            self.assertIn(f"start {start}:", text)
            # The log has all that this start printed, and nothing of the one before.
            self.assertEqual(self.wine_log(),
                             f"wine: starting\nwine: start {start}: cannot use the prefix\n")
            self.close_box(box)
            self.assertIsNone(self.proc.poll(), "the launcher ended")
        self.assertEqual(sorted(os.listdir(self.starts)), ["failed-1", "failed-2"])

    def test_wine_that_fails_at_once_is_reported_and_the_launcher_stays(self):
        self.wine_fails_at_once()

    def test_the_same_when_the_launchers_parent_ignores_its_children(self):
        # Some launchers and scripts leave SIGCHLD ignored, and their children inherit it:
        # the system would then reap Wine before the launcher could see how it ended.
        self.wine_fails_at_once(ignore_children=True)

    def test_without_wine_the_error_box_shows_and_the_launcher_stays(self):
        # PATH holds no wine (the machine's /usr/bin is left out); WINE is not set.
        os.remove(os.path.join(self.bindir, "wine"))
        self.launcher(env={"PATH": self.bindir})
        self.click(MAIN_GO.centre)
        box = self.display.window(ERROR_BOX.name)
        self.display.screenshot(os.path.join(self.workdir, "no-wine.png"))
        self.assertIsNone(self.proc.poll())
        self.assertTrue(self.display.visible(MAIN_WINDOW.name))
        # OK ends the box; the launcher is still there, nothing was started.
        self.close_box(box)
        self.assertEqual(self.started(), [])


if __name__ == "__main__":
    programtest.main()

# SPDX-License-Identifier: MIT
"""The real-window tests that place, move or stack windows (those marked with
xdisplay.places_windows), run under one window manager of xdisplay.WINDOW_MANAGERS or one
Wayland compositor of westonlib.COMPOSITORS, named as the first argument: each test as it is, on a
display where that window manager owns the screen, or in that compositor. Their other runs,
on a bare X server and under Weston, stay in their own scripts."""

import importlib
import sys
import unittest

import programtest
import westonlib
import xdisplay

# The scripts whose marked tests run here: under X11 window managers, and under Wayland
# compositors.
SCRIPTS = ("test_launcher", "test_setup", "test_scale")
WAYLAND_SCRIPTS = ("test_wayland", "test_wayland_modal", "test_error_box")
# Each name, with the scripts it runs and the class attribute of the tests that it sets.
UNDER = {**{name: (SCRIPTS, "window_manager") for name in xdisplay.WINDOW_MANAGERS},
         **{name: (WAYLAND_SCRIPTS, "compositor") for name in westonlib.COMPOSITORS
            if name != "weston"}}


def suite(window_manager):
    scripts, attribute = UNDER[window_manager]
    tests = unittest.TestSuite()
    for script in scripts:
        module = importlib.import_module(script)
        for name, case in sorted(vars(module).items()):
            if not (isinstance(case, type) and issubclass(case, programtest.ProgramTest)
                    and case.__module__ == script):
                continue
            marked = [test for test in unittest.defaultTestLoader.getTestCaseNames(case)
                      if getattr(getattr(case, test), "places_windows", False)]
            if marked:
                under = type(f"{name}_{window_manager}", (case,),
                             {attribute: window_manager, "__module__": script})
                tests.addTests(under(test) for test in marked)
    return tests


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in UNDER:
        sys.exit(f"usage: window_managers.py {'|'.join(UNDER)}")
    tests = suite(sys.argv[1])
    if not tests.countTestCases():
        sys.exit("no test is marked as placing windows")
    result = unittest.TextTestRunner(verbosity=2).run(tests)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: MIT
"""The real-window tests that place, move or stack windows (those marked with
e2elib.places_windows), run under one window manager of e2elib.WINDOW_MANAGERS, named as the
first argument: each test as it is, on a display where that window manager owns the screen.
Their other runs, on a bare X server, stay in their own scripts."""

import importlib
import sys
import unittest

import e2elib

# The scripts whose marked tests run here.
SCRIPTS = ("test_launcher", "test_setup", "test_scale")


def suite(window_manager):
    tests = unittest.TestSuite()
    for script in SCRIPTS:
        module = importlib.import_module(script)
        for name, case in sorted(vars(module).items()):
            if not (isinstance(case, type) and issubclass(case, e2elib.ProgramTest)
                    and case.__module__ == script):
                continue
            marked = [test for test in unittest.defaultTestLoader.getTestCaseNames(case)
                      if getattr(getattr(case, test), "places_windows", False)]
            if marked:
                under = type(f"{name}_{window_manager}", (case,),
                             {"window_manager": window_manager, "__module__": script})
                tests.addTests(under(test) for test in marked)
    return tests


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in e2elib.WINDOW_MANAGERS:
        sys.exit(f"usage: window_managers.py {'|'.join(e2elib.WINDOW_MANAGERS)}")
    tests = suite(sys.argv[1])
    if not tests.countTestCases():
        sys.exit("no test is marked as placing windows")
    result = unittest.TextTestRunner(verbosity=2).run(tests)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()

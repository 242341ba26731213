# SPDX-License-Identifier: MIT
"""The error box's messages as the programs show them, for the tests that read a box on the
screen: the text comes from the same message function with the same arguments, in the same
language (tests/messagetext.cpp, built beside the programs), and what the OCR read is held to
it. No test types a message's words again."""

import os
import subprocess
import sys

import pictures
import testbase
import wine

# The share of a message's characters the OCR must find in order (pictures.share_read). In
# English on a clear screen the OCR misses the odd character of a long folder name and reads a
# box's edge as a bar; a message of another case or language shares its file names and little
# else and stays below half.
ENGLISH_SHARE = 0.9


def _tool():
    """How to run the message tool of the build: the Linux program, or the Windows one in Wine
    (the build of the tests that run, VANTORIX_BUILD_DIR)."""
    linux = os.path.join(testbase.BUILD_DIR, "tests", "messagetext")
    if os.path.exists(linux):
        return [linux]
    windows = os.path.join(testbase.BUILD_DIR, "messagetext.exe")
    if os.path.exists(windows):
        return ["wine", windows]
    raise AssertionError(f"the message tool is not built in {testbase.BUILD_DIR}")


def text(function, *args, language=""):
    """core::Messages::<function>(args) as the programs show it, in the translation `language`
    ("de", "zh_TW"; English when empty). Lists are the last arguments, one item each."""
    command = [*_tool(), *(["--language", language] if language else []), function,
               *map(str, args)]
    env = testbase.with_extra(dict(os.environ), wine.WINE_QUIET)
    out = subprocess.run(command, capture_output=True, env=env, timeout=testbase.patience(120))
    if out.returncode != 0:
        raise AssertionError(f"{' '.join(command)} failed: {out.stderr.decode(errors='replace')}")
    return out.stdout.decode().replace("\r\n", "\n").rstrip("\n")


def assert_read(test, read, message, share=ENGLISH_SHARE):
    """Fails `test` unless the OCR's `read` holds at least `share` of the characters of
    `message` (text()), in order."""
    found = pictures.share_read(read, message)
    sys.stderr.write(f"{found:.0%} of the message read: {read}\n")
    test.assertGreaterEqual(found, share, f"expected: {message!r}\nread: {read!r}")

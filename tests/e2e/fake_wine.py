#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A stand-in for Wine (wine.install_fake_wine puts copies of it where a test wants a `wine`):
writes down how it was started (program, arguments, folder, the Wine variables, its session
and input) into the folder named by the file beside it (its own path and ".starts"), then
keeps running like a game until the test releases it (a file "release" in that folder, or
the folder gone), and notes that it was still running then."""

import json
import os
import sys
import time

with open(os.path.abspath(__file__) + ".starts") as f:
    starts = f.read()
base = os.path.join(starts, str(os.getpid()))
record = {"program": sys.argv[0], "args": sys.argv[1:], "cwd": os.getcwd(),
          "wineprefix": os.environ.get("WINEPREFIX"), "sid": os.getsid(0),
          "stdin": os.readlink("/proc/self/fd/0"), "pid": os.getpid()}
with open(base + ".part", "w") as f:
    json.dump(record, f)
os.rename(base + ".part", base + ".json")
# A game outlives no test: it gives up after half a minute whatever happens.
deadline = time.time() + 30
while (os.path.isdir(starts) and not os.path.exists(os.path.join(starts, "release"))
       and time.time() < deadline):
    time.sleep(0.05)
try:
    open(base + ".done", "w").close()
except OSError:
    pass  # the test is over and its folder gone

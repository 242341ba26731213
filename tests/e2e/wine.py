# SPDX-License-Identifier: MIT
"""Wine for the real-window tests and the benchmarks: its quiet settings, the end of a
prefix's server (and with it every Windows program of the prefix), and a stand-in for Wine
(fake_wine.py) that records how the launcher started it."""

import glob
import json
import os
import shutil
import subprocess

# Windows programs run in Wine with no debug output and no offer to install Mono or Gecko, in
# the prefix WINEPREFIX names. Each prefix has a server (wineserver) while any of its programs
# runs, and for a few seconds after: a test ends it, and with it every program of the prefix.

WINE_QUIET = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


def find_wineserver(path=None):
    """Wine's server program: on `path` (PATH by default), else where Debian keeps it."""
    found = shutil.which("wineserver", path=path)
    if found:
        return found
    for pattern in ("/usr/lib/wine/wineserver*", "/usr/lib/*/wine/wineserver*"):
        candidates = sorted(glob.glob(pattern))
        if candidates:
            return candidates[0]
    return None


def end_wine(env, timeout=60):
    """Ends the server of the Wine prefix of `env` (its WINEPREFIX, its PATH to find the
    server) and every Windows program of the prefix with it; returns once they are gone."""
    wineserver = find_wineserver(env.get("PATH"))
    if not wineserver:
        raise AssertionError("no wineserver: Wine is not installed (scripts/deps.sh installs it)")
    subprocess.run([wineserver, "-k"], env=env, capture_output=True, timeout=timeout)
    subprocess.run([wineserver, "-w"], env=env, capture_output=True, timeout=timeout)


# --- A fake Wine ----------------------------------------------------------------------------
# fake_wine.py, copied to where a test wants a `wine`, records each start into a folder of the
# test's as <pid>.json, and <pid>.done once it is released while still running.

FAKE_WINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fake_wine.py")


def install_fake_wine(path, starts):
    """Puts a fake Wine at `path` that records its starts into the folder `starts`."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    shutil.copy(FAKE_WINE, path)
    os.chmod(path, 0o755)
    with open(path + ".starts", "w") as f:
        f.write(starts)
    return path


def fake_wine_starts(starts):
    """What the fake Wines recording into `starts` were started with, one record a start, in
    the order of their process ids' names."""
    records = []
    for name in sorted(os.listdir(starts)):
        if name.endswith(".json"):
            with open(os.path.join(starts, name)) as f:
                records.append(json.load(f))
    return records


def release_fake_games(starts):
    """Lets the fake games recording into `starts` end."""
    open(os.path.join(starts, "release"), "w").close()


def fake_game_was_running_when_released(starts, record):
    return os.path.exists(os.path.join(starts, f"{record['pid']}.done"))

# SPDX-License-Identifier: MIT
"""What every real-window test and benchmark stands on: the built programs and the sample game
folder, the processes a test starts (each in a session of its own, all ended with the test),
and waiting for an event with a time limit scaled to the machine (patience())."""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from processes import become_subreaper, descendants, kill_all  # noqa: E402

BUILD_DIR = os.environ.get("VANTORIX_BUILD_DIR", "")
EXAMPLES_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "examples")


def with_extra(env, extra):
    """The environment `env` with the variables of `extra` set; a value of None removes one."""
    for key, value in (extra or {}).items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    return env


def program(name):
    path = os.path.join(BUILD_DIR, name, name)
    if not os.path.exists(path):
        raise AssertionError(f"{path} is not built")
    return path


# --- Time -----------------------------------------------------------------------------------
# A test waits for the event it needs (wait_until), never for a fixed time: how long the
# machine takes is not the test's business, only how long it may take at most. Where a time
# is itself what a test holds the program to (that something does not happen within it, or a
# person's pause), pause() gives that time, scaled the same way.

def patience(seconds):
    """How long to wait for something that takes `seconds` on a quiet machine: longer for a
    sanitizer build or with other tests running (VANTORIX_TEST_PATIENCE, set by the test run)."""
    return seconds * float(os.environ.get("VANTORIX_TEST_PATIENCE") or 1)


def wait_until(predicate, timeout=10, message="the awaited event did not come", interval=0.05):
    """Calls `predicate` until it returns something true, and returns that. After `timeout`
    seconds on a quiet machine (see patience()) it gives up with an AssertionError saying
    `message`: a string, or a function called then for one (what the state was)."""
    limit = patience(timeout)
    deadline = time.monotonic() + limit
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            said = message() if callable(message) else message
            raise AssertionError(f"{said} (waited {limit:.0f} s)")
        time.sleep(interval)


def wait_steady(read, timeout=10, message="it kept changing", interval=0.1):
    """Calls `read` until it returns the same value twice in a row, `interval` seconds apart,
    and returns that value: a window's geometry once the window manager is done with it, the
    screen once it stops changing. Gives up as wait_until does."""
    last = [read()]

    def same():
        time.sleep(interval)
        value = read()
        steady, last[0] = value == last[0], value
        return steady

    wait_until(same, timeout, message, interval=0)
    return last[0]


def pause(seconds):
    """Lets `seconds` (on a quiet machine; see patience()) pass: for a check that something
    does NOT happen within a time, or a person's pause. Every other wait waits for its event."""
    time.sleep(patience(seconds))


# --- Processes ------------------------------------------------------------------------------
# Every process a test starts runs in a session of its own (spawn()), and the test process is
# a child subreaper: whatever detaches from its parent (a daemon, a game started in a session
# of its own, a helper forked by a library) comes to it and not to init. At the end of each
# test, end_processes() kills every process below the test process and collects it.

become_subreaper()


def children_ignored():
    """In a child before it runs its program: SIGCHLD ignored, as some parents leave it; the
    program inherits that."""
    signal.signal(signal.SIGCHLD, signal.SIG_IGN)


def spawn(args, **kwargs):
    """subprocess.Popen in a session (and process group) of its own."""
    return subprocess.Popen(args, start_new_session=True, **kwargs)


def end_group(proc, timeout=10):
    """Ends `proc` and its process group: SIGTERM, then SIGKILL after `timeout` seconds."""
    if proc.poll() is None:
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            pass
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass
    proc.wait(timeout=10)


def end_processes():
    """Kills every process below this one and collects them; returns what was still running."""
    return kill_all(descendants)


def wakeups(pid):
    """How often the threads of process `pid` have woken so far: the sum of their voluntary
    context switches (a thread makes one each time it waits, and wakes once the wait ends).
    Threads that have ended are not counted."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # the thread ended meanwhile
    return total


def wakeups_per_second(pid, seconds):
    """The wake-ups a second of process `pid` over the next `seconds` (a measuring time, not a
    wait)."""
    before = wakeups(pid)
    start = time.monotonic()
    time.sleep(seconds)
    return (wakeups(pid) - before) / (time.monotonic() - start)

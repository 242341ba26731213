# SPDX-License-Identifier: MIT
"""The processes of this machine as the test harness sees them (from /proc): which are below
a process, which carry an environment variable, and ending them for good."""

import ctypes
import os
import signal
import time

PR_SET_CHILD_SUBREAPER = 36


def become_subreaper():
    """Makes this process a child subreaper: a process below it whose parent ends comes to it
    instead of to init, so that nothing started below it can get away."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def _read(pid, name):
    with open(f"/proc/{pid}/{name}", "rb") as f:
        return f.read()


def table():
    """{pid: (parent pid, command line)} of every live process (not ended, not a zombie)."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            stat = _read(entry, "stat")
            cmdline = _read(entry, "cmdline").replace(b"\0", b" ").strip()
        except OSError:
            continue  # ended meanwhile
        # The command name is in parentheses and may hold anything; the fields follow it.
        fields = stat[stat.rindex(b")") + 2:].split()
        if fields[0] != b"Z":
            name = cmdline or stat[stat.index(b"(") + 1:stat.rindex(b")")]
            found[int(entry)] = (int(fields[1]), name.decode(errors="replace"))
    return found


def descendants(root=None):
    """{pid: command line} of the live processes below `root` (this process by default)."""
    root = root or os.getpid()
    processes = table()
    children = {}
    for pid, (ppid, _) in processes.items():
        children.setdefault(ppid, []).append(pid)
    found, todo = {}, list(children.get(root, []))
    while todo:
        pid = todo.pop()
        found[pid] = processes[pid][1]
        todo.extend(children.get(pid, []))
    return found


def tagged(variable, value):
    """{pid: command line} of the live processes, other than this one, whose environment
    holds variable=value."""
    marker = os.fsencode(f"{variable}={value}")
    found = {}
    for pid, (_, cmdline) in table().items():
        if pid == os.getpid():
            continue
        try:
            if marker in _read(pid, "environ").split(b"\0"):
                found[pid] = cmdline
        except OSError:
            continue  # ended meanwhile, or not ours to read
    return found


def reap():
    """Collects every child of this process that has ended."""
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG)[0] == 0:
                return
        except ChildProcessError:
            return


def kill_all(find):
    """Kills the processes that `find()` lists, again and again until it lists none (a
    process may start another while it is being killed); returns what it listed first."""
    first = find()
    for _ in range(100):
        pids = find()
        if not pids:
            return first
        for pid in pids:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        time.sleep(0.05)
        reap()
    raise RuntimeError(f"processes that would not end: {find()}")

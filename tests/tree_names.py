# SPDX-License-Identifier: MIT
"""Checks that the tree can be checked out on a file system that ignores letter case (Windows,
macOS): no two paths differ only in case, and no two files of a folder have names that differ
only in case before their extension (main.cpp beside Main.h), which such a file system and
the people reading the tree take for one name.

    tree_names.py ROOT     the files git tracks under ROOT (every file, where it is no checkout)
"""

import os
import subprocess
import sys
from collections import defaultdict


def tree_files(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True)
    if listed.returncode == 0:
        return [p for p in listed.stdout.decode().split("\0") if p]
    return [os.path.relpath(os.path.join(folder, name), root)
            for folder, dirs, names in os.walk(root)
            if not dirs.__setitem__(slice(None), [d for d in dirs if d not in (".git", "build")])
            for name in names]


def clashes(paths):
    """Groups of paths that a case-insensitive file system takes for one, and groups of files of
    one folder whose names differ only in case before the extension."""
    groups = defaultdict(set)
    for path in paths:
        parts = path.split("/")
        # Every folder on the way counts too: src/A/x and src/a/y clash on src/a.
        for i in range(1, len(parts) + 1):
            groups[("path", "/".join(parts[:i]).lower())].add("/".join(parts[:i]))
        folder, name = os.path.split(path)
        groups[("stem", folder, name.split(".", 1)[0].lower())].add(path)
    found = []
    for key, members in groups.items():
        names = {m.split("/")[-1].split(".", 1)[0] for m in members} if key[0] == "stem" else members
        if len(names) > 1:
            found.append(sorted(members))
    return sorted(found)


def main():
    root = sys.argv[1]
    found = clashes(tree_files(root))
    for group in found:
        print("names that differ only in letter case: " + ", ".join(group))
    if found:
        return 1
    print(f"{len(tree_files(root))} files, no two names that differ only in letter case")
    return 0


if __name__ == "__main__":
    sys.exit(main())

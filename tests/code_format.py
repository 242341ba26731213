# SPDX-License-Identifier: MIT
"""Checks that the programs' code is laid out as the tree's .clang-format says: every .cpp and
.h of the folders the programs are built from. Names each file that differs, with the first
lines clang-format would change; mend them with `clang-format -i FILE`.

    code_format.py ROOT CLANG_FORMAT
"""

import os
import subprocess
import sys

FOLDERS = ("core", "forms", "controls", "launcher", "splash")


def main():
    root, clang_format = sys.argv[1], sys.argv[2]
    files = sorted(os.path.join(folder, name)
                   for folder in FOLDERS
                   for name in os.listdir(os.path.join(root, folder))
                   if name.endswith((".cpp", ".h")))
    differ = []
    for path in files:
        out = subprocess.run([clang_format, "--dry-run", "--Werror", path], cwd=root,
                             capture_output=True, text=True)
        if out.returncode != 0:
            differ.append(path)
            sys.stdout.write(f"{path}: not as .clang-format lays it out:\n"
                             + "".join(out.stderr.splitlines(True)[:6]))
    print(f"{len(files)} files checked, {len(differ)} to format")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())

# SPDX-License-Identifier: MIT
"""Commands run inside a minimal Debian root (scripts/debian-root.sh, cached outside the
tree), as on another system: in a mount namespace of their own, the root seen through an
overlay whose writes go to a scratch folder of the test (the cached root never changes),
with /proc, /dev, a fresh /tmp, the host's name servers, and the folders given bound in at
their own paths. Needs root."""

import os
import shutil
import subprocess

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Arguments: ROOT SCRATCH CWD N FOLDER*N M SOURCE TARGET (*M) COMMAND...
IN_ROOT = r"""
set -e
root=$1 scratch=$2 cwd=$3 n=$4
shift 4
program_path=$PATH
PATH=/usr/sbin:/usr/bin:/sbin:/bin
mkdir -p "$scratch/upper" "$scratch/work" "$scratch/root"
mount -t overlay overlay -o "lowerdir=$root,upperdir=$scratch/upper,workdir=$scratch/work" "$scratch/root"
top=$scratch/root
mount -t proc proc "$top/proc"
mount --rbind /dev "$top/dev"
mount -t tmpfs tmpfs "$top/tmp"
if [ -f /etc/resolv.conf ]; then
  rm -f "$top/etc/resolv.conf"
  : >"$top/etc/resolv.conf"
  mount --bind /etc/resolv.conf "$top/etc/resolv.conf"
fi
while [ "$n" -gt 0 ]; do
  mkdir -p "$top$1"
  mount --bind "$1" "$top$1"
  shift
  n=$((n - 1))
done
m=$1
shift
while [ "$m" -gt 0 ]; do
  mkdir -p "$top$2"
  mount --bind "$1" "$top$2"
  shift 2
  m=$((m - 1))
done
exec chroot "$top" /usr/bin/env PATH="$program_path" /bin/sh -c 'cd "$1" && shift && exec "$@"' sh "$cwd" "$@"
"""


def make(suite, name, *packages):
    """The cached root of `suite` with `packages` (made on first use), or AssertionError."""
    made = subprocess.run(["bash", os.path.join(ROOT, "scripts", "debian-root.sh"), suite, name,
                           *packages], capture_output=True, text=True, timeout=1200)
    if made.returncode != 0:
        raise AssertionError(f"scripts/debian-root.sh {suite} {name} failed:\n{made.stderr}")
    return made.stdout.strip().splitlines()[-1]


def command(root, scratch, cwd, folders, argv, binds=()):
    """The command line that runs `argv` in `cwd` inside `root`: `folders` bound in at their
    own paths, `binds` (host path, path inside) elsewhere."""
    folders = sorted({os.path.realpath(f) for f in folders})
    flat = [p for pair in binds for p in pair]
    return [shutil.which("unshare") or "/usr/bin/unshare", "--mount", "--propagation", "private",
            "/bin/sh", "-c", IN_ROOT, "sh", root, scratch, cwd, str(len(folders)), *folders,
            str(len(binds)), *flat, *argv]


def path_in(root, scratch, path):
    """The host's path of a file inside the root as the command saw it: written by it (in
    the scratch folder's upper layer) or else the root's own."""
    upper = os.path.join(scratch, "upper", path.lstrip("/"))
    return upper if os.path.lexists(upper) else os.path.join(root, path.lstrip("/"))

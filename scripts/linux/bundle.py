#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Fills the folder of the Linux download (scripts/package.sh) and packs it.

The folder holds launcher and splash already (installed, stripped, linked with the run path
$ORIGIN/lib). This adds what they load that a desktop system's base does not have: the
libraries they need, the Qt plugins named, and the libraries those need in turn, all into
lib/ (plugins into lib/plugins/), each under its soname, a plain copy of the build machine's
file. Libraries the system provides (the base list, and all that its libraries need in
turn) are left out. Then the licence texts of the Debian packages the libraries come from,
qt.conf, and the tarball: entries in a fixed order, with a fixed time, owner and modes.

Usage: bundle.py FOLDER TARBALL --plugins-from DIR --plugin P ... --base SONAME ... [--print-base]
"""

import argparse
import gzip
import io
import os
import re
import shutil
import subprocess
import sys
import tarfile

MTIME = 1767225600  # 2026-01-01, as in the Windows zip
QT_CONF = """[Paths]
Prefix = .
Libraries = lib
Plugins = lib/plugins
"""


def die(message):
    sys.exit(f"package.sh: {message}")


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def library_paths():
    """soname -> path of the 64-bit libraries the dynamic loader knows (its cache)."""
    found = {}
    for line in run("/sbin/ldconfig", "-p").splitlines():
        m = re.match(r"\s*(\S+) \(([^)]*)\) => (\S+)$", line)
        if m and "x86-64" in m.group(2):
            found.setdefault(m.group(1), m.group(3))
    return found


def dynamic(path):
    """The NEEDED sonames of an ELF file, and whether it carries a run path of its own."""
    out = run("readelf", "-dW", path)
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)
    own_path = re.search(r"\((RPATH|RUNPATH)\)\s+Library (?:rpath|runpath): \[([^\]]*)\]", out)
    return needed, own_path and (own_path.group(1), own_path.group(2))


def closure(roots, known, stop):
    """The sonames that `roots` (files) need, directly or through each other, not crossing
    into `stop`: soname -> path. Raises on a library the loader does not know."""
    found = {}
    todo = [(root, None) for root in roots]
    while todo:
        path, _ = todo.pop()
        for soname in dynamic(path)[0]:
            if soname in stop or soname in found:
                continue
            if soname not in known:
                die(f"{path} needs {soname}, which this machine does not have")
            found[soname] = known[soname]
            todo.append((known[soname], soname))
    return found


def base_set(base, known):
    """The base sonames and all that they need in turn."""
    missing = [s for s in base if s not in known]
    present = {s: known[s] for s in base if s in known}
    # Part of the C library where it is split into several files; not every system has all.
    tolerated = {"libpthread.so.0", "libdl.so.2", "librt.so.1", "libGL.so.1"}
    if set(missing) - tolerated:
        die(f"base libraries not on this machine: {' '.join(sorted(set(missing) - tolerated))}")
    return set(base) | set(closure(present.values(), known, set(base)))


def packages_of(paths):
    """path -> the Debian package that installed it (under its own name or that of a link
    to it: /lib is /usr/lib on a merged system), asked of dpkg in one go."""
    names = {}
    for path in paths:
        names[path] = [path, os.path.realpath(path)]
        for p in list(names[path]):
            names[path].append(p[len("/usr"):] if p.startswith("/usr/lib/") else "/usr" + p)
    asked = sorted({p for ps in names.values() for p in ps})
    out = subprocess.run(["dpkg-query", "-S", *asked], capture_output=True, text=True)
    owner = {}
    for line in out.stdout.splitlines():
        package, _, path = line.partition(": ")
        owner[path] = package.split(":")[0]
    found = {}
    for path, ps in names.items():
        known = [owner[p] for p in ps if p in owner]
        if not known:
            die(f"no Debian package owns {path}")
        found[path] = known[0]
    return found


def symbol_versions(paths, prefix):
    """The highest version of `prefix` (GLIBC_, GLIBCXX_) that any of `paths` asks for."""
    best = (0,)
    for path in paths:
        for v in re.findall(rf"\b{prefix}_([0-9.]+)\b", run("objdump", "-T", path)):
            best = max(best, tuple(int(n) for n in v.split(".")))
    return ".".join(map(str, best))


def pack(folder, tarball):
    """The folder as a gzipped tarball, the same bytes for the same files."""
    top = os.path.basename(folder)
    parent = os.path.dirname(folder)
    entries = [top]
    for dirpath, dirnames, filenames in os.walk(folder):
        dirnames.sort()
        for name in sorted(dirnames + filenames):
            entries.append(os.path.relpath(os.path.join(dirpath, name), parent))
    entries.sort(key=lambda e: e.split(os.sep))
    raw = io.BytesIO()
    with tarfile.open(fileobj=raw, mode="w", format=tarfile.GNU_FORMAT) as tar:
        for entry in entries:
            path = os.path.join(parent, entry)
            info = tar.gettarinfo(path, entry)
            if info.issym() or info.islnk() or not (info.isdir() or info.isfile()):
                die(f"{path}: only plain files and folders go into the tarball")
            info.mtime = MTIME
            info.uid = info.gid = 0
            info.uname = info.gname = "root"
            executable = info.isdir() or info.mode & 0o100
            info.mode = 0o755 if executable else 0o644
            if info.isfile():
                with open(path, "rb") as f:
                    tar.addfile(info, f)
            else:
                tar.addfile(info)
    part = tarball + ".part"
    with open(part, "wb") as f:
        with gzip.GzipFile(filename="", mode="wb", fileobj=f, mtime=0, compresslevel=9) as gz:
            gz.write(raw.getvalue())
    os.replace(part, tarball)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?")
    parser.add_argument("tarball", nargs="?")
    parser.add_argument("--plugins-from")
    parser.add_argument("--plugin", action="append", default=[])
    parser.add_argument("--base", action="append", default=[])
    parser.add_argument("--readme")
    parser.add_argument("--print-base", action="store_true")
    args = parser.parse_args()

    known = library_paths()
    base = base_set(args.base, known)
    if args.print_base:
        print("\n".join(sorted(base)))
        return

    folder, lib = args.folder, os.path.join(args.folder, "lib")
    programs = [os.path.join(folder, p) for p in ("launcher", "splash")]
    for program in programs:
        own = dynamic(program)[1]
        if own != ("RPATH", "$ORIGIN/lib"):
            die(f"{program} is not linked with the run path $ORIGIN/lib as DT_RPATH ({own}): "
                "configure its tree with -DVANTORIX_RUN_PATH='$ORIGIN/lib'")

    plugins = []
    for plugin in args.plugin:
        source = os.path.join(args.plugins_from, plugin)
        target = os.path.join(lib, "plugins", plugin)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(source, target)
        plugins.append(source)
    bundled = closure(programs + plugins, known, base)
    sources = plugins[:]
    for soname, path in sorted(bundled.items()):
        own = dynamic(path)[1]
        if own and own[0] == "RUNPATH":
            # Such a library looks for what it needs only there, not in lib/.
            die(f"{path} has a run path of its own ({own[1]}), which the download cannot use")
        shutil.copyfile(path, os.path.join(lib, soname))
        sources.append(path)

    # The licence of each library's Debian package, and the package versions: their source
    # is Debian's source package of that version.
    licences = os.path.join(folder, "licenses")
    os.makedirs(licences)
    owners = {}
    for path, package in sorted(packages_of(sources).items()):
        owners.setdefault(package, []).append(os.path.basename(path))
    lines = []
    for package in sorted(owners):
        version = run("dpkg-query", "-W", "-f=${Version}", package)
        source = run("dpkg-query", "-W", "-f=${source:Package}", package)
        shutil.copyfile(f"/usr/share/doc/{package}/copyright",
                        os.path.join(licences, f"{package}.txt"))
        lines.append(f"{package} {version} (source package {source}): "
                     + " ".join(sorted(owners[package])))
    with open(os.path.join(licences, "PACKAGES.txt"), "w") as f:
        f.write("The libraries in lib/ are Debian's, unchanged; each line names a Debian\n"
                "package, its version, its source package, and the files taken from it.\n"
                "Their licence texts are beside this file, one per package.\n\n")
        f.write("\n".join(lines) + "\n")

    with open(os.path.join(folder, "qt.conf"), "w") as f:
        f.write(QT_CONF)

    elf = programs + [os.path.join(dp, n) for dp, _, ns in os.walk(lib) for n in ns]
    glibc = symbol_versions(elf, "GLIBC")
    glibcxx = symbol_versions(elf, "GLIBCXX")
    machine = run("getconf", "GNU_LIBC_VERSION").split()[-1]
    if tuple(map(int, glibc.split("."))) > tuple(map(int, machine.split("."))):
        die(f"the files ask for GNU C library {glibc}, newer than this machine's {machine}")
    with open(args.readme) as f:
        readme = f.read().replace("@GLIBC@", machine).replace("@GLIBCXX@", glibcxx)
    with open(os.path.join(folder, "README.txt"), "w") as f:
        f.write(readme)
    pack(folder, args.tarball)
    print(f"{len(bundled)} libraries and {len(plugins)} plugins bundled; the files ask for "
          f"GNU C library {glibc} and C++ runtime GLIBCXX_{glibcxx} at most; built on GNU C "
          f"library {machine}", file=sys.stderr)


if __name__ == "__main__":
    main()

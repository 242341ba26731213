#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Fills the folder of the Linux download (scripts/package.sh) and packs it.

The folder holds launcher and splash already (installed, stripped, linked with the run path
$ORIGIN/lib). This adds what they load that a desktop system's base does not have: the
libraries they need, the Qt plugins named, and the libraries those need in turn, all into
lib/ (plugins into lib/plugins/), each under its soname, a plain copy of the build machine's
file. The libraries the system provides (the table system-libraries.txt) are left out. No file may ask for newer versions of the C library's or the C++
runtime's symbols than the floor allows. Then the licence texts of the Debian packages the
libraries come from, qt.conf, the table of the system's libraries and the floor (system/,
which install.sh reads), and the tarball: entries in a fixed order, with a fixed time, owner
and modes.

Usage: bundle.py FOLDER TARBALL --plugins-from DIR --plugin P ... [--readme FILE]
       bundle.py --check-floor FILE... whether the files ask for no more than the floor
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
import textwrap

MTIME = 1767225600  # 2026-01-01, as in the Windows zip
HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_TABLE = os.path.join(HERE, "system-libraries.txt")
FLOOR = os.path.join(HERE, "floor.txt")
# The distributions of the table's package columns, as README.txt names them.
DISTRIBUTIONS = ["Debian, Ubuntu, Mint", "Fedora", "Arch, SteamOS"]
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
    """The base sonames, which must be on this machine (but for the parts of the C library
    that some systems do not split off)."""
    missing = {s for s in base if s not in known}
    tolerated = {"libpthread.so.0", "libdl.so.2", "librt.so.1", "libGL.so.1"}
    if missing - tolerated:
        die(f"base libraries not on this machine: {' '.join(sorted(missing - tolerated))}")
    return set(base)


def rows(path):
    """The lines of a table file that are not comments, split into words."""
    with open(path) as f:
        return [line.split() for line in f if line.strip() and not line.startswith("#")]


def system_libraries():
    """soname -> its packages, one per distribution column, from the table."""
    return {row[0]: row[1:] for row in rows(SYSTEM_TABLE)}


def floor():
    """prefix (GLIBC, GLIBCXX, CXXABI) -> the newest version the files may ask for."""
    return {row[0]: version_tuple(row[1]) for row in rows(FLOOR)}


def version_tuple(text):
    return tuple(int(n) for n in text.split("."))


def version_text(version):
    return ".".join(map(str, version))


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


def versions_asked(path):
    """prefix -> the newest version of each symbol version prefix (GLIBC, GLIBCXX, CXXABI)
    that the ELF file asks for of the libraries it uses."""
    out = run("readelf", "-VW", path)
    # The needs, not the versions the file defines itself: the section .gnu.version_r.
    needs = out.split("'.gnu.version_r'", 1)[1] if "'.gnu.version_r'" in out else ""
    asked = {}
    for prefix, version in re.findall(r"Name: ([A-Z]+)_([0-9][0-9.]*)\b", needs):
        asked[prefix] = max(asked.get(prefix, (0,)), version_tuple(version))
    return asked


def above_floor(paths):
    """The files that ask for more than the floor: (path, symbol version) pairs."""
    limits = floor()
    found = []
    for path in paths:
        for prefix, version in sorted(versions_asked(path).items()):
            if prefix in limits and version > limits[prefix]:
                found.append((path, f"{prefix}_{version_text(version)}"))
    return found


def check_floor(paths):
    found = above_floor(paths)
    if found:
        die("these files ask for more than the systems the download is for have "
            "(scripts/linux/floor.txt): "
            + "; ".join(f"{path} needs {version}" for path, version in found))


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
    parser.add_argument("--readme")
    parser.add_argument("--check-floor", nargs="+", metavar="FILE")
    args = parser.parse_args()

    if args.check_floor:
        check_floor(args.check_floor)
        return
    known = library_paths()
    system = system_libraries()
    base = base_set(list(system), known)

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
    check_floor(elf)
    system_folder = os.path.join(folder, "system")
    os.makedirs(system_folder)
    shutil.copyfile(SYSTEM_TABLE, os.path.join(system_folder, "libraries.txt"))
    shutil.copyfile(FLOOR, os.path.join(system_folder, "floor.txt"))
    limits = floor()
    with open(args.readme) as f:
        readme = (f.read().replace("@GLIBC@", version_text(limits["GLIBC"]))
                  .replace("@GLIBCXX@", version_text(limits["GLIBCXX"]))
                  .replace("@SYSTEM_PACKAGES@", system_packages(system)))
    with open(os.path.join(folder, "README.txt"), "w") as f:
        f.write(readme)
    pack(folder, args.tarball)
    asked = {}
    for path in elf:
        for prefix, version in versions_asked(path).items():
            asked[prefix] = max(asked.get(prefix, (0,)), version)
    print(f"{len(bundled)} libraries and {len(plugins)} plugins bundled; the files ask for "
          + ", ".join(f"{p}_{version_text(v)}" for p, v in sorted(asked.items()) if p in limits)
          + " at most", file=sys.stderr)


def system_packages(system):
    """The packages of the system's libraries, a line per distribution, for README.txt."""
    lines = []
    for column, distribution in enumerate(DISTRIBUTIONS):
        names = sorted({packages[column] for packages in system.values()})
        lines.append(textwrap.fill(f"{distribution}: {' '.join(names)}", width=90,
                                   initial_indent="  ", subsequent_indent="    ",
                                   break_on_hyphens=False))
    return "\n".join(lines)


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows programs (preset windows; Qt for Windows is built first when it is not
# in the cache yet, about 30 minutes) and packs them with the licence and a read-me into
# dist/vantorix-frontend-<version>-windows-x64.zip. The same source gives the same zip, byte
# for byte: fixed timestamps, a fixed file order, reproducible programs.
#   --build-dir DIR   pack the programs of a Windows tree already built instead
#   --output FILE     write the zip there instead
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build="" zip=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build=$(cd "${2:?--build-dir needs a folder}" && pwd); shift 2 ;;
    --output) zip=$(realpath -m -- "${2:?--output needs a file name}"); shift 2 ;;
    *) echo "usage: $0 [--build-dir DIR] [--output FILE]" >&2; exit 2 ;;
  esac
done
cd "$root"

if [ -z "$build" ]; then
  bash scripts/deps.sh player windows
  VANTORIX_QT_WINDOWS=$(bash scripts/windows-qt.sh | tail -n1)
  export VANTORIX_QT_WINDOWS
  cmake --preset windows >/dev/null
  # rcc writes this time into the programs for every built-in file, not the file's own
  # modification time, which differs from checkout to checkout.
  SOURCE_DATE_EPOCH=1767225600 cmake --build --preset windows  # 2026-01-01, as in the zip
  build="$root/build/windows"
fi

version=$(sed -n 's/^project(Vantorix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip=${zip:-$root/dist/vantorix-frontend-$version-windows-x64.zip}
mkdir -p "$(dirname "$zip")"
/usr/bin/python3 - "$zip" "$version" "$build" <<'PY'
import os, sys, zipfile
zip_path, version, build = sys.argv[1:]
crlf = lambda text: text.replace("\r\n", "\n").replace("\n", "\r\n").encode()
with open("scripts/windows/README.txt") as f:
    readme = crlf(f.read().replace("@VERSION@", version))
with open("LICENSE") as f:
    licence = crlf(f.read())
entries = []
for name in ("launcher", "splash"):
    with open(os.path.join(build, name + ".exe"), "rb") as f:
        entries.append((name + ".exe", f.read()))
entries += [("LICENSE.txt", licence), ("README.txt", readme)]
tmp = zip_path + ".part"
with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for name, data in entries:
        info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
        info.create_system = 0          # MS-DOS: no Unix owner or mode bits
        info.external_attr = 0x20       # the archive attribute, nothing else
        info.compress_type = zipfile.ZIP_DEFLATED
        z.writestr(info, data, compresslevel=9)
os.replace(tmp, zip_path)
PY
echo "$zip"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs rows of a Qt Test suite that need a set-up the test cannot make for itself, and checks
# that they really ran, not only that nothing failed:
#   fault_sandbox.sh unprivileged BINARY ROW...  rows about permissions (read-only file and
#                                                folder, unreadable file), as the user nobody
#                                                when run as root, whom permission bits do not
#                                                stop
#   fault_sandbox.sh tmpfs BINARY ROW...         rows about a full disk, on a tiny tmpfs
#                                                mounted in a private mount namespace
# A ROW is "function:data tag", as Qt Test takes it on its command line.
# Exits 77 (CTest's skip code here) when the machine does not allow the set-up.
set -uo pipefail

mode=${1:?mode}
binary=${2:?test binary}
shift 2
rows=("$@")
[ ${#rows[@]} -gt 0 ] || { echo "no rows given" >&2; exit 2; }
case $mode in
  unprivileged|tmpfs) ;;
  *) echo "unknown mode: $mode" >&2; exit 2 ;;
esac

work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
log=$work/log
export QT_QPA_PLATFORM=offscreen

case $mode in
  unprivileged)
    if [ "$(id -u)" -eq 0 ]; then
      # A copy nobody can read and run wherever the build tree is, and a home of its own.
      chmod 755 "$work"
      copy=$work/$(basename "$binary")
      cp "$binary" "$copy"
      chmod 755 "$copy"
      mkdir -m 700 "$work/home"
      chown nobody:nogroup "$work/home"
      (cd "$work/home" && setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env \
        env QT_QPA_PLATFORM=offscreen HOME="$work/home" TMPDIR="$work/home" \
        XDG_RUNTIME_DIR="$work/home" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
        UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$copy" "${rows[@]}") >"$log" 2>&1
      rc=$?
    else
      "$binary" "${rows[@]}" >"$log" 2>&1
      rc=$?
    fi
    ;;
  tmpfs)
    mnt=$work/mnt
    mkdir "$mnt"
    if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
      echo "SKIP: this process may not make a mount namespace"
      exit 77
    fi
    unshare -m sh -c 'mount -t tmpfs -o size=1m tmpfs "$1" || exit 77
                      export VANTORIX_TINY_TMPFS="$1"
                      shift
                      exec "$@"' sh "$mnt" "$binary" "${rows[@]}" >"$log" 2>&1
    rc=$?
    if [ $rc -eq 77 ]; then
      cat "$log"
      echo "SKIP: tmpfs cannot be mounted here"
      exit 77
    fi
    ;;
esac

cat "$log"
if [ $rc -ne 0 ]; then
  echo "FAILED: the test exited with $rc" >&2
  exit 1
fi
for row in "${rows[@]}"; do
  # "function:row" is reported as "PASS   : TestClass::function(row)".
  if ! grep -F "PASS   : " "$log" | grep -qF "::${row%%:*}(${row#*:})"; then
    echo "FAILED: the row \"$row\" did not run and pass" >&2
    exit 1
  fi
done
echo "All ${#rows[@]} rows ran as $( [ "$mode" = unprivileged ] && [ "$(id -u)" -eq 0 ] && echo nobody || id -un) and passed."

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the fresh Wine prefix the Windows build's tests run in (WINEPREFIX): a new Windows
# folder tree, with the fonts the windows are designed in (Arial, Arial Narrow, MS Sans
# Serif) mapped to Liberation Sans (Narrow), which has the same metrics.
set -euo pipefail
: "${WINEPREFIX:?}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko to install
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
env -u DISPLAY -u WAYLAND_DISPLAY wineboot -i >/dev/null 2>&1
key='HKCU\Software\Wine\Fonts\Replacements'
for pair in "Arial=Liberation Sans" "Arial Narrow=Liberation Sans Narrow" \
            "MS Sans Serif=Liberation Sans" "MS Shell Dlg=Liberation Sans" \
            "MS Shell Dlg 2=Liberation Sans"; do
  env -u DISPLAY wine reg add "$key" /v "${pair%%=*}" /t REG_SZ /d "${pair#*=}" /f >/dev/null 2>&1
done
wineserver -w
echo "Wine prefix ready: $WINEPREFIX"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the fresh Wine prefix the Windows build's tests run in (WINEPREFIX): a new Windows
# folder tree, with the fonts the windows are designed in (Arial, Arial Narrow, MS Sans
# Serif) mapped to Liberation Sans (Narrow), which has the same metrics; and the fonts Windows
# has for Chinese, Japanese and Korean, which Qt falls back on first for their characters,
# mapped to WenQuanYi Micro Hei (fonts-wqy-microhei), which has all three. (Wine shows the
# programs the machine's own fonts as well, WenQuanYi among them, so Qt would find it without
# the names too; without it on the machine, those characters are empty boxes.)
set -euo pipefail
: "${WINEPREFIX:?}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko to install
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
env -u DISPLAY -u WAYLAND_DISPLAY wineboot -i >/dev/null 2>&1
cjk="WenQuanYi Micro Hei"
reg=$(mktemp --suffix=.reg)
trap 'rm -f "$reg"' EXIT
{
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  for pair in "Arial=Liberation Sans" "Arial Narrow=Liberation Sans Narrow" \
              "MS Sans Serif=Liberation Sans" "MS Shell Dlg=Liberation Sans" \
              "MS Shell Dlg 2=Liberation Sans" \
              "Microsoft YaHei=$cjk" "SimSun=$cjk" "NSimSun=$cjk" \
              "Microsoft JhengHei=$cjk" "PMingLiU=$cjk" "MingLiU=$cjk" \
              "MS Gothic=$cjk" "MS PGothic=$cjk" "MS UI Gothic=$cjk" "Meiryo=$cjk" \
              "Yu Gothic=$cjk" "Malgun Gothic=$cjk" "Gulim=$cjk"; do
    printf '"%s"="%s"\r\n' "${pair%%=*}" "${pair#*=}"
  done
} >"$reg"
# One Wine start for all of them; the file named by its path on drive Z:.
env -u DISPLAY wine regedit /S "Z:${reg//\//\\}" >/dev/null 2>&1
wineserver -w
echo "Wine prefix ready: $WINEPREFIX"

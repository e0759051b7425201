#!/usr/bin/env bash
# Chooses the stand-in for the pages' fonts ("Microsoft YaHei", "Segoe UI") in a Wine prefix by the
# locale of the run: Wine shapes Arabic and Hebrew only in the font a DC selects, so a right-to-left
# locale needs a stand-in that carries those scripts itself (DejaVu Sans; CJK then comes by font link).
# Other locales keep the prefix's default, Noto Sans CJK SC (see prepare-wine-prefix.sh).
#   wine-fonts.sh <prefix>     (reads LC_ALL, LC_MESSAGES, LANG; edits <prefix>/user.reg before Wine starts)
set -euo pipefail
prefix="$1"
locale="${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}"
case "$locale" in
  ar*|he*|fa*|ur*) face="DejaVu Sans" ;;
  *) exit 0 ;;
esac
sed -i -E "s/^(\"(Microsoft YaHei|Segoe UI)\")=\"[^\"]*\"/\1=\"$face\"/" "$prefix/user.reg"

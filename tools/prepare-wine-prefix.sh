#!/usr/bin/env bash
# Prepares a Wine prefix once, to be copied by every test that changes machine state.
# Idempotent and safe when several callers race: a lock serialises the first creation.
# WINEARCH=win32 makes a 32-bit Windows. SETUP_WINE_SCRATCH: build it in this folder first and move
# it into place when ready (the emulated machine builds in its memory, not over its shared folder).
set -euo pipefail
template="$1"
[ -f "$template/.ready" ] && exit 0
mkdir -p "$(dirname "$template")"
exec 9>"$template.lock"
flock 9
[ -f "$template/.ready" ] && exit 0
rm -rf "$template"
build="$template"
if [ -n "${SETUP_WINE_SCRATCH:-}" ]; then
  mkdir -p "$SETUP_WINE_SCRATCH"
  build="$(mktemp -d "$SETUP_WINE_SCRATCH/template.XXXXXX")"
fi
export WINEPREFIX="$build" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
echo "prepare-wine-prefix: creating $template" >&2
loader="${SETUP_WINE_LOADER:-wine}"
# Its exit code is not the prefix's state: in a slow (emulated) machine wineboot ends with an error
# while its helpers still fill the prefix. They are waited for below, and the result is checked.
DISPLAY= "$loader" wineboot -i >/dev/null 2>&1 || echo "prepare-wine-prefix: wineboot ended with $?" >&2
# Fonts the pages ask for are absent under Wine: map them to Debian fonts (scripts/install-deps.sh).
# Noto Sans CJK covers Latin, Greek, Cyrillic and CJK; other scripts come through font links, as on
# Windows. Wine shapes text only in the font a DC selects, so a right-to-left locale gets a stand-in
# that carries Arabic and Hebrew itself (tools/wine-fonts.sh, applied to each copy of the prefix).
replacements='HKCU\Software\Wine\Fonts\Replacements'
links='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
for face in "Microsoft YaHei" "Segoe UI"; do
  DISPLAY= "$loader" reg add "$replacements" /v "$face" /d "Noto Sans CJK SC" /f >/dev/null 2>&1 || true
done
to_scripts='NotoSansArabic-Regular.ttf,Noto Sans Arabic\0NotoSansHebrew-Regular.ttf,Noto Sans Hebrew\0NotoSansThai-Regular.ttf,Noto Sans Thai'
to_cjk='NotoSansCJK-Regular.ttc,Noto Sans CJK SC\0NotoSansThai-Regular.ttf,Noto Sans Thai'
for face in "Microsoft YaHei" "Segoe UI" "Noto Sans CJK SC"; do
  DISPLAY= "$loader" reg add "$links" /v "$face" /t REG_MULTI_SZ /d "$to_scripts" /f >/dev/null 2>&1 || true
done
DISPLAY= "$loader" reg add "$links" /v "DejaVu Sans" /t REG_MULTI_SZ /d "$to_cjk" /f >/dev/null 2>&1 || true
wineserver -w
if ! grep -qs 'Replacements' "$build/user.reg"; then
  echo "prepare-wine-prefix: $build is not a working prefix" >&2
  exit 2
fi
if [ "$build" != "$template" ]; then
  rm -rf "$template.part" && cp -a "$build" "$template.part" && mv "$template.part" "$template"
  rm -rf "$build"
fi
touch "$template/.ready"

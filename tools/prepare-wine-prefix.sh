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
# In a slow (emulated) machine wineboot sometimes ends with an error (53 was seen) and leaves the
# prefix without part of its registry. An update pass redoes what the failed one missed; a prefix
# that still fails is made again from nothing.
booted=0
for attempt in 1 2 3; do
  rc=0
  DISPLAY= "$loader" wineboot -i >/dev/null 2>&1 || rc=$?
  if [ "$rc" = 0 ]; then booted=1; break; fi
  echo "prepare-wine-prefix: wineboot ended with $rc (attempt $attempt); updating the prefix" >&2
  wineserver -w || true
  rc=0
  DISPLAY= "$loader" wineboot -u >/dev/null 2>&1 || rc=$?
  if [ "$rc" = 0 ]; then booted=1; break; fi
  echo "prepare-wine-prefix: the update ended with $rc; making the prefix again" >&2
  wineserver -k || true
  rm -rf "$build" && mkdir -p "$build"
done
if [ "$booted" = 0 ]; then
  echo "prepare-wine-prefix: wineboot failed three times in $build" >&2
  exit 2
fi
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
# Written by the last steps of the 64-bit and (in a 64-bit Windows) the 32-bit set-up passes.
whole=(-e '^\[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\]')
[ "${WINEARCH:-win64}" = win32 ] || whole+=(-e '^\[Software\\\\Wow6432Node\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\]')
if ! grep -qs 'Replacements' "$build/user.reg" || [ "$(grep -c "${whole[@]}" "$build/system.reg")" != "$((${#whole[@]} / 2))" ]; then
  echo "prepare-wine-prefix: $build is not a working prefix" >&2
  exit 2
fi
if [ "$build" != "$template" ]; then
  rm -rf "$template.part" && cp -a "$build" "$template.part" && mv "$template.part" "$template"
  rm -rf "$build"
fi
touch "$template/.ready"

#!/usr/bin/env bash
# Prepares a Wine prefix once, to be copied by every test that changes machine state.
# Idempotent and safe when several callers race: a lock serialises the first creation.
set -euo pipefail
template="$1"
[ -f "$template/.ready" ] && exit 0
mkdir -p "$(dirname "$template")"
exec 9>"$template.lock"
flock 9
[ -f "$template/.ready" ] && exit 0
rm -rf "$template"
export WINEPREFIX="$template" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
echo "prepare-wine-prefix: creating $template" >&2
loader="${SETUP_WINE_LOADER:-wine}"
DISPLAY= "$loader" wineboot -i >/dev/null 2>&1
# Fonts the pages ask for are absent under Wine: map them to Debian fonts.
DISPLAY= "$loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Microsoft YaHei" /d "Noto Sans CJK SC" /f >/dev/null 2>&1 || true
DISPLAY= "$loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Segoe UI" /d "DejaVu Sans" /f >/dev/null 2>&1 || true
wineserver -w
touch "$template/.ready"

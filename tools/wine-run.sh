#!/usr/bin/env bash
# Runs a Windows program under Wine in a fresh copy of the prepared prefix template, so that
# every test program starts from the same clean machine. Used by ctest as the cross-compiling emulator.
#   SETUP_WINE_TEMPLATE  prefix template (default: <build>/wine/template, see prepare-wine-prefix.sh)
#   SETUP_WINE_PREFIX    run in this prefix as it is instead of a fresh copy (kept afterwards)
#   SETUP_WINE_GUI=1     give Wine a virtual X display (Xvfb)
#   SETUP_WINE_KEEP=1    keep the fresh copy for inspection (its path goes to stderr)
#   SETUP_WINE_LOADER    wine (32-bit programs) or /usr/lib/wine/wine64 (the 64-bit test flavour)
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
template="${SETUP_WINE_TEMPLATE:-}"
if [ -z "$template" ]; then
  echo "wine-run: SETUP_WINE_TEMPLATE is not set" >&2
  exit 2
fi

loader="${SETUP_WINE_LOADER:-wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

cleanup_prefix=""
if [ -n "${SETUP_WINE_PREFIX:-}" ]; then
  export WINEPREFIX="$SETUP_WINE_PREFIX"
  if [ ! -d "$WINEPREFIX" ]; then
    "$here/prepare-wine-prefix.sh" "$template" >&2 || exit 2
    cp -a "$template" "$WINEPREFIX"
    "$here/wine-fonts.sh" "$WINEPREFIX"
  fi
else
  "$here/prepare-wine-prefix.sh" "$template" >&2 || exit 2
  runs="$(dirname "$template")/runs"
  mkdir -p "$runs"
  export WINEPREFIX="$(mktemp -d "$runs/prefix.XXXXXX")"
  cp -a "$template/." "$WINEPREFIX/"
  "$here/wine-fonts.sh" "$WINEPREFIX"
  cleanup_prefix="$WINEPREFIX"
fi

# A fresh copy is thrown away with its wineserver; a named prefix is kept as it is.
finish() {
  [ -z "$cleanup_prefix" ] && return
  WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1
  if [ "${SETUP_WINE_KEEP:-0}" = 1 ]; then echo "wine-run: kept $cleanup_prefix" >&2
  else rm -rf "$cleanup_prefix"; fi
}
trap finish EXIT

if [ "${SETUP_WINE_GUI:-0}" = 1 ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$loader" "$@"
else
  DISPLAY= "$loader" "$@"
fi
rc=$?
exit $rc

#!/usr/bin/env bash
# Runs a Windows program under Wine in a fresh copy of the prepared prefix template, so that
# every test program starts from the same clean machine. Used by ctest as the cross-compiling emulator.
#   SETUP_WINE_TEMPLATE  prefix template (default: <build>/wine/template, see prepare-wine-prefix.sh)
#   SETUP_WINE_PREFIX    run in this prefix as it is instead of a fresh copy (kept afterwards)
#   SETUP_WINE_GUI=1     give Wine a virtual X display (Xvfb)
#   SETUP_WINE_KEEP=1    keep the fresh copy for inspection (its path goes to stderr)
#   SETUP_WINE_RUNS      folder of the fresh copies (default: runs/ beside the template)
#   SETUP_WINE_LOADER    wine (32-bit programs) or /usr/lib/wine/wine64 (the 64-bit test flavour)
#   SETUP_WINE_C_FREE_KB drive C: of the fresh copy lives on a tmpfs sized so that Windows
#                        programs see exactly this much free space at start (needs root)
#   SETUP_WINE_READONLY_DRIVE  "<letter>:<folder>": the fresh copy gets drive <letter>: holding a
#                        copy of <folder> on a read-only tmpfs, which no program can change (needs root)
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
  runs="${SETUP_WINE_RUNS:-$(dirname "$template")/runs}"
  mkdir -p "$runs"
  export WINEPREFIX="$(mktemp -d "$runs/prefix.XXXXXX")"
  cp -a "$template/." "$WINEPREFIX/"
  "$here/wine-fonts.sh" "$WINEPREFIX"
  cleanup_prefix="$WINEPREFIX"
fi

# A fresh copy is thrown away with its wineserver; a named prefix is kept as it is.
sized_drive=""
readonly_drive=""
finish() {
  [ -z "$cleanup_prefix" ] && return
  WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1
  if [ -n "$sized_drive" ]; then umount "$sized_drive" 2>/dev/null || umount -l "$sized_drive"; fi
  if [ -n "$readonly_drive" ]; then umount "$readonly_drive" 2>/dev/null || umount -l "$readonly_drive"; fi
  if [ "${SETUP_WINE_KEEP:-0}" = 1 ]; then echo "wine-run: kept $cleanup_prefix" >&2
  else rm -rf "$cleanup_prefix"; fi
}
trap finish EXIT

# Drive C: with a controlled amount of free space: its files move onto a tmpfs whose size is what
# they use plus the free space asked for.
if [ -n "${SETUP_WINE_C_FREE_KB:-}" ] && [ -n "$cleanup_prefix" ]; then
  drive="$WINEPREFIX/drive_c"
  mv "$drive" "$drive.files"
  mkdir "$drive"
  if ! mount -t tmpfs -o size=64g tmpfs "$drive"; then
    echo "wine-run: SETUP_WINE_C_FREE_KB needs a tmpfs mount (run as root)" >&2
    rmdir "$drive"; mv "$drive.files" "$drive"
    exit 2
  fi
  sized_drive="$drive"
  cp -a "$drive.files/." "$drive/" && rm -rf "$drive.files"
  used_kb="$(df -k --output=used "$drive" | tail -1 | tr -d ' ')"
  mount -o remount,size="$((used_kb + SETUP_WINE_C_FREE_KB))k" "$drive"
  echo "wine-run: drive C: has $(df -k --output=avail "$drive" | tail -1 | tr -d ' ') KB free" >&2
fi

# A drive nobody may write (file permissions do not stop root, a read-only mount does).
if [ -n "${SETUP_WINE_READONLY_DRIVE:-}" ] && [ -n "$cleanup_prefix" ]; then
  letter="$(printf '%s' "${SETUP_WINE_READONLY_DRIVE%%:*}" | tr 'A-Z' 'a-z')"
  content="${SETUP_WINE_READONLY_DRIVE#*:}"
  mountpoint="$WINEPREFIX/readonly_$letter"
  mkdir "$mountpoint"
  if ! mount -t tmpfs -o size=64m tmpfs "$mountpoint"; then
    echo "wine-run: SETUP_WINE_READONLY_DRIVE needs a tmpfs mount (run as root)" >&2
    exit 2
  fi
  readonly_drive="$mountpoint"
  cp -a "$content/." "$mountpoint/" && mount -o remount,ro "$mountpoint" || exit 2
  ln -sfn "$mountpoint" "$WINEPREFIX/dosdevices/$letter:"
fi

# The test programs write their exit code to SETUP_TEST_VERDICT once their tests have finished.
# On a loaded machine the loader has been seen to end by SIGKILL after the program had printed its
# result: wineserver kills a process that is slow to leave once its threads have ended. The code
# the program ended with then stands; a kill before it had finished stays a failure.
# A program that has written its verdict and then does not leave (seen once in about a hundred
# runs: the process hung in its teardown after every test had passed) is ended after
# SETUP_WINE_EXIT_GRACE seconds (60) and its verdict stands, with a line that says so.
verdict="$(mktemp "${TMPDIR:-/tmp}/wine-run-verdict.XXXXXX")"
export SETUP_TEST_VERDICT="Z:${verdict//\//\\}"
grace="${SETUP_WINE_EXIT_GRACE:-60}"
if [ "${SETUP_WINE_GUI:-0}" = 1 ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$loader" "$@" &
else
  DISPLAY= "$loader" "$@" &
fi
program=$!
(
  while [ ! -s "$verdict" ]; do
    kill -0 "$program" 2>/dev/null || exit 0
    sleep 1 </dev/null >/dev/null 2>&1
  done
  sleep "$grace" </dev/null >/dev/null 2>&1
  kill -0 "$program" 2>/dev/null || exit 0
  touch "$verdict.stuck"
  echo "wine-run: the program had finished its tests but had not left ${grace} s later: ended here" >&2
  WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1
  kill -9 "$program" 2>/dev/null
) &
watcher=$!
wait "$program"
rc=$?
kill "$watcher" 2>/dev/null
wait "$watcher" 2>/dev/null
if [ -s "$verdict" ] && { [ "$rc" = 137 ] || [ -e "$verdict.stuck" ]; }; then
  code="$(tr -dc 0-9 < "$verdict")"
  echo "wine-run: the program had ended with ${code:-?} when it was killed on its way out" >&2
  [ -n "$code" ] && rc="$code"
fi
rm -f "$verdict" "$verdict.stuck"
exit $rc

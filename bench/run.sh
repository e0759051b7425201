#!/usr/bin/env bash
# Measures the language pack against installers people already use (an NSIS installer and an MSI
# package built here from the same payload) and prints a table of figures. See bench/README.md.
# Installs what is missing, builds into build-bench/ (build-bench-x64/ on machines that cannot run
# 32-bit code), builds the peers, and runs the benchmark under Wine in a prefix of its own.
#   bench/run.sh [--runs N] [--warmup N] [--profile auto|always|never]
# Not part of the tests: it asserts nothing and takes minutes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

runs=5 warmup=1 profile=auto
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --warmup) warmup="$2"; shift 2 ;;
    --profile) profile="$2"; shift 2 ;;
    *) echo "usage: bench/run.sh [--runs N] [--warmup N] [--profile auto|always|never]" >&2; exit 2 ;;
  esac
done

./scripts/install-deps.sh >&2

# Our product is measured in the flavour this machine runs, and so is the NSIS peer.
if tools/can-run-32bit.sh; then
  dir=build-bench toolchain=cmake/mingw-i686.cmake loader=wine nsis_target=x86-unicode msi_arch=x86
  flavour="32-bit setup.exe (the shipped flavour)"
else
  dir=build-bench-x64 toolchain=cmake/mingw-x86_64.cmake loader=/usr/lib/wine/wine64
  nsis_target=amd64-unicode msi_arch=x64
  flavour="x86-64 setup.exe (this machine cannot execute 32-bit code; same sources as the shipped 32-bit one)"
fi
nsis_unavailable=""
if [ ! -f "/usr/share/nsis/Stubs/lzma_solid-$nsis_target" ]; then
  # Without a 64-bit stub the peer is built with the 32-bit one all the same, for its size.
  nsis_target=x86-unicode
  tools/can-run-32bit.sh || nsis_unavailable="n/a: 32-bit stub cannot execute on this machine"
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DSETUP_TEST_AREAS=language_road \
      "${launcher[@]}" >/dev/null
CCACHE_BASEDIR="$root" cmake --build "$dir" -j"$(nproc)" --target setup bench_installers >&2
bench/peers/build-peers.sh "$root/$dir/bench/peers" "$nsis_target" "$msi_arch" >&2

# A prefix of its own with a recorded per-user client, thrown away afterwards.
export SETUP_WINE_TEMPLATE="$root/$dir/wine/template" SETUP_WINE_LOADER="$loader"
prefix="$root/$dir/wine/bench-prefix"
tools/prepare-wine-prefix.sh "$SETUP_WINE_TEMPLATE"
rm -rf "$prefix"
cp -a "$SETUP_WINE_TEMPLATE" "$prefix"
tools/wine-fonts.sh "$prefix"
tools/seed-client.sh "$prefix" >&2
# Xvfb has no window manager, and Wine waits up to 2 s for one each time a managed top-level window
# is hidden (every page change): unmanaged windows hide at once, as they do on Windows.
WINEPREFIX="$prefix" WINEDEBUG=-all DISPLAY= "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
# The set-up above ran without a display: its wineserver must be gone before the benchmark starts
# its own on the virtual display, or the pages would be opened on no display at all.
WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
WINEPREFIX="$prefix" wineserver -w >/dev/null 2>&1 || true
cleanup() {
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  rm -rf "$prefix"
}
trap cleanup EXIT

SETUP_WINE_PREFIX="$prefix" SETUP_WINE_GUI=1 SETUP_EXE="$root/$dir/setup.exe" \
BENCH_NSIS_EXE="$root/$dir/bench/peers/language_pack_nsis.exe" BENCH_NSIS_UNAVAILABLE="$nsis_unavailable" \
BENCH_MSI="$root/$dir/bench/peers/language_pack.msi" BENCH_PAYLOAD_DIR="$root/payload/Language" \
BENCH_RUNS="$runs" BENCH_WARMUP="$warmup" BENCH_PROFILE="$profile" BENCH_FLAVOUR="$flavour" \
  tools/wine-run.sh "$root/$dir/bench/bench_installers.exe"

#!/usr/bin/env bash
# Measures the language pack against installers people already use (an NSIS installer and an MSI
# package built here from the same payload) and prints a table of figures. See bench/README.md.
# Installs what is missing, builds into build-bench/ (build-bench-x64/ on machines that cannot run
# 32-bit code), builds the peers, and runs the benchmark under Wine in a prefix of its own.
#   bench/run.sh [--runs N] [--warmup N] [--profile auto|always|never]
# With --scale it measures how our cost grows with the payload instead (bench/README.md):
#   bench/run.sh --scale [--runs N] [--sizes "10 100 1000"] [--shapes "few many"] [--pack "<7z switches>"]
#                [--no-cancel] [--breakdown-from MB] [--compare-pack "<7z switches>"] [--nsis-up-to MB] [--cancel-runs N] [--x64]
# --compare-pack also times the unpack of the payload packed with other switches in the breakdown;
# --nsis-up-to: makensis packs on one thread (minutes per 100 MB): larger NSIS peers are not built
# (100 by default); --cancel-runs: runs per cancel point (--runs by default); --x64 measures the x86-64 build even where 32-bit code runs.
# Not part of the tests: it asserts nothing and takes minutes (the 1 GB rows most of an hour).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

runs="" warmup=1 profile=auto scale=0 force_x64=0 compare_pack="" nsis_up_to=100 cancel_runs="" sizes="10 100 1000" shapes="few many" cancel=1 breakdown_from=1000
# The switches the build packs module archives with (resources/resources.cmake).
pack="$(sed -n 's/^set(SETUP_ARCHIVE_7Z_SWITCHES "\(.*\)")$/\1/p' resources/resources.cmake)"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --warmup) warmup="$2"; shift 2 ;;
    --profile) profile="$2"; shift 2 ;;
    --scale) scale=1; shift ;;
    --sizes) sizes="$2"; shift 2 ;;
    --shapes) shapes="$2"; shift 2 ;;
    --pack) pack="$2"; shift 2 ;;
    --no-cancel) cancel=0; shift ;;
    --breakdown-from) breakdown_from="$2"; shift 2 ;;
    --x64) force_x64=1; shift ;;
    --compare-pack) compare_pack="$2"; shift 2 ;;
    --nsis-up-to) nsis_up_to="$2"; shift 2 ;;
    --cancel-runs) cancel_runs="$2"; shift 2 ;;
    *) echo "usage: bench/run.sh [--runs N] [--warmup N] [--profile auto|always|never]" >&2
       echo "       bench/run.sh --scale [--runs N] [--sizes \"10 100 1000\"] [--shapes \"few many\"] [--pack \"<7z switches>\"] [--no-cancel] [--breakdown-from MB] [--compare-pack \"<7z switches>\"] [--nsis-up-to MB] [--cancel-runs N] [--x64]" >&2
       exit 2 ;;
  esac
done
if [ -z "$runs" ]; then
  if [ "$scale" = 1 ]; then runs=3; else runs=5; fi
fi

./scripts/install-deps.sh >&2

# Our product is measured in the flavour this machine runs, and so is the NSIS peer.
if [ "$force_x64" = 0 ] && tools/can-run-32bit.sh; then
  dir=build-bench toolchain=cmake/mingw-i686.cmake loader=wine nsis_target=x86-unicode msi_arch=x86
  flavour="32-bit setup.exe (the shipped flavour)"
else
  dir=build-bench-x64 toolchain=cmake/mingw-x86_64.cmake loader=/usr/lib/wine/wine64
  nsis_target=amd64-unicode msi_arch=x64
  flavour="x86-64 setup.exe (same sources as the shipped 32-bit one)"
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
if [ "$scale" = 1 ]; then
  CCACHE_BASEDIR="$root" cmake --build "$dir" -j"$(nproc)" --target setup_Client_brand0 bench_scale >&2
else
  CCACHE_BASEDIR="$root" cmake --build "$dir" -j"$(nproc)" --target setup bench_installers >&2
  bench/peers/build-peers.sh "$root/$dir/bench/peers" "$nsis_target" "$msi_arch" >&2
fi

# A prefix of its own (with a recorded per-user client for the language pack), thrown away afterwards.
export SETUP_WINE_TEMPLATE="$root/$dir/wine/template" SETUP_WINE_LOADER="$loader"
prefix="$root/$dir/wine/bench-prefix"
tools/prepare-wine-prefix.sh "$SETUP_WINE_TEMPLATE"
rm -rf "$prefix"
cp -a "$SETUP_WINE_TEMPLATE" "$prefix"
tools/wine-fonts.sh "$prefix"
[ "$scale" = 1 ] || tools/seed-client.sh "$prefix" >&2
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

if [ "$scale" = 1 ]; then
  # Generated payloads, archives and peers live here for one size and shape at a time.
  work="$root/$dir/scale"
  cleanup() {
    WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
    rm -rf "$prefix" "$work"
  }
  echo
  echo "Scale benchmark: our client setup.exe carrying a synthetic payload in its module archive, against MSI and NSIS"
  echo "build measured: $flavour; archive packed with: 7z a -t7z $pack; medians of $runs runs (min-max)"
  echo "ratio = ours / the faster peer; cancel latency = the question's OK to \"Installation cancelled\" (shown after the rollback)"
  printf '%-13s %-24s %-24s %-24s %-22s %s\n' "payload" "figure" "ours" "MSI" "NSIS" "ratio"
  for size in $sizes; do
    for shape in $shapes; do
      label="${size} MB $shape"
      echo "scale: $label: generating the payload" >&2
      rm -rf "$work"
      mkdir -p "$work"
      python3 bench/scale/make-payload.py "$work/payload" "$size" "$shape"
      # The client's module as the build packs it, with the payload added in the module's switches.
      cp "$dir/payload/modules/Client.7z" "$work/module.7z"
      (cd "$work/payload" && 7zz a -t7z $pack -bd -bso0 "$work/module.7z" data)
      # makensis packs with one thread: it is built up to --nsis-up-to MB only.
      peer_nsis="$nsis_target"
      [ "$size" -le "$nsis_up_to" ] || peer_nsis=none
      bench/peers/build-scale-peers.sh "$work/payload" "$work/peers" "$peer_nsis" "$msi_arch" >&2
      nsis_exe="$work/peers/scale_nsis.exe"
      [ -f "$nsis_exe" ] || nsis_exe=""
      nsis_reason="$nsis_unavailable"
      [ -n "$nsis_exe" ] || nsis_reason="n/a: not built above $nsis_up_to MB (makensis packs on one thread)"
      breakdown=0 compare=""
      [ "$size" -ge "$breakdown_from" ] && breakdown=1
      if [ "$breakdown" = 1 ] && [ -n "$compare_pack" ]; then
        cp "$dir/payload/modules/Client.7z" "$work/compare.7z"
        (cd "$work/payload" && 7zz a -t7z $compare_pack -bd -bso0 "$work/compare.7z" data)
        compare="$work/compare.7z"
      fi
      SETUP_WINE_PREFIX="$prefix" SETUP_WINE_GUI=1 SETUP_EXE="$root/$dir/products/Client-brand0/setup.exe" \
      BENCH_ARCHIVE="$work/module.7z" BENCH_PAYLOAD_DIR="$work/payload" BENCH_MSI="$work/peers/scale.msi" \
      BENCH_NSIS_EXE="$nsis_exe" BENCH_NSIS_UNAVAILABLE="$nsis_reason" BENCH_LABEL="$label" BENCH_RUNS="$runs" \
      BENCH_CANCEL="$cancel" BENCH_BREAKDOWN="$breakdown" BENCH_COMPARE_ARCHIVE="$compare" BENCH_COMPARE_PACK="$compare_pack" \
      BENCH_CANCEL_RUNS="${cancel_runs:-$runs}" \
        tools/wine-run.sh "$root/$dir/bench/bench_scale.exe"
      rm -rf "$work"
    done
  done
  exit 0
fi

SETUP_WINE_PREFIX="$prefix" SETUP_WINE_GUI=1 SETUP_EXE="$root/$dir/setup.exe" \
BENCH_NSIS_EXE="$root/$dir/bench/peers/language_pack_nsis.exe" BENCH_NSIS_UNAVAILABLE="$nsis_unavailable" \
BENCH_MSI="$root/$dir/bench/peers/language_pack.msi" BENCH_PAYLOAD_DIR="$root/payload/Language" \
BENCH_RUNS="$runs" BENCH_WARMUP="$warmup" BENCH_PROFILE="$profile" BENCH_FLAVOUR="$flavour" \
  tools/wine-run.sh "$root/$dir/bench/bench_installers.exe"

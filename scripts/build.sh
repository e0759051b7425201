#!/usr/bin/env bash
# Installs what is missing and builds the 32-bit installer into build/ (build/setup.exe).
# With --test-flavour it also prints the build folder whose programs this machine can run:
# build/ itself, or build-x64/ (the same sources for x86-64) where 32-bit code cannot execute.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
jobs="$(nproc)"

./scripts/install-deps.sh >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
runs_32bit=1
tools/can-run-32bit.sh || runs_32bit=0
# Where 32-bit code cannot run, the shipped image runs its stage (tests/e2e/image32.cmake) in an
# emulated machine; SETUP_IMAGE32_STAGE=0 leaves it out.
image32_build=""
if [ "${SETUP_IMAGE32_STAGE:-1}" != 0 ]; then image32_build="$ROOT/build"; fi
if [ "$runs_32bit" = 1 ] || [ "${1:-}" != "--test-flavour" ]; then
  cmake --build build -j"$jobs" >&2
elif [ -n "$image32_build" ]; then
  # The shipped image and the programs the 32-bit stage runs in the emulated machine.
  cmake --build build -j"$jobs" --target setup image32_tests e2e_language_road >&2
else
  # The tests will run the x86-64 flavour: of the 32-bit build only the shipped image is needed.
  cmake --build build -j"$jobs" --target setup >&2
fi

if [ "${1:-}" = "--test-flavour" ]; then
  if [ "$runs_32bit" = 1 ]; then
    echo build
  else
    echo "build: this machine cannot execute 32-bit code; running the x86-64 build of the same sources" >&2
    cmake -S . -B build-x64 -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake \
          -DSETUP_PRODUCT_IMAGE="$ROOT/build/setup.exe" -DSETUP_IMAGE32_BUILD="$image32_build" >/dev/null
    cmake --build build-x64 -j"$jobs" >&2
    echo build-x64
  fi
fi

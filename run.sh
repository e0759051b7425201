#!/usr/bin/env bash
# Installs what is missing, builds the installer and opens it under Wine in a prefix kept in
# build/wine/run-prefix (delete it to start again from a clean machine).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
dir="$(./scripts/build.sh --test-flavour)"
export SETUP_WINE_TEMPLATE="$PWD/$dir/wine/template"
export SETUP_WINE_PREFIX="$PWD/$dir/wine/run-prefix"
if [ "$dir" = build ]; then export SETUP_WINE_LOADER=wine; else export SETUP_WINE_LOADER=/usr/lib/wine/wine64; fi
tools/prepare-wine-prefix.sh "$SETUP_WINE_TEMPLATE"
if [ -z "${DISPLAY:-}" ]; then export SETUP_WINE_GUI=1; fi
exec tools/wine-run.sh "$PWD/$dir/setup.exe" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the installer and opens it under Wine in a prefix kept in
# build*/wine/run-prefix (delete it to start again from a clean machine).
#   ./run.sh                 the wizard on the machine as it is
#   ./run.sh --with-client   first records a per-user control client in the prefix, so that the
#                            language pack has a product to translate (its whole road can be walked)
# Other arguments are passed to setup.exe as its command line.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
seed=0
if [ "${1:-}" = "--with-client" ]; then seed=1; shift; fi
dir="$(./scripts/build.sh --test-flavour)"
export SETUP_WINE_TEMPLATE="$PWD/$dir/wine/template"
export SETUP_WINE_PREFIX="$PWD/$dir/wine/run-prefix"
if [ "$dir" = build ]; then export SETUP_WINE_LOADER=wine; else export SETUP_WINE_LOADER=/usr/lib/wine/wine64; fi
tools/prepare-wine-prefix.sh "$SETUP_WINE_TEMPLATE"
[ -d "$SETUP_WINE_PREFIX" ] || cp -a "$SETUP_WINE_TEMPLATE" "$SETUP_WINE_PREFIX"
if [ "$seed" = 1 ]; then tools/seed-client.sh "$SETUP_WINE_PREFIX"; fi
if [ -z "${DISPLAY:-}" ]; then export SETUP_WINE_GUI=1; fi
exec tools/wine-run.sh "$PWD/$dir/setup.exe" "$@"

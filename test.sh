#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit and end-to-end) under Wine.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
dir="$(./scripts/build.sh --test-flavour)"
ctest --test-dir "$dir" --output-on-failure -j2 "$@"

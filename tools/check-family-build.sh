#!/usr/bin/env bash
# Builds the family (target `family`) in a 32-bit build folder and checks its images with
# tools/check-family.py; prints how long the build took.
#   check-family-build.sh <build folder>
# With --signed, links and signs the family again in <work folder> from the code the build folder
# compiled (SETUP_REUSE_BUILD), with a self-signed certificate made here, and checks that every
# image, nested ones included, verifies, and that a damaged copy does not.
#   check-family-build.sh <build folder> --signed <work folder>
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
seconds() { date +%s; }

if [ "${2:-}" != "--signed" ]; then
  start=$(seconds)
  cmake --build "$build" --target family -j2 >/dev/null
  echo "family build: $(( $(seconds) - start )) s"
  exec python3 "$ROOT/tools/check-family.py" "$build/products" "$ROOT/resources/config" \
    --presets "$ROOT/CMakePresets.json"
fi

work="$3"
rm -rf "$work" && mkdir -p "$work"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Family Check Signer" \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
export SETUP_CHECK_SIGN_PASSWORD="check-$$-$RANDOM"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/signer.pfx" \
  -passout env:SETUP_CHECK_SIGN_PASSWORD
cmake -S "$ROOT" -B "$work/tree" -DCMAKE_BUILD_TYPE=Release -DSETUP_REUSE_BUILD="$build" \
  -DSETUP_SIGN_PFX="$work/signer.pfx" -DSETUP_SIGN_PASSWORD_ENV=SETUP_CHECK_SIGN_PASSWORD >/dev/null
start=$(seconds)
cmake --build "$work/tree" --target family -j2 >/dev/null
echo "signed family link and signing: $(( $(seconds) - start )) s"
python3 "$ROOT/tools/check-family.py" "$work/tree/products" "$ROOT/resources/config" --ca "$work/cert.pem"

# The verification must be able to fail: one byte of a signed image changed.
damaged="$work/damaged.exe"
cp "$work/tree/products/Client-brand0/setup.exe" "$damaged"
printf 'X' | dd of="$damaged" bs=1 seek=4096 conv=notrunc status=none
if osslsigncode verify -CAfile "$work/cert.pem" -in "$damaged" >/dev/null 2>&1; then
  echo "FAIL: a damaged signed image still verifies"
  exit 1
fi
echo "a damaged signed image does not verify"

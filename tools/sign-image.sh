#!/usr/bin/env bash
# Signs an installer image in place with Authenticode (osslsigncode, SHA-256, no time stamp: the
# build runs offline).
#   sign-image.sh <image.exe> <certificate.pfx> <name of the password variable> <description>
# The password travels in a file readable by this user only, never on a command line.
set -euo pipefail
image="$1" pfx="$2" variable="$3" description="$4"
if [ -z "${!variable+set}" ]; then
  echo "sign-image: the environment variable $variable (the password of $pfx) is not set" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
umask 077
printf '%s' "${!variable}" > "$work/password"
osslsigncode sign -pkcs12 "$pfx" -readpass "$work/password" -h sha256 -n "$description" \
  -in "$image" -out "$work/signed.exe" >/dev/null
mv -f "$work/signed.exe" "$image"

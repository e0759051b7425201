#!/usr/bin/env bash
# Builds the peers of the scale benchmark from one synthetic payload folder: an MSI package
# (wixl) and, unless told to leave it out, an NSIS installer (makensis). Nothing built here is
# committed.
#   build-scale-peers.sh <payload folder> <output dir> <NSIS target | none> <MSI arch: x86 | x64>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
payload="$1" out="$2" nsis_target="$3" msi_arch="$4"
mkdir -p "$out"
rm -f "$out/scale_nsis.exe" "$out/scale.msi"

if [ "$nsis_target" != none ]; then
  makensis -V2 -DPAYLOAD="$payload" -DOUTFILE="$out/scale_nsis.exe" -DTARGET="$nsis_target" "$here/scale_payload.nsi"
fi
python3 "$here/make-scale-wxs.py" "$payload" "$out/scale.wxs"
# wixl takes the file sources relative to the folder it runs in.
(cd "$payload" && wixl -a "$msi_arch" -o "$out/scale.msi" "$out/scale.wxs")
echo "build-scale-peers: $out (NSIS: $nsis_target, MSI: $msi_arch)"

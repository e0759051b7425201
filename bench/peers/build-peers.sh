#!/usr/bin/env bash
# Builds the peers of the installer benchmark from the payload the language pack carries:
# an NSIS installer (makensis) and an MSI package (wixl, plus the Condition rows this wixl
# cannot write). Nothing built here is committed.
#   build-peers.sh <output dir> <NSIS target: x86-unicode | amd64-unicode> <MSI arch: x86 | x64>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$1" nsis_target="$2" msi_arch="$3"
payload="$root/payload/Language"
mkdir -p "$out"

makensis -V2 -DPAYLOAD="$payload" -DLICENSE="$root/resources/license/license.rtf" \
  -DOUTFILE="$out/language_pack_nsis.exe" -DTARGET="$nsis_target" "$here/language_pack.nsi"

python3 "$here/make-language-wxs.py" "$payload" "$out/language_pack.wxs"
rm -f "$out/language_pack.msi"
# wixl takes the file sources relative to the folder it runs in.
(cd "$payload" && wixl -a "$msi_arch" -o "$out/language_pack.msi" "$out/language_pack.wxs")
# A product's feature is switched off when its Uninstall record is missing.
msibuild "$out/language_pack.msi" -q 'CREATE TABLE `Condition` (`Feature_` CHAR(38) NOT NULL, `Level` SHORT NOT NULL, `Condition` CHAR(255) PRIMARY KEY `Feature_`, `Level`)'
for product in PLATFORM ADS MACHINECLIENT USERCLIENT; do
  feature="$(echo "${product}DIR" | tr 'A-Z' 'a-z')"
  msibuild "$out/language_pack.msi" -q "INSERT INTO \`Condition\` (\`Feature_\`, \`Level\`, \`Condition\`) VALUES ('$feature', 0, 'NOT ${product}FOUND')"
done
echo "build-peers: $out/language_pack_nsis.exe ($nsis_target), $out/language_pack.msi ($msi_arch)"

#!/usr/bin/env bash
# Seeds a Wine prefix with an installed per-user control client (version 1.7.0): its uninstall
# record under HKEY_CURRENT_USER, its folder and its settings file, so that the language pack has
# a product to translate. Usage: seed-client.sh <prefix>   (SETUP_WINE_LOADER picks the loader)
set -euo pipefail
export WINEPREFIX="$1" WINEDEBUG=-all
loader="${SETUP_WINE_LOADER:-wine}"
guid='{E4197C07-D076-43DE-8122-0F96E1A6A516}'
key="HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$guid"
user="$(id -un)"  # Wine names the profile folder after the Unix user
location="C:\\users\\$user\\AppData\\Roaming\\Zelvanthor"
reg() { DISPLAY= "$loader" reg add "$key" /v "$1" /d "$2" /f >/dev/null; }
reg InstallLocation "$location"
reg DisplayVersion "1.7.0"
reg DisplayName "Zelvanthor Professional Control Client"
reg Publisher "Zelvanthor Technologies Co., Ltd."
mkdir -p "$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Zelvanthor/Client"
mkdir -p "$WINEPREFIX/drive_c/users/Public/ZelvanthorClient"
cat > "$WINEPREFIX/drive_c/users/Public/ZelvanthorClient/Setup.xml" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<Setup>
    <Translator>
        <Value>0</Value>
    </Translator>
</Setup>
XML
echo "seed-client: per-user client recorded at $location"

#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian 12 machine.
# Idempotent: each step checks first and does nothing when its result is already there.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEPS="$ROOT/.deps"
mkdir -p "$DEPS"

SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

PACKAGES=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine32:i386 wine64 xvfb xauth 7zip cmake
          googletest dpkg-dev imagemagick locales
          # Authenticode signing of the images (SETUP_SIGN_PFX) and the test certificate it is checked with
          osslsigncode openssl
          # fonts standing in for "Microsoft YaHei" and "Segoe UI" under Wine (see tools/prepare-wine-prefix.sh)
          fonts-noto-core fonts-noto-cjk
          # the installers bench/run.sh measures ours against: NSIS (makensis) and MSI (wixl, msibuild)
          nsis msitools wixl
          # the emulated x86 machine that runs the 32-bit image where this kernel cannot (tools/x86-machine.sh)
          qemu-system-x86 busybox-static kmod cpio)

apt_updated=0
apt_update() {
  if [ "$apt_updated" = 0 ]; then $SUDO apt-get update -qq; apt_updated=1; fi
}

# 32-bit packages (wine32) need the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# npm may already come with another Node.js build; Debian's npm conflicts with that one.
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ "${#missing[@]}" -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  apt_update
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Locales the language-selection tests run under.
LOCALES=(en_US.UTF-8 de_DE.UTF-8 zh_HK.UTF-8 zh_CN.UTF-8 nb_NO.UTF-8 ar_SA.UTF-8 ru_RU.UTF-8)
need_gen=0
for l in "${LOCALES[@]}"; do
  norm=$(echo "$l" | sed 's/UTF-8/utf8/')
  if ! locale -a 2>/dev/null | grep -qx "$norm"; then
    need_gen=1
    grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
done
if [ "$need_gen" = 1 ]; then $SUDO locale-gen >/dev/null; fi

# tinyxml2 from Debian's source package, unpacked into .deps (compiled by our CMake build).
if [ ! -f "$DEPS/tinyxml2/tinyxml2.cpp" ]; then
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    cat <<SRC | $SUDO tee /etc/apt/sources.list.d/deb-src-bookworm.sources >/dev/null
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    apt_updated=0
  fi
  apt_update
  rm -rf "$DEPS/tinyxml2-src" && mkdir -p "$DEPS/tinyxml2-src"
  (cd "$DEPS/tinyxml2-src" && apt-get source -qq tinyxml2 >/dev/null 2>&1 || apt-get source tinyxml2)
  src=$(find "$DEPS/tinyxml2-src" -maxdepth 2 -name tinyxml2.cpp -printf '%h\n' | head -n1)
  rm -rf "$DEPS/tinyxml2" && mkdir -p "$DEPS/tinyxml2"
  cp "$src/tinyxml2.cpp" "$src/tinyxml2.h" "$DEPS/tinyxml2/"
  rm -rf "$DEPS/tinyxml2-src"
fi

# 7za.exe (Windows, x86) from the npm package 7zip-bin.
if [ ! -f "$DEPS/7zip-bin/node_modules/7zip-bin/win/ia32/7za.exe" ]; then
  mkdir -p "$DEPS/7zip-bin"
  (cd "$DEPS/7zip-bin" && npm install --silent --no-audit --no-fund --prefix . 7zip-bin@5.2.0 >/dev/null)
fi

# Debian's own kernel for that emulated machine (IA-32 emulation is on there), fetched only where
# this machine cannot execute 32-bit code and the 32-bit stage is not left out (SETUP_IMAGE32_STAGE=0,
# see scripts/build.sh): its image and the modules the guest's /init loads.
kernel_dir="$DEPS/x86-machine"
if [ "${SETUP_IMAGE32_STAGE:-1}" != 0 ] && [ ! -f "$kernel_dir/.ready" ] && ! "$ROOT/tools/can-run-32bit.sh"; then
  apt_update
  fetch="$(mktemp -d)"
  chmod 777 "$fetch"  # apt-get download hands the file to its sandbox user
  (cd "$fetch" && apt-get download -qq linux-image-amd64 &&
     image="$(dpkg-deb -f linux-image-amd64_*.deb Depends | sed 's/[ (].*//')" &&
     apt-get download -qq "$image" && dpkg-deb -x "$image"_*.deb unpacked)
  rm -rf "$kernel_dir" && mkdir -p "$kernel_dir/modules"
  cp "$fetch"/unpacked/boot/vmlinuz-* "$kernel_dir/vmlinuz"
  for m in $("$ROOT/tools/x86-machine.sh" --modules); do
    cp "$(find "$fetch/unpacked/lib/modules" -name "$m.ko" | head -n1)" "$kernel_dir/modules/"
  done
  rm -rf "$fetch"
  touch "$kernel_dir/.ready"
fi

echo "install-deps: ok"

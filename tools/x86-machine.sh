#!/usr/bin/env bash
# Runs a command inside an emulated x86-64 machine (qemu-system-x86_64 without KVM) that executes
# 32-bit code, for machines whose kernel runs 64-bit programs only. The guest runs Debian's own
# kernel and sees this machine's root read-only under a tmpfs (its changes vanish at the end), so
# every installed package is there; each --share folder is mounted read-write at its own path, and
# what the command writes there comes back. /tmp, /run and /dev are the machine's own: a folder of
# this machine under them is seen there only when named with --see (read-only, at its own path) or
# --share. The command runs in the current directory with the current environment; its output is
# shown as it comes, and its exit code is this script's.
#   tools/x86-machine.sh [--timeout SECONDS] [--see DIR]... [--share DIR]... [--] COMMAND [ARGS...]
#   tools/x86-machine.sh --modules   prints the kernel modules the machine needs
#   X86_MACHINE_KERNEL  folder holding vmlinuz and modules/ (default .deps/x86-machine, made by
#                       scripts/install-deps.sh)
#   X86_MACHINE_MEMORY  memory of the machine (default 6G)
# Exit codes: the command's; 124 when the time limit stopped the machine; 125 when the machine
# is missing, cannot boot or stopped before the command ended (the message says why).
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
kernel_dir="${X86_MACHINE_KERNEL:-$here/../.deps/x86-machine}"
limit=3600
shares=()
sees=()

fail() {
  echo "x86-machine: $*" >&2
  exit 125
}

# The guest's /init loads these, in this order (each needs the ones before it).
modules=(virtio_ring virtio virtio_pci_legacy_dev virtio_pci_modern_dev virtio_pci 9pnet 9pnet_virtio netfs fscache 9p overlay)

while [ $# -gt 0 ]; do
  case "$1" in
    --modules) printf '%s\n' "${modules[@]}"; exit 0 ;;
    --timeout) limit="$2"; shift 2 ;;
    --share) [ -d "$2" ] || fail "no folder $2 to share"; shares+=("$(cd "$2" && pwd)"); shift 2 ;;
    --see) [ -d "$2" ] || fail "no folder $2 to show"; sees+=("$(cd "$2" && pwd)"); shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || fail "usage: x86-machine.sh [--timeout SECONDS] [--see DIR]... [--share DIR]... [--] COMMAND [ARGS...]"

qemu="$(command -v qemu-system-x86_64)" || fail "qemu-system-x86_64 is missing (Debian package qemu-system-x86; scripts/install-deps.sh)"
busybox="$(command -v busybox)" || fail "busybox is missing (Debian package busybox-static; scripts/install-deps.sh)"
command -v cpio >/dev/null || fail "cpio is missing (scripts/install-deps.sh)"
[ -f "$kernel_dir/vmlinuz" ] || fail "no kernel in $kernel_dir (scripts/install-deps.sh fetches Debian's linux-image-amd64)"
for m in "${modules[@]}"; do
  [ -f "$kernel_dir/modules/$m.ko" ] || fail "kernel module $m is missing in $kernel_dir/modules (scripts/install-deps.sh)"
done

control="$(mktemp -d "${TMPDIR:-/tmp}/x86-machine.XXXXXX")"
cleanup() { rm -rf "$control"; }
trap cleanup EXIT

# The initial RAM disk: a static busybox, the modules and the init script.
initrd="$control/initrd"
mkdir -p "$initrd/bin" "$initrd/modules"
cp "$busybox" "$initrd/bin/busybox"
cp "$here/x86-machine-init.sh" "$initrd/init"
chmod +x "$initrd/init"
for m in "${modules[@]}"; do cp "$kernel_dir/modules/$m.ko" "$initrd/modules/"; done
printf '%s\n' "${modules[@]}" >"$initrd/modules/order"
(cd "$initrd" && find . | cpio -o -H newc --quiet) | gzip -1 >"$control/initrd.img" || fail "cannot pack the initial RAM disk"
rm -rf "$initrd"

# The job: this environment (less what names this machine's display and session), the current
# directory and the command.
job="$control/job"
mkdir -p "$control/share"
{
  echo '#!/bin/bash'
  while IFS= read -r name; do
    case "$name" in
      DISPLAY|XAUTHORITY|XDG_RUNTIME_DIR|DBUS_SESSION_BUS_ADDRESS|TMPDIR|SHLVL|PWD|OLDPWD|_|BASH_*) continue ;;
    esac
    printf 'export %s=%q\n' "$name" "${!name}"
  done < <(compgen -e)
  printf 'cd %q || exit 125\n' "$PWD"
  printf 'exec'; printf ' %q' "$@"; echo
} >"$job"
virtfs=(-virtfs "local,path=/,mount_tag=hostroot,security_model=none,readonly=on,multidevs=remap"
        -virtfs "local,path=$control/share,mount_tag=control,security_model=none,multidevs=remap")
cp "$job" "$control/share/job"
: >"$control/share/output"
for dir in "${sees[@]}"; do printf '%s\n' "$dir" >>"$control/share/sees"; done
i=0
for dir in "${shares[@]}"; do
  virtfs+=(-virtfs "local,path=$dir,mount_tag=share$i,security_model=none,multidevs=remap")
  printf 'share%d %s\n' "$i" "$dir" >>"$control/share/shares"
  i=$((i + 1))
done

# -cpu max,-smap: with SMAP the emulated CPU faults on the 32-bit return path of Wine's programs.
# no_timer_check: on a busy host the emulated timer misses the kernel's early check, which then
# panics ("IO-APIC + timer doesn't work").
timeout --kill-after=10 "$limit" "$qemu" -machine q35 -cpu max,-smap -smp 2 -m "${X86_MACHINE_MEMORY:-6G}" \
  -nographic -no-reboot -nic none -kernel "$kernel_dir/vmlinuz" -initrd "$control/initrd.img" \
  -append "console=ttyS0 quiet panic=-1 no_timer_check" "${virtfs[@]}" </dev/null >"$control/console" 2>&1 &
machine=$!
tail -n +1 -s 1 -f --pid="$machine" "$control/share/output" &
follower=$!
wait "$machine"
machine_rc=$?
wait "$follower"

if [ "$machine_rc" = 124 ] || [ "$machine_rc" = 137 ]; then
  echo "x86-machine: time limit of $limit s reached; the machine was stopped" >&2
  exit 124
fi
if [ ! -f "$control/share/started" ]; then
  echo "x86-machine: the machine did not boot (qemu exit $machine_rc); its console:" >&2
  tail -n 30 "$control/console" >&2
  exit 125
fi
if [ ! -f "$control/share/rc" ]; then
  echo "x86-machine: the machine stopped before the command ended; its console:" >&2
  tail -n 30 "$control/console" >&2
  exit 125
fi
exit "$(cat "$control/share/rc")"

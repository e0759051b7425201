#!/bin/busybox sh
# First process of the emulated machine of tools/x86-machine.sh (runs from its initial RAM disk):
# the host's root read-only under a tmpfs overlay, the shared folders read-write at their own
# paths, then the job in that root; its output and exit code go to the control share.
/bin/busybox mkdir -p /proc /sys /dev /usr/bin /sbin /usr/sbin
/bin/busybox --install -s
export PATH=/bin:/sbin:/usr/bin:/usr/sbin

halt_now() {
  echo "x86-machine-init: $*"
  poweroff -f
}

mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
while read -r m; do
  insmod "/modules/$m.ko" || halt_now "cannot load module $m"
done </modules/order

# The root is read-only here and nobody changes it meanwhile: its pages may be cached. The shares
# are written through, so that the host sees the output as it comes.
p9="trans=virtio,version=9p2000.L,msize=262144"
mkdir -p /host /changes /root
mount -t 9p -o "$p9,ro,cache=loose" hostroot /host || halt_now "cannot mount the host's root"
mount -t tmpfs -o size=80% tmpfs /changes || halt_now "no tmpfs"
mkdir -p /changes/upper /changes/work
mount -t overlay -o lowerdir=/host,upperdir=/changes/upper,workdir=/changes/work overlay /root ||
  halt_now "cannot lay the overlay over the host's root"

r=/root
mount -t proc proc $r/proc
mount -t sysfs sysfs $r/sys
mount -t devtmpfs devtmpfs $r/dev
mkdir -p $r/dev/pts $r/dev/shm
mount -t devpts -o ptmxmode=0666 devpts $r/dev/pts
mount -t tmpfs tmpfs $r/dev/shm
# The Wine prefixes live in /tmp, and the installers ask for 3 GB free on their drive: a tmpfs
# reports its size limit as free space, and only what is written takes memory.
mount -t tmpfs -o mode=1777,size=12G tmpfs $r/tmp
mount -t tmpfs tmpfs $r/run
control=$r/run/x86-machine
mkdir -p $control
mount -t 9p -o "$p9" control $control || halt_now "cannot mount the control share"
touch $control/started
# Folders of the host under the machine's own /tmp: shown read-only from the host's root, whose
# cached pages the programs run from (a test program run from an uncached read-write share of its
# build crashed as it started, reading address 0).
if [ -f $control/sees ]; then
  while read -r path; do
    mkdir -p "$r$path"
    mount -o bind "/host$path" "$r$path" || halt_now "cannot show $path"
  done <$control/sees
fi
if [ -f $control/shares ]; then
  while read -r tag path; do
    mkdir -p "$r$path"
    mount -t 9p -o "$p9" "$tag" "$r$path" || halt_now "cannot mount the share $path"
  done <$control/shares
fi
hostname x86-machine

chroot $r /bin/bash /run/x86-machine/job >>$control/output 2>&1
echo $? >$control/rc.part
mv $control/rc.part $control/rc
sync
poweroff -f

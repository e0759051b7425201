#!/usr/bin/env bash
# Exit 0 when this machine can execute 32-bit x86 code (Wine's 32-bit loader starts).
# Some virtual machines run 64-bit user code only: their kernel refuses 32-bit programs.
# SETUP_ASSUME_NO_32BIT=1 takes the road of such a machine where 32-bit code runs (to test it).
[ "${SETUP_ASSUME_NO_32BIT:-0}" = 1 ] && exit 1
/usr/lib/wine/wine --version >/dev/null 2>&1

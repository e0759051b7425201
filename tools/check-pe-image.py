#!/usr/bin/env python3
"""Checks the shipped installer image: a PE32 (i386) GUI executable that carries the named
resources and a manifest asking for the given execution level, and that imports only the listed
libraries (each resolved before wWinMain can restrict the loader's search: see README.md).

usage: check-pe-image.py setup.exe --level highestAvailable --imports a.dll,b.dll TYPE/ID [TYPE/ID ...]
TYPE is a resource type name ("XML", "EXE", "ZIP") or a number (24 is the manifest)."""
import argparse
import sys

from pe_image import IMAGE_FILE_MACHINE_I386, PE32_MAGIC, SUBSYSTEM_WINDOWS_GUI, Image


def parse_wanted(text):
    rtype, rid = text.split("/")
    return (int(rtype) if rtype.isdigit() else rtype.upper(), int(rid))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("image")
    parser.add_argument("--level", required=True)
    parser.add_argument("--imports", required=True, help="comma-separated libraries the image may import")
    parser.add_argument("wanted", nargs="+", type=parse_wanted)
    args = parser.parse_args()

    image = Image(open(args.image, "rb").read())
    failures = []
    if image.machine != IMAGE_FILE_MACHINE_I386 or image.magic != PE32_MAGIC:
        failures.append("not a PE32 i386 image (machine %#x, magic %#x)" % (image.machine, image.magic))
    if image.subsystem != SUBSYSTEM_WINDOWS_GUI:
        failures.append("subsystem %d is not the Windows GUI" % image.subsystem)
    resources = image.resources()
    for key in args.wanted:
        if key not in resources:
            failures.append("resource %s/%d is missing" % key)
        elif len(resources[key]) == 0:
            failures.append("resource %s/%d is empty" % key)
    manifest = resources.get((24, 1), b"").decode("utf-8", "replace")
    if 'level="%s"' % args.level not in manifest:
        failures.append('manifest does not ask for level "%s"' % args.level)
    for needle in ("Microsoft.Windows.Common-Controls", 'version="6.0.0.0"', "<dpiAware"):
        if needle not in manifest:
            failures.append("manifest lacks %s" % needle)

    allowed = {name.lower() for name in args.imports.split(",")}
    for name in image.imports():
        if name not in allowed:
            failures.append("imports %s, which the loader would look for beside the image" % name)

    print("%s: PE machine %#x, magic %#x, subsystem %d, %d resources"
          % (args.image, image.machine, image.magic, image.subsystem, len(resources)))
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the shipped installer image: a PE32 (i386) GUI executable that carries the named
resources and a manifest asking for the given execution level, and that imports only the listed
libraries (each resolved before wWinMain can restrict the loader's search: see README.md).

usage: check-pe-image.py setup.exe --level highestAvailable --imports a.dll,b.dll TYPE/ID [TYPE/ID ...]
TYPE is a resource type name ("XML", "EXE", "ZIP") or a number (24 is the manifest)."""
import argparse
import struct
import sys

IMAGE_FILE_MACHINE_I386 = 0x14C
PE32_MAGIC = 0x10B
SUBSYSTEM_WINDOWS_GUI = 2
RESOURCE_DIRECTORY_INDEX = 2
IMPORT_DIRECTORY_INDEX = 1


class Image:
    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE image")
        self.machine, sections, _, _, _, opt_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        opt = pe + 24
        self.magic = struct.unpack_from("<H", data, opt)[0]
        self.subsystem = struct.unpack_from("<H", data, opt + 68)[0]
        dirs = opt + (96 if self.magic == PE32_MAGIC else 112)
        self.resource_rva, self.resource_size = struct.unpack_from("<II", data, dirs + 8 * RESOURCE_DIRECTORY_INDEX)
        self.import_rva = struct.unpack_from("<I", data, dirs + 8 * IMPORT_DIRECTORY_INDEX)[0]
        self.sections = []
        for i in range(sections):
            base = opt + opt_size + 40 * i
            vsize, va, rawsize, rawptr = struct.unpack_from("<IIII", data, base + 8)
            self.sections.append((va, max(vsize, rawsize), rawptr))

    def offset(self, rva):
        for va, size, raw in self.sections:
            if va <= rva < va + size:
                return raw + rva - va
        raise ValueError("rva outside sections: %#x" % rva)

    def imports(self):
        """Names of the libraries the import directory lists, in lower case."""
        names = []
        at = self.offset(self.import_rva) if self.import_rva else None
        while at is not None:
            name_rva = struct.unpack_from("<I", self.data, at + 12)[0]
            if not name_rva:
                break
            start = self.offset(name_rva)
            names.append(self.data[start:self.data.index(b"\0", start)].decode("ascii").lower())
            at += 20
        return names

    def _name(self, root, value):
        if value & 0x80000000:
            at = root + (value & 0x7FFFFFFF)
            length = struct.unpack_from("<H", self.data, at)[0]
            return self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
        return value

    def _entries(self, root, at):
        named, ids = struct.unpack_from("<HH", self.data, at + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
            yield self._name(root, name), target

    def resources(self):
        """{(type, id): bytes} of the first language of every resource."""
        found = {}
        if not self.resource_rva:
            return found
        root = self.offset(self.resource_rva)
        for rtype, t in self._entries(root, root):
            for rid, i in self._entries(root, root + (t & 0x7FFFFFFF)):
                for _, leaf in self._entries(root, root + (i & 0x7FFFFFFF)):
                    rva, size = struct.unpack_from("<II", self.data, root + leaf)
                    at = self.offset(rva)
                    found.setdefault((rtype, rid), self.data[at:at + size])
        return found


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

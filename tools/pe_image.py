"""Reading what the installer images carry: a small PE reader (resources, the certificate table)
and the VERSIONINFO layout. Used by the image checks in tools/."""
import struct

IMAGE_FILE_MACHINE_I386 = 0x14C
PE32_MAGIC = 0x10B
SUBSYSTEM_WINDOWS_GUI = 2
IMPORT_DIRECTORY_INDEX = 1
RESOURCE_DIRECTORY_INDEX = 2
SECURITY_DIRECTORY_INDEX = 4
RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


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
        # The certificate table's entry holds a file offset, not an address: Authenticode.
        self.certificate_offset, self.certificate_size = struct.unpack_from(
            "<II", data, dirs + 8 * SECURITY_DIRECTORY_INDEX)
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


def _version_node(data, at):
    """One node of a VERSIONINFO tree: (key, value bytes, is text, children, end offset)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    cursor = (key_end + 2 + 3) & ~3
    size = value_length * 2 if kind == 1 else value_length
    value = data[cursor:cursor + size]
    cursor = (cursor + size + 3) & ~3
    children = []
    while cursor < end:
        child = _version_node(data, cursor)
        children.append(child)
        cursor = (child[4] + 3) & ~3
    return key, value, kind == 1, children, end


def version_strings(data):
    """{name: text} of every string table of a VERSIONINFO resource."""
    strings = {}
    _, _, _, children, _ = _version_node(data, 0)
    for key, _, _, tables, _ in children:
        if key != "StringFileInfo":
            continue
        for _, _, _, entries, _ in tables:
            for name, value, _, _, _ in entries:
                strings[name] = value.decode("utf-16-le").rstrip("\0")
    return strings


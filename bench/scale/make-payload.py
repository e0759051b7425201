#!/usr/bin/env python3
"""Writes a synthetic payload for the scale benchmark (bench/run.sh --scale) into <out>/data:
about <megabytes> MB of compressible text (words drawn at random, which packs about 4:1 like
logs and scripts), incompressible bytes (like media and packed libraries) and small files, in one
of two shapes:
  few   a few large files and a handful of small ones;
  many  about 100 files per MB (at most 50,000) in folders of 100, sizes spread around the mean.
The same arguments give the same bytes. Nothing written here is committed.

    make-payload.py <out> <megabytes> few|many
"""
import os
import random
import sys

MB = 1000 * 1000
MAX_FILES = 50000
FILES_PER_MB = 100
FILES_PER_FOLDER = 100
SMALL_FILE = 2048  # bytes of each small file of the "few" shape
SMALL_FILES = 16


class Source:
    """Text and binary bytes from one seeded generator."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        letters = "abcdefghijklmnopqrstuvwxyz"
        self.words = ["".join(self.random.choice(letters) for _ in range(self.random.randint(2, 11)))
                      for _ in range(5000)]

    def text(self, size):
        parts, length = [], 0
        while length < size:
            line = " ".join(self.random.choices(self.words, k=12)) + "\n"
            parts.append(line)
            length += len(line)
        return "".join(parts).encode("ascii")[:size]

    def binary(self, size):
        return self.random.randbytes(size)

    def bytes(self, size, compressible):
        return self.text(size) if compressible else self.binary(size)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_large(path, size, source, compressible):
    """Writes in 8 MB pieces so that a large file never sits in memory whole."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        left = size
        while left > 0:
            piece = min(left, 8 * MB)
            f.write(source.bytes(piece, compressible))
            left -= piece


def few(root, total, source):
    small = SMALL_FILES * SMALL_FILE
    large = (total - small) // 4
    for index in range(4):  # two of text, two of incompressible bytes
        compressible = index % 2 == 0
        write_large(os.path.join(root, "large", "part%d.%s" % (index, "txt" if compressible else "bin")), large,
                    source, compressible)
    for index in range(SMALL_FILES):
        write(os.path.join(root, "small", "file%02d.txt" % index), source.text(SMALL_FILE))


def many(root, total, source):
    count = min(MAX_FILES, max(1, total // MB * FILES_PER_MB))
    mean = total // count
    left = total
    for index in range(count):
        # Half the files are text; sizes spread from a quarter to 1.75 times the mean.
        size = left if index == count - 1 else min(left, int(mean * source.random.uniform(0.25, 1.75)))
        left -= size
        compressible = index % 2 == 0
        folder = os.path.join(root, "f%03d" % (index // FILES_PER_FOLDER))
        write(os.path.join(folder, "file%05d.%s" % (index, "txt" if compressible else "bin")),
              source.bytes(max(size, 0), compressible))


def main():
    out, megabytes, shape = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    if shape not in ("few", "many"):
        sys.exit("shape: few or many")
    source = Source("%d/%s" % (megabytes, shape))
    (few if shape == "few" else many)(os.path.join(out, "data"), megabytes * MB, source)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Fails when a product source includes a header of a layer above its own.

The layers, from the top down (README, "Layers"):
    app -> ui -> engine -> components -> foundation -> base
A unit may include its own layer and those below it. The one exception is logging
(foundation/install_log.h), which every layer uses, base included.
    check-layers.py [<source root>]
    check-layers.py --self-test   the check itself, on a small tree with one upward include
"""
import pathlib
import re
import sys
import tempfile

LAYERS = ["app", "ui", "engine", "components", "foundation", "base"]
USABLE_EVERYWHERE = {"foundation/install_log.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def upward_includes(root):
    rank = {layer: i for i, layer in enumerate(LAYERS)}
    for layer in LAYERS:
        for source in sorted((root / layer).rglob("*")):
            if source.suffix not in (".h", ".cpp", ".rc"):
                continue
            for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or match.group(1) in USABLE_EVERYWHERE:
                    continue
                target = match.group(1).split("/")[0]
                if target in rank and rank[target] < rank[layer]:
                    yield f"{source.relative_to(root)}:{number}: {layer}/ includes {match.group(1)} ({target}/ is above it)"


def self_test():
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for layer in LAYERS:
            (root / layer).mkdir()
        files = {
            "base/text.cpp": '#include "foundation/install_log.h"\n#include "base/text.h"\n',
            "ui/page.cpp": '#include "engine/process_mgr.h"\n#include <windows.h>\n',
            "components/recipe.cpp": '#include "components/recipe.h"\n  #  include "engine/process_mgr.h"\n',
        }
        for name, text in files.items():
            (root / name).write_text(text)
        found = list(upward_includes(root))
    expected = ["components/recipe.cpp:2: components/ includes engine/process_mgr.h (engine/ is above it)"]
    if found != expected:
        print(f"check-layers self-test: found {found}, expected {expected}", file=sys.stderr)
        return 1
    print("check-layers self-test: the upward include was found, and only it")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    missing = [layer for layer in LAYERS if not (root / layer).is_dir()]
    if missing:
        print(f"check-layers: no folder {', '.join(missing)} under {root}", file=sys.stderr)
        return 2
    found = list(upward_includes(root))
    for line in found:
        print(line)
    if found:
        print(f"check-layers: {len(found)} include(s) point up; order: {' -> '.join(LAYERS)}", file=sys.stderr)
        return 1
    print(f"check-layers: every include points down ({' -> '.join(LAYERS)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the WiX source of a synthetic payload of the scale benchmark as an MSI package (built
with wixl at benchmark time, bench/run.sh --scale), a peer for the figures: the payload folder
into "ScalePeer" under the 32-bit Program Files folder, per machine, without user interface.
Folders and files are written as the language pack's package writes them.

    make-scale-wxs.py <payload folder> <out.wxs>

File sources are relative to the payload folder: run wixl there (this wixl takes no absolute ones).
"""
import os
import runpy
import sys

PRODUCT_CODE = "{3D9A61E2-8C4B-4F0E-A7D5-2B6E1C9F4A83}"
UPGRADE_CODE = "{9E2C7B14-5A3F-4D61-B8E0-6F1A2C3D4E5B}"


def language_writer():
    here = os.path.dirname(os.path.abspath(__file__))
    return runpy.run_path(os.path.join(here, "make-language-wxs.py"))["Writer"]


def main():
    payload, out = sys.argv[1], sys.argv[2]
    w = language_writer()(payload)
    w.lines += [
        '    <Directory Id="TARGETDIR" Name="SourceDir">',
        '      <Directory Id="ProgramFilesFolder">',
        '        <Directory Id="INSTALLDIR" Name="ScalePeer">',
    ]
    w.tree(payload, "payload", 5, "ScalePeer")
    w.lines += ["        </Directory>", "      </Directory>", "    </Directory>"]
    head = [
        '<?xml version="1.0" encoding="utf-8"?>',
        '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
        '  <Product Id="%s" Name="Scale payload" Language="1033" Version="1.0.0"'
        ' Manufacturer="Zelvanthor Technologies Co., Ltd." UpgradeCode="%s">' % (PRODUCT_CODE, UPGRADE_CODE),
        '    <Package InstallerVersion="200" Compressed="yes" InstallScope="perMachine"/>',
        '    <Media Id="1" Cabinet="payload.cab" EmbedCab="yes"/>',
    ]
    feature = ['    <Feature Id="payload" Level="1">']
    feature += ['      <ComponentRef Id="%s"/>' % cid for cid in w.components.get("payload", [])]
    feature.append("    </Feature>")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(head + w.lines + feature + ["  </Product>", "</Wix>"]) + "\n")


if __name__ == "__main__":
    main()

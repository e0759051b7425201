#!/usr/bin/env python3
"""Writes the WiX source of the language pack as an MSI package (built with wixl at benchmark
time, bench/run.sh), a peer for the figures. It carries the same payload (payload/Language) and
deploys it the same way: the translation folders go into every installed product found through
its Uninstall record (AppSearch), per user, without any user interface of its own. Unlike ours
and the NSIS peer it gives a client the remote-configuration translations whatever its version
(an MSI condition cannot compare dotted versions); the benchmark's client is 1.7.0, which gets them.

    make-language-wxs.py <payload/Language> <out.wxs>

File sources are relative to the payload folder: run wixl there (this wixl takes no absolute ones).
"""
import os
import sys
import uuid
from xml.sax.saxutils import quoteattr

PRODUCT_CODE = "{6B1F4C52-5E0B-4F3A-9A43-0D6E2B7C1A90}"
UPGRADE_CODE = "{0F3B7E8C-2D4A-4B7E-8C51-7A9E3D2F6B14}"
UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
RECORDS = {  # property: (registry root, product GUID of the suite)
    "PLATFORMDIR": ("HKLM", "{0C3CB84E-DC40-42E1-9841-3D47C5863A0D}"),
    "ADSDIR": ("HKLM", "{A0731D0D-62F1-4E43-82C3-5CF9CBEC981A}"),
    "MACHINECLIENTDIR": ("HKLM", "{E4197C07-D076-43DE-8122-0F96E1A6A516}"),
    "USERCLIENTDIR": ("HKCU", "{E4197C07-D076-43DE-8122-0F96E1A6A516}"),
}
# (source folder in the payload, target under the product's location, products it goes into)
COPIES = [
    ("Watchdog/translations", r"ZOR Servers\TendAgent\TendAgentGUI\translations", ["PLATFORMDIR", "ADSDIR"]),
    ("Web Service/www/locales", r"ZOR Servers\Web Service\www\locales", ["PLATFORMDIR"]),
    ("Client/Translations", r"Client\translations", ["MACHINECLIENTDIR", "USERCLIENTDIR"]),
    ("Client/RemoteConfigTranslations", r"Client\RemoteConfig\translations", ["MACHINECLIENTDIR", "USERCLIENTDIR"]),
    ("Client/MultiLanguagePlugin", "Client", ["MACHINECLIENTDIR", "USERCLIENTDIR"]),
]


def found_property(prop):
    """The property that tells whether the product's record exists: PLATFORMDIR -> PLATFORMFOUND."""
    return prop[:-3] + "FOUND"


def stable_guid(*parts):
    return "{%s}" % str(uuid.uuid5(uuid.NAMESPACE_URL, "setup-bench/" + "/".join(parts))).upper()


class Writer:
    def __init__(self, payload):
        self.payload = payload
        self.counter = 0
        self.components = {}  # condition property: component ids
        self.lines = []

    def ident(self, prefix):
        self.counter += 1
        return "%s%d" % (prefix, self.counter)

    def folder(self, source, relative, prop, indent):
        """Directory elements for `relative` (a\\b\\c) under the current one, with the files of source."""
        parts = relative.split("\\")
        pad = "  " * indent
        opened = 0
        for part in parts:
            self.lines.append("%s<Directory Id=%s Name=%s>" % (pad + "  " * opened, quoteattr(self.ident("d")), quoteattr(part)))
            opened += 1
        self.tree(source, prop, indent + opened, relative)
        for level in reversed(range(opened)):
            self.lines.append(pad + "  " * level + "</Directory>")

    def tree(self, source, prop, indent, relative):
        pad = "  " * indent
        names = sorted(os.listdir(source))
        files = [n for n in names if os.path.isfile(os.path.join(source, n))]
        if files:
            cid = self.ident("c")
            self.components.setdefault(prop, []).append(cid)
            self.lines.append('%s<Component Id="%s" Guid="%s">' % (pad, cid, stable_guid(prop, relative)))
            for index, name in enumerate(files):
                keypath = ' KeyPath="yes"' if index == 0 else ""
                self.lines.append("%s  <File Id=%s Name=%s Source=%s%s/>" % (
                    pad, quoteattr(self.ident("f")), quoteattr(name), quoteattr(os.path.relpath(os.path.join(source, name), self.payload)), keypath))
            self.lines.append(pad + "</Component>")
        for name in names:
            path = os.path.join(source, name)
            if os.path.isdir(path):
                self.lines.append("%s<Directory Id=%s Name=%s>" % (pad, quoteattr(self.ident("d")), quoteattr(name)))
                self.tree(path, prop, indent + 1, relative + "\\" + name)
                self.lines.append(pad + "</Directory>")


def main():
    payload, out = sys.argv[1], sys.argv[2]
    w = Writer(payload)
    head = [
        '<?xml version="1.0" encoding="utf-8"?>',
        '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
        '  <Product Id="%s" Name="Zelvanthor Professional language" Language="1033" Version="1.0.0"'
        ' Manufacturer="Zelvanthor Technologies Co., Ltd." UpgradeCode="%s">' % (PRODUCT_CODE, UPGRADE_CODE),
        '    <Package InstallerVersion="200" Compressed="yes" InstallScope="perUser"/>',
        '    <Media Id="1" Cabinet="payload.cab" EmbedCab="yes"/>',
    ]
    # Each record is searched twice: once for the folder (a directory's own property is overwritten
    # with the resolved path during costing) and once for the feature condition.
    for prop, (root, guid) in RECORDS.items():
        for name in (prop, found_property(prop)):
            head.append('    <Property Id="%s">' % name)
            head.append('      <RegistrySearch Id="%sSearch" Root="%s" Key="%s\\%s" Name="InstallLocation" Type="raw"/>'
                        % (name, root, UNINSTALL, guid))
            head.append("    </Property>")
    w.lines.append('    <Directory Id="TARGETDIR" Name="SourceDir">')
    # Each product's folder is the location its record names; AppSearch sets it before costing.
    for prop in RECORDS:
        w.lines.append('      <Directory Id="%s" Name="%s">' % (prop, prop.lower()))
        for source, target, products in COPIES:
            if prop in products:
                w.folder(os.path.join(payload, *source.split("/")), target, prop, 4)
        w.lines.append("      </Directory>")
    w.lines.append("    </Directory>")
    # One feature per product; build-peers.sh adds the Condition rows that switch off a feature whose
    # record is missing (this wixl writes no Condition table of its own).
    feature = []
    for prop, components in w.components.items():
        feature.append('    <Feature Id="%s" Level="1">' % prop.lower())
        feature += ['      <ComponentRef Id="%s"/>' % cid for cid in components]
        feature.append("    </Feature>")
    tail = ["  </Product>", "</Wix>"]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(head + w.lines + feature + tail) + "\n")


if __name__ == "__main__":
    main()

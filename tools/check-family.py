#!/usr/bin/env python3
"""Checks the images of the family build (products/<Product>-brand<N>/setup.exe):

- every configuration document of resources/config has its image, and each image's embedded
  configuration (XML 260) names that product and brand;
- each image carries an icon and a VERSIONINFO whose CompanyName and ProductVersion are its
  document's CompanyName and Version;
- the platform (FULL) carries the Client image of its brand as EXE 388, the ADS image of its brand
  as EXE 423 and the player's response file as XML 388; the nested images are checked as above,
  and the archives the ADS image stages for the platform are in that image, not beside it;
- with --presets, CMakePresets.json has one configure preset per document, naming its product
  and brand, and none for a product or brand without a document;
- with --ca, every image and every nested image verifies with `osslsigncode verify` against that
  certificate; without it, no image carries a signature.

usage: check-family.py <products dir> <config dir> [--presets CMakePresets.json] [--ca cert.pem]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from pe_image import RT_GROUP_ICON, RT_ICON, RT_VERSION, Image, version_strings

NESTED = {("EXE", 388): "Client", ("EXE", 423): "ADS"}
PLAYER_RESPONSE = ("XML", 388)
# Archives the platform gets through its nested ADS image only.
ADS_STAGED = [("ZIP", 237), ("ZIP", 240), ("ZIP", 281)]


def setting(root, name):
    value = root.find(name + "/Value")
    return value.text if value is not None and value.text else ""


def document_facts(text):
    root = ET.fromstring(text)
    return {"product": setting(root, "ProductType").split("_", 1)[0], "brand": setting(root, "BrandType"),
            "company": setting(root, "CompanyName"), "version": setting(root, "Version")}


class Checker:
    def __init__(self, ca):
        self.ca = ca
        self.failures = []

    def fail(self, where, text):
        self.failures.append("%s: %s" % (where, text))

    def signature(self, where, data, image):
        if not self.ca:
            if image.certificate_size:
                self.fail(where, "signed although no certificate was configured")
            return
        if not image.certificate_size:
            self.fail(where, "not signed")
            return
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "image.exe")
            with open(path, "wb") as out:
                out.write(data)
            result = subprocess.run(["osslsigncode", "verify", "-CAfile", self.ca, "-in", path],
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if result.returncode != 0:
                self.fail(where, "signature does not verify:\n" + result.stdout[-800:])

    def image(self, where, data, product, brand):
        """Checks one image as the given product and brand; returns its resources."""
        image = Image(data)
        resources = image.resources()
        config = resources.get(("XML", 260))
        if config is None:
            self.fail(where, "carries no configuration (XML 260)")
            return resources
        facts = document_facts(config)
        if (facts["product"], facts["brand"]) != (product, brand):
            self.fail(where, "configuration names %s brand %s" % (facts["product"], facts["brand"]))
        if not any(t == RT_GROUP_ICON for t, _ in resources) or not any(t == RT_ICON for t, _ in resources):
            self.fail(where, "carries no icon")
        version = next((resources[key] for key in resources if key[0] == RT_VERSION), None)
        if version is None:
            self.fail(where, "carries no VERSIONINFO")
        else:
            strings = version_strings(version)
            for name, expected in (("CompanyName", facts["company"]), ("ProductVersion", facts["version"])):
                if strings.get(name) != expected:
                    self.fail(where, "VERSIONINFO %s is %r, its document says %r" % (name, strings.get(name), expected))
        self.signature(where, data, image)
        return resources

    def presets(self, path, configs):
        wanted = {tuple(f[:-4].split("_brand")) for f in os.listdir(configs) if f.endswith(".xml") and "_brand" in f}
        found = set()
        for preset in json.load(open(path)).get("configurePresets", []):
            variables = preset.get("cacheVariables", {})
            if "SETUP_PRODUCT" in variables:
                found.add((variables["SETUP_PRODUCT"], str(variables.get("SETUP_BRAND", "0"))))
        for product, brand in sorted(wanted - found):
            self.fail("presets", "no preset for %s brand %s" % (product, brand))
        for product, brand in sorted(found - wanted):
            self.fail("presets", "preset for %s brand %s, which has no document" % (product, brand))

    def family(self, products, configs):
        documents = sorted(f[:-4] for f in os.listdir(configs) if f.endswith(".xml") and "_brand" in f)
        for name in documents:
            product, brand = name.split("_brand")
            where = "%s-brand%s" % (product, brand)
            path = os.path.join(products, where, "setup.exe")
            if not os.path.exists(path):
                self.fail(where, "no image at " + path)
                continue
            data = open(path, "rb").read()
            resources = self.image(where, data, product, brand)
            line = "%-18s %10d bytes" % (where, len(data))
            if product == "FULL":
                for key, nested in sorted(NESTED.items()):
                    inner = resources.get(key)
                    if inner is None:
                        self.fail(where, "carries no %s %d" % key)
                        continue
                    inner_resources = self.image("%s %s %d" % (where, key[0], key[1]), inner, nested, brand)
                    if nested == "ADS" and any(k not in inner_resources for k in ADS_STAGED):
                        self.fail(where, "its ADS image lacks an archive it stages")
                    line += ", %s %d: %s (%d bytes)" % (key[0], key[1], nested, len(inner))
                if any(k in resources for k in ADS_STAGED):
                    self.fail(where, "carries an archive its ADS image stages")
                if PLAYER_RESPONSE not in resources or b"szDir" not in resources[PLAYER_RESPONSE]:
                    self.fail(where, "carries no player response file (XML 388)")
            print(line)
        return len(documents)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("products")
    parser.add_argument("configs")
    parser.add_argument("--presets", help="CMakePresets.json to hold one preset per document")
    parser.add_argument("--ca", help="certificate (PEM) the images must be signed with")
    args = parser.parse_args()
    checker = Checker(args.ca)
    count = checker.family(args.products, args.configs)
    if args.presets:
        checker.presets(args.presets, args.configs)
    for failure in checker.failures:
        print("FAIL: " + failure)
    print("%d images checked, %s" % (count, "signed" if args.ca else "unsigned"))
    return 1 if checker.failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())

# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed copyright file is in Debian's machine-readable format, every licence its files
name has a paragraph of its own, and each paragraph's text points to a licence file that is
installed."""
import os
import re
import sys

from debian import copyright as dep5

path, licences_dir = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8") as text:
    parsed = dep5.Copyright(text, strict=True)

named = set()
for files in parsed.all_files_paragraphs():
    named.update(re.split(r"\s+(?:AND|OR)\s+", files.license.synopsis))
described = {paragraph.license.synopsis for paragraph in parsed.all_license_paragraphs()}
if named - described:
    sys.exit(f"{path}: no License paragraph for {sorted(named - described)}")

installed = set(os.listdir(licences_dir))
for paragraph in parsed.all_license_paragraphs():
    for name in re.findall(r"(?:^|\s)licenses/(\S+?)[.,]?(?:\s|$)", paragraph.license.text):
        if name not in installed:
            sys.exit(f"{path}: licenses/{name} is not installed")
print(f"{path}: {len(named)} licences, each described and installed")

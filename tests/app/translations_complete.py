# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text the sources give to translate has its English translation in the committed .ts file:
lupdate gathers the texts of the sources anew into a copy of it, and each message of the copy must
be translated, finished, and keep the source's %1, %2 ... and %n markers.

    translations_complete.py TS_FILE LUPDATE [LUPDATE_OPTION...] -- SOURCE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

arguments = sys.argv[1:]
split = arguments.index("--")
ts_file, lupdate, options, sources = arguments[0], arguments[1], arguments[2:split], arguments[split + 1:]

with tempfile.TemporaryDirectory() as folder:
    gathered = os.path.join(folder, os.path.basename(ts_file))
    shutil.copyfile(ts_file, gathered)
    subprocess.run([lupdate, *options, *sources, "-ts", gathered], check=True,
                   stdout=subprocess.DEVNULL)
    root = ElementTree.parse(gathered).getroot()

markers = re.compile(r"%(?:\d+|n)")
problems = []
count = 0
for context in root.iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        count += 1
        source = message.findtext("source") or ""
        translation = message.find("translation")
        forms = [translation.text or ""] if message.get("numerus") != "yes" else \
            [form.text or "" for form in translation.iter("numerusform")]
        where = f"{name}: {source!r}"
        if translation.get("type") in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{where} is {translation.get('type')}")
        elif not all(form.strip() for form in forms):
            problems.append(f"{where} has no translation")
        else:
            for form in forms:
                if sorted(set(markers.findall(form))) != sorted(set(markers.findall(source))):
                    problems.append(f"{where}: {form!r} has other markers than its source")
if problems:
    print("\n".join(problems))
    sys.exit(f"{len(problems)} of {count} texts lack their English translation in {ts_file}")
print(f"all {count} texts have their English translation")

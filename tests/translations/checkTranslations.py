#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every shipped translation is complete against the sources.

Each translation source is copied, brought up to date with the sources by
lupdate exactly as the update_translations target does, and compiled by
lrelease: a text added or changed in the sources and not yet translated shows
as an unfinished message. Every finished message must also keep the source's
place markers (%1, %2, ...), its access letter (&) if it has one, and the tab
before a shortcut shown beside a menu item.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

parser = argparse.ArgumentParser()
parser.add_argument("--lupdate", required=True)
parser.add_argument("--lrelease", required=True)
parser.add_argument("--source-root", required=True)
parser.add_argument("--lupdate-options", required=True, help="as one ;-separated CMake list")
parser.add_argument("--folders", required=True, help="as one ;-separated CMake list")
parser.add_argument("ts_files", nargs="+")
args = parser.parse_args()

MARKER = re.compile(r"%L?\d+")
ACCESS_MARK = re.compile(r"(?<!&)&(?!&)")
failures = []
with tempfile.TemporaryDirectory() as temp:
    copies = []
    for ts in map(pathlib.Path, args.ts_files):
        copies.append(pathlib.Path(temp) / ts.name)
        shutil.copyfile(ts, copies[-1])
    # One run reads the sources once for every language.
    subprocess.run([args.lupdate, *args.lupdate_options.split(";"),
                    *args.folders.split(";"), "-ts", *map(str, copies)],
                   cwd=args.source_root, check=True, capture_output=True)
    for ts, copy in zip(map(pathlib.Path, args.ts_files), copies):
        released = subprocess.run([args.lrelease, str(copy), "-qm", str(copy.with_suffix(".qm"))],
                                  check=True, capture_output=True, text=True).stdout
        generated = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)",
                              released)
        ignored = re.search(r"Ignored (\d+) untranslated source text", released)
        unfinished = (int(generated.group(3)) if generated else 0) + (int(ignored.group(1)) if ignored else 0)
        if not generated or unfinished:
            texts = []
            for context in ET.parse(copy).getroot().iter("context"):
                for message in context.iter("message"):
                    translation = message.find("translation")
                    if translation.get("type") == "unfinished" or not (translation.text or ""):
                        texts.append(f'{context.findtext("name")}: "{message.findtext("source")}"')
            failures.append(f"{ts.name}: {unfinished} unfinished message(s) after lupdate:\n    "
                            + "\n    ".join(texts))
        for context in ET.parse(ts).getroot().iter("context"):
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                translation = message.findtext("translation") or ""
                if not translation:
                    continue
                if sorted(MARKER.findall(source)) != sorted(MARKER.findall(translation)):
                    failures.append(f'{ts.name}: "{translation}" does not keep the markers of "{source}"')
                if bool(ACCESS_MARK.search(source)) != bool(ACCESS_MARK.search(translation)):
                    failures.append(f'{ts.name}: "{translation}" and "{source}" differ in having '
                                    "an access letter (&)")
                if source.count("\t") != translation.count("\t"):
                    failures.append(f'{ts.name}: "{translation}" does not keep the tab of "{source}"')
        print(f"{ts.name}: {generated.group(1) if generated else 0} messages, {unfinished} unfinished")

if failures:
    print("\n".join(failures), file=sys.stderr)
    print("Run `cmake --build build --target update_translations`, then translate the new "
          "messages in every translations/*.ts (see README.md, Translations).", file=sys.stderr)
    sys.exit(1)

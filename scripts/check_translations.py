#!/usr/bin/env python3
"""Checks that every translation is complete and current.

lupdate reads every text the sources of src/ mark for translation into a
temporary copy of each translations/*.ts (the files themselves are left as
they are); the check fails, listing them, when a text has no translation
(a new text nobody translated: "unfinished"), when a translation's text is
gone from the sources ("vanished"/"obsolete"), or when a translation is empty.

Usage: check_translations.py LUPDATE SOURCE_DIR   (exit status 1 and a list when it fails)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def problems_in(ts_path):
    problems = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            numerus = message.get("numerus") == "yes"
            text = "".join(translation.itertext()) if translation is not None else ""
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{kind}: [{name}] {source!r}")
            elif not numerus and not text.strip():
                problems.append(f"empty translation: [{name}] {source!r}")
    return problems


# A text handed to the translation whose \\u escape is followed by another hex
# digit ("\\u00B0C"): the compiler reads four digits (°C), lupdate reads on
# (U+0B0C), so the translation would never be found at run time.
TRANSLATED = re.compile(r'(?:\btr|translate|QT_TRANSLATE_NOOP)\(((?:\s*"(?:[^"\\]|\\.)*"\s*,?)+)')
GREEDY_ESCAPE = re.compile(r'\\u[0-9A-Fa-f]{5}')


def escapes_misread(src):
    problems = []
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for call in TRANSLATED.finditer(text):
                if GREEDY_ESCAPE.search(call.group(1)):
                    line = text.count("\n", 0, call.start()) + 1
                    problems.append(f"{os.path.relpath(path, src)}:{line}: a \\u escape followed by a hex digit "
                                    "(lupdate reads it as another character): write the character itself")
    return problems


def main():
    lupdate, root = sys.argv[1], os.path.abspath(sys.argv[2])
    folder = os.path.join(root, "translations")
    names = sorted(n for n in os.listdir(folder) if n.endswith(".ts"))
    if not names:
        print("no translations in", folder)
        return 1
    failed = False
    for p in escapes_misread(os.path.join(root, "src")):
        print(p)
        failed = True
    with tempfile.TemporaryDirectory() as tmp:
        for name in names:
            copy = os.path.join(tmp, name)
            shutil.copyfile(os.path.join(folder, name), copy)
            run = subprocess.run([lupdate, "-locations", "none", os.path.join(root, "src"), "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{name}: lupdate failed\n{run.stdout}{run.stderr}")
                failed = True
                continue
            found = problems_in(copy)
            if found:
                failed = True
                print(f"{name}: {len(found)} text(s) to translate or remove "
                      f"(cmake --build BUILD --target update_translations, then Qt Linguist):")
                for p in found:
                    print("  " + p)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

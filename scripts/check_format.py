#!/usr/bin/env python3
"""Checks that every C++ file of the tree is formatted as .clang-format says.

Runs clang-format (version 14, Debian 12's; scripts/setup.sh installs it) in
dry-run mode over the .cpp and .h files of src/, tests/, tools/, bench/ and
fuzz/, and lists each file it would change.

Usage: check_format.py [ROOT]   (exit status 1 and the list when a file is off
format, 2 when clang-format 14 is missing)
To format the tree: clang-format-14 -i $(git ls-files '*.cpp' '*.h')
"""
import os
import shutil
import subprocess
import sys

FOLDERS = ("src", "tests", "tools", "bench", "fuzz")
WANTED_MAJOR = "14"


def find_clang_format():
    for name in (os.environ.get("CLANG_FORMAT"), "clang-format-14", "clang-format"):
        if not name:
            continue
        path = shutil.which(name)
        if not path:
            continue
        version = subprocess.run([path, "--version"], capture_output=True, text=True).stdout
        # "Debian clang-format version 14.0.6" and the like: other versions
        # format some constructs differently, so only 14 decides.
        if f"version {WANTED_MAJOR}." in version:
            return path
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    tool = find_clang_format()
    if tool is None:
        print(f"clang-format {WANTED_MAJOR} not found (scripts/setup.sh installs clang-format-14)")
        return 2
    files = []
    for folder in FOLDERS:
        for base, dirs, names in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("build"))
            files += [os.path.join(base, n) for n in sorted(names) if n.endswith((".cpp", ".h"))]
    off = []
    for start in range(0, len(files), 100):
        batch = files[start:start + 100]
        run = subprocess.run([tool, "--style=file", "--dry-run", "-Werror", "--ferror-limit=1"] + batch,
                             capture_output=True, text=True)
        if run.returncode == 0:
            continue
        # One file at a time to name every file off format.
        for path in batch:
            one = subprocess.run([tool, "--style=file", "--dry-run", "-Werror", "--ferror-limit=1", path],
                                 capture_output=True, text=True)
            if one.returncode != 0:
                off.append(os.path.relpath(path, root))
    for path in off:
        print(f"{path}: not formatted as .clang-format says")
    if off:
        print(f"{len(off)} file(s) off format; clang-format-14 -i FILE formats one")
        return 1
    print(f"{len(files)} files formatted as .clang-format says")
    return 0


if __name__ == "__main__":
    sys.exit(main())

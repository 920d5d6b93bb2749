#!/usr/bin/env python3
"""Checks the include structure of src/: no include runs up the layers or in a circle.

The layering rule: every area of src/ has a level; a file includes only headers
of its own area or of an area on a lower level. Areas on the same level know
nothing of each other. Lower levels never name higher ones, so no chain of
includes between areas can close a circle. On top of that:
  - the acquisition knows nothing of the recording (it hands readings to sinks);
  - no two files of one area include each other, directly or through others.

Usage: check_includes.py [SRC_DIR]   (exit status 1 and a list when it fails)
"""
import os
import re
import sys

# Level of each area (a folder of src/; a sub-folder is an area of its own).
LEVELS = {
    "core": 0,          # records, seams, readings, text, timing (no Widgets)
    "files": 1,         # the program's files and the CSV recording
    "analysis": 1,      # uniformity figures, the recording reader
    "trend": 1,         # the trend chart without widgets
    "heatmap": 1,       # the heat map without widgets
    "replay": 2,        # a recording as a source, its replay, the comparison
    "report": 2,        # a recording's report: JSON, PDF, pictures (calorvue-report, RAPPORTO)
    "acquisition": 2,   # serial link, protocol, the cycle (a reading source)
    "session": 3,       # the session starter and the window's session control
    "ui": 3,            # Frame3D and window helpers
    "views/graph": 4,   # the Graph control
    "heatmap/view": 4,
    "trend/view": 4,
    "msgbox": 4,
    "recipe": 4,
    "uniformity": 5,    # the UNIFORMITÀ tab (a reading sink)
    "replay/view": 5,   # the replay's bar and session, the comparison panel
    "views": 6,         # the reading page, its views and ANDAMENTO (each a reading sink)
    "app": 7,           # the main window; ReadingTabs wires every tab to the sources
    "record": 7,        # calorvue-record
    "resources": 7,     # the artwork drawing program
}

# Headers an area must not include even though their level is lower.
FORBIDDEN = {
    "acquisition": ["files/CsvRecording.h", "files/RecordingSink.h"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def area_of(rel_dir):
    """The longest area name that the folder is or lies in."""
    best = None
    for area in LEVELS:
        if rel_dir == area or rel_dir.startswith(area + "/"):
            if best is None or len(area) > len(best):
                best = area
    return best


def main():
    src = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src"))
    problems = []
    graph = {}  # file -> files of src/ it includes
    for root, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            rel_dir = os.path.dirname(rel)
            area = area_of(rel_dir)
            if area is None:
                if rel_dir:
                    problems.append(f"{rel}: folder {rel_dir} has no level")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            graph[rel] = []
            for inc in INCLUDE.findall(text):
                if "/" not in inc:
                    # Same folder, as some programs include their own headers.
                    target = os.path.normpath(os.path.join(rel_dir, inc))
                    if os.path.exists(os.path.join(src, target)):
                        graph[rel].append(target)
                    continue
                if not os.path.exists(os.path.join(src, inc)):
                    continue  # generated (Version.h) or outside src/
                graph[rel].append(inc)
                target_area = area_of(os.path.dirname(inc))
                if target_area is None or target_area == area:
                    continue
                if LEVELS[target_area] >= LEVELS[area]:
                    problems.append(
                        f"{rel}: includes {inc}: {area} (level {LEVELS[area]}) may not include "
                        f"{target_area} (level {LEVELS[target_area]})")
                if inc in FORBIDDEN.get(area, []):
                    problems.append(f"{rel}: includes {inc}: {area} knows nothing of it")

    # Circles between files (include guards hide them from the compiler).
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in graph.get(node, []):
            if state.get(nxt) == 1:
                circle = stack[stack.index(nxt):] + [nxt]
                problems.append("include circle: " + " -> ".join(circle))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = 2

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in state:
            visit(node)

    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include problem(s)")
        return 1
    print(f"{len(graph)} files: every include runs down the layers, none in a circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())

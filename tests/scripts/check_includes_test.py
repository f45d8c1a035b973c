#!/usr/bin/env python3
"""The include check itself: each way round the layering is caught.

Builds a small tree beside the real map (docs/architecture.md copied as it
is), with one header of every folder the cases name, and runs
scripts/check-includes on it: clean, it passes; with one bad include of a
kind added, it fails and names that file and line. Exits 1 on the first case
that is not caught.
"""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "scripts", "check-includes")

# Headers the cases include; each exists in the scratch tree.
HEADERS = [
    "platform/files.h",
    "platform/physics/physics.h",
    "progress/save_data.h",
    "puzzle_world/level_data.h",
    "puzzle_world/movement_script.h",
    "lot/lot_level_asset.h",
    "lot/game_controller.h",
]

# (what, file, line): the file gets the line; the check must fail naming it.
BAD = [
    ("a quoted include of a higher layer", "src/platform/loop.cpp",
     '#include "progress/save_data.h"'),
    ("the same in angle brackets", "src/platform/loop.cpp", "#include <progress/save_data.h>"),
    ("an angle-bracket include of an engine part not allowed", "src/progress/save.cpp",
     "#include <platform/physics/physics.h>"),
    ("the level record reaching the puzzle mode", "src/puzzle_world/level_data_json.cpp",
     '#include "puzzle_world/movement_script.h"'),
    ("the lot record reaching the lot mode", "src/lot/lot_level_json.cpp",
     '#include "lot/game_controller.h"'),
    ("a third-party header outside its place", "src/progress/save.cpp", "#include <SDL.h>"),
    ("a quoted include of no file under src/", "src/progress/save.cpp",
     '#include "progress/nowhere.h"'),
    ("a folder without a rule", "src/nowhere/thing.cpp", '#include "platform/files.h"'),
]

# Includes that are fine, in the same files: the check must pass with them.
GOOD = [
    ("src/platform/loop.cpp", '#include "platform/files.h"'),
    ("src/platform/loop.cpp", "#include <vector>"),
    ("src/progress/save.cpp", "#include <platform/files.h>"),
    ("src/puzzle_world/level_data_json.cpp", '#include "puzzle_world/level_data.h"'),
    ("src/puzzle_world/level_build.cpp", '#include "puzzle_world/movement_script.h"'),
    ("src/lot/lot_level_json.cpp", '#include "lot/lot_level_asset.h"'),
    ("src/lot/game_controller.cpp", '#include "lot/lot_level_asset.h"'),
]


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "a", encoding="utf-8") as f:
        f.write(text + "\n")


def tree(extra=None):
    root = tempfile.mkdtemp(prefix="check-includes-test-")
    os.makedirs(os.path.join(root, "docs"))
    shutil.copy(os.path.join(ROOT, "docs", "architecture.md"), os.path.join(root, "docs"))
    for header in HEADERS:
        write(root, os.path.join("src", header), "#pragma once")
    for path, line in GOOD + ([extra] if extra else []):
        write(root, path, line)
    return root


def check(root):
    run = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def main():
    failures = 0
    root = tree()
    code, out = check(root)
    shutil.rmtree(root)
    if code != 0:
        print("the clean tree fails:\n" + out)
        failures += 1
    for what, path, line in BAD:
        root = tree((path, line))
        code, out = check(root)
        shutil.rmtree(root)
        if code != 1 or path + ":" not in out:
            print("not caught: %s (%s in %s):\n%s" % (what, line, path, out))
            failures += 1
    print("check-includes test: %d of %d bad includes caught, the clean tree %s" %
          (len(BAD) - failures, len(BAD), "fails" if failures and code else "passes"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

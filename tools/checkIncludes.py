#!/usr/bin/env python3
"""Checks that includes run one way between the layers, that areas stay apart, and that Qt stays at the edge."""

import re
import sys
from pathlib import Path, PurePosixPath

# From the ground up: a layer may include itself and those before it.
LAYERS = ["base", "platform", "engine", "model", "imageSheets", "libs", "core", "ui", "scripts", "desktop"]
# The rules of the game know nothing of the phone or the display.
PURE_LAYERS = {"model": {"base", "model"}}
QT_USERS = ("src/desktop/", "src/engine/painter/", "tools/", "tests/desktop/", "tests/drive/", "tests/engine/painter/", "tests/tools/")

INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)')
QT_HEADER = re.compile(r"Q[A-Zt]|qt\d*keychain/")


def fault(file, header):
    """Why `file`, a path from the project's root, may not include `header`; None when it may."""
    if QT_HEADER.match(header):
        return None if file.startswith(QT_USERS) else "Qt belongs to the desktop, the painter and the tools"
    root, layer, *rest = PurePosixPath(file).parts
    if root != "src" or layer not in LAYERS:
        return None
    if "../" in header:
        return "includes are written from src/"

    target, *below = PurePosixPath(header).parts
    if target not in LAYERS:
        return None
    if target not in PURE_LAYERS.get(layer, LAYERS[: LAYERS.index(layer) + 1]):
        return f"{layer} may not use {target}"
    if layer == target == "scripts" and len(rest) > 1 and len(below) > 1 and rest[0] != below[0]:
        return "an area may not use another area"
    return None


def faults(project):
    for folder in ("src", "demo", "tools", "tests"):
        for path in sorted(path for path in (project / folder).rglob("*") if path.suffix in (".cpp", ".h")):
            file = path.relative_to(project).as_posix()
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if (include := INCLUDE.match(line)) and (reason := fault(file, include[1])):
                    yield f"{file}:{number}: {include[1]}: {reason}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(__file__).resolve().parent.parent)) or None)

#!/usr/bin/env python3
"""Writes the C++ that defines the descriptor of each sprite sheet, as src/imageSheets/imageSheets.h declares them."""

import argparse
import json
import sys
from pathlib import Path

import markup
import packages
import sheets
from build import PROJECT
from cache import ArtError


def frame_row(name, cell, rotation):
    numbers = (*cell.place, *cell.size, *(cell.source or (0, 0, 0, 0)), f"{rotation % 360:.3f}f")
    return f"        {{{json.dumps(name)}, {{{', '.join(map(str, numbers))}}}}},\n"


def definition(sheet):
    rows = "".join(frame_row(name, *frame) for name, frame in sheet.frames.items())
    width, height = sheet.size
    return (
        f"const Descriptor& {sheet.name.replace('-', '')}() {{\n"
        f"    static constexpr Descriptor::NamedFrame frames[] = {{\n{rows}    }};\n"
        f'    static const Descriptor descriptor("imageSheets/{sheet.name}.png", {width}, {height}, frames);\n'
        f"    return descriptor;\n}}\n\n"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    output = parser.parse_args().output

    art = PROJECT / "art"
    try:
        found = sheets.read_all(art, markup.Expander(art / "parts", packages.icons()))
    except (ArtError, OSError) as error:
        sys.exit(f"art: {error}")
    output.write_text(
        '// Generated from art/sheets/.\n#include "imageSheets/imageSheets.h"\n\nnamespace pikora::imageSheets {\n\n'
        + "".join(map(definition, found))
        + "} // namespace pikora::imageSheets\n"
    )


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Lays pictures of art/ out on a contact sheet, each with its name and natural size."""

import argparse
import base64
import fnmatch
import struct
import sys
from html import escape
from pathlib import Path

import markup
import packages
import render
import sources
from build import PROJECT
from cache import ArtError

WIDTH = 1600
MARGIN = 8
CAPTION = 36


def tile(name, png, cell):
    content = png.read_bytes()
    width, height = struct.unpack(">II", content[16:24])
    scale = min(1, (cell - 2 * MARGIN) / max(width, height))
    return (
        f'<rect x="1" y="1" width="{cell - 2}" height="{cell + CAPTION - 2}" fill="#000" opacity=".1"/>'
        f'<image x="{(cell - width * scale) / 2}" y="{(cell - height * scale) / 2}" width="{width * scale}" '
        f'height="{height * scale}" href="data:image/png;base64,{base64.b64encode(content).decode()}"/>'
        f'<text x="{cell / 2}" y="{cell + 12}">{escape(name.stem)}</text>'
        f'<text x="{cell / 2}" y="{cell + 28}">{width} x {height}</text>'
    )


def contact_sheet(pngs, columns, background):
    cell = WIDTH // columns
    tiles = [
        f'<g transform="translate({index % columns * cell} {index // columns * (cell + CAPTION)})">{tile(name, png, cell)}</g>'
        for index, (name, png) in enumerate(pngs.items())
    ]
    height = -(-len(tiles) // columns) * (cell + CAPTION)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" font-family="Barlow Semi Condensed" '
        f'font-size="15" text-anchor="middle" fill="#fff"><rect width="100%" height="100%" fill="{background}"/>'
        f'{"".join(tiles)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("patterns", nargs="+", help="picture names such as 'userImage*', or sources such as art/common")
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--background", default="#5A6B7C")
    arguments = parser.parse_args()

    def is_chosen(picture):
        return any(
            fnmatch.fnmatchcase(picture.output.stem, pattern) or picture.source.is_relative_to(Path(pattern).resolve())
            for pattern in arguments.patterns
        )

    try:
        art = PROJECT / "art"
        pictures = sources.pictures(art, markup.Expander(art / "parts", packages.icons()))
        chosen = {picture.output: markup.document(picture.svg) for picture in pictures if is_chosen(picture)}
        if not chosen:
            raise ArtError("no picture matches")
        render.write_png(contact_sheet(render.render_all(chosen), arguments.columns, arguments.background), arguments.output)
    except (ArtError, OSError) as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()

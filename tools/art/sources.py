"""Finds the pictures that the files of art/ describe."""

import contextlib
import re
import xml.etree.ElementTree as xml
from pathlib import Path
from typing import NamedTuple

import markup
from cache import ArtError

_NOT_AREAS = ("parts", "sheets")


class Picture(NamedTuple):
    source: Path
    output: Path  # Relative to the share folder.
    svg: xml.Element


@contextlib.contextmanager
def blaming(source):
    """Names `source` in any fault raised inside."""
    try:
        yield
    except ArtError as error:
        raise ArtError(f"{source}: {error}") from None


def _rows(path):
    lines = (line for line in path.read_text(encoding="utf-8").splitlines() if line.strip() and not line.startswith("#"))
    return [[markup.fill(cell.strip(), markup.PALETTE) for cell in line.split("\t")] for line in lines]


def _icon_pictures(path, expander):
    for row in _rows(path):
        if row[0] == "name":
            continue
        if len(row) not in (3, 4):
            raise ArtError(f"'{row[0]}' needs a name, an icon, a size and perhaps a colour, with tabs between")
        name, icon, size, colour = (*row, "white")[:4]
        picture = xml.Element("svg", name=name, width=size, height=size)
        xml.SubElement(picture, "icon", name=icon, size=size, fill=markup.PALETTE.get(colour or "white", colour))
        yield from expander.pictures(picture, {})


def _drawn_pictures(path, expander):
    """The named <svg> elements of a file: once, or once for each row of the table beside it."""
    source, table = markup.read(path), path.with_suffix(".tsv")
    header, *rows = _rows(table) if table.exists() else [["name"], [path.stem]]
    for row in rows:
        if len(row) > len(header):
            raise ArtError(f"row '{row[0]}' has more cells than the header")
        values = dict.fromkeys(header, "") | dict(zip(header, row))
        for picture in expander.pictures(source, values):
            picture.attrib.setdefault("name", values.get("name", path.stem))
            yield picture


def _pictures_of(path, expander):
    if path.name == "icons.tsv":
        return _icon_pictures(path, expander)
    if path.suffix == ".svg":
        return _drawn_pictures(path, expander)
    if path.suffix == ".tsv" and not path.with_suffix(".svg").exists():
        raise ArtError("a table needs a template of the same name beside it")
    return []


def pictures(art, expander):
    """Every picture of every area."""
    found = {}
    for path in sorted(art.glob("*/**/*.*")):
        area, *below = path.parent.relative_to(art).parts
        if area in _NOT_AREAS:
            continue
        folder = Path("pikora-demo" if area == "demo" else "pikora/images", *below)
        with blaming(path):
            for svg in _pictures_of(path, expander):
                output = folder / (svg.get("name").removesuffix(".png") + ".png")
                if output in found:
                    raise ArtError(f"{output.name} is also drawn by {found[output].source}")
                found[output] = Picture(path, output, svg)
    return list(found.values())


def documents(pictures):
    """The SVG text of each output. The app's pictures also get a twin for dense screens, where that name is free."""
    plain, dense = {}, {}
    for source, output, svg in pictures:
        with blaming(source):
            plain[output] = markup.document(svg)
        if output.is_relative_to("pikora/images") and not re.search("@[23]x", output.name):
            dense[output.with_stem(output.stem + "@2x")] = markup.document(svg, zoom=2)
    return dense | plain

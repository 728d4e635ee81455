"""Packs the frames of art/sheets/ into sprite sheets."""

import xml.etree.ElementTree as xml
from dataclasses import dataclass
from pathlib import Path

import markup
import sources
from cache import ArtError

# Every cell keeps this clear border, so that a scaled frame takes no colour from its neighbours.
BORDER = 1


@dataclass
class Cell:
    """A rectangle of the sheet and the drawing in it."""

    drawing: list
    view: tuple  # The part of the drawing that is stored: x, y, width, height.
    source: tuple  # For a trimmed frame, the view's corner and the whole frame's size; else empty.
    place: tuple  # Its corner in the sheet; empty until it is packed.

    @property
    def size(self):
        return self.view[2:]


@dataclass
class Sheet:
    name: str
    size: tuple
    dense: bool
    frames: dict  # A cell and a rotation by each frame's name, in order.
    svg: xml.Element


def _integers(text):
    return tuple(round(markup.number(word)) for word in text.split())


def _size(element):
    return _integers(f"{element.get('width')} {element.get('height')}")


def _cell(frame):
    size, trim = _size(frame), _integers(frame.get("trim", ""))
    return Cell(list(frame), trim or (0, 0, *size), trim and trim[:2] + size, _integers(frame.get("at", "")))


def _fits(place, size, placed, bounds):
    def apart(other, axis):
        gap = max(other.place[axis] - place[axis] - size[axis], place[axis] - other.place[axis] - other.size[axis])
        return gap >= 2 * BORDER

    inside = all(place[axis] + size[axis] + BORDER <= bounds[axis] for axis in (0, 1))
    return inside and all(apart(other, 0) or apart(other, 1) for other in placed)


def _pack(cells, bounds):
    """Gives each cell that has no place yet the topmost, then leftmost, one that is free."""
    placed = []
    for cell in sorted(cells, key=lambda each: not each.place):
        xs, ys = (
            sorted({BORDER} | {other.place[axis] + other.size[axis] + 2 * BORDER for other in placed}) for axis in (0, 1)
        )
        candidates = [cell.place] if cell.place else ((x, y) for y in ys for x in xs)
        cell.place = next((place for place in candidates if _fits(place, cell.size, placed, bounds)), None)
        if not cell.place:
            raise ArtError("the frames do not fit the sheet")
        placed.append(cell)


def _sheet(name, root):
    frames, cells = {}, []
    for frame in root.findall("frame"):
        key, like = frame.get("name"), frame.get("like")
        if key in frames:
            raise ArtError(f"two frames are named '{key}'")
        if like and like not in frames:
            raise ArtError(f"no earlier frame is named '{like}'")
        if not like:
            cells.append(_cell(frame))
        frames[key] = (frames[like][0] if like else cells[-1], markup.number(frame.get("rotation", 0)))
    _pack(cells, _size(root))

    svg = xml.Element("svg", {key: value for key, value in root.items() if key != "dense"})
    svg.extend(root.findall("defs"))
    for cell in cells:
        box = dict(zip(("x", "y", "width", "height"), map(str, cell.place + cell.size)))
        xml.SubElement(svg, "svg", box, viewBox=" ".join(map(str, cell.view))).extend(cell.drawing)
    return Sheet(name, _size(root), "dense" in root.attrib, frames, svg)


def read_all(art, expander):
    found = []
    for path in sorted((art / "sheets").glob("*.svg")):
        with sources.blaming(path):
            found.append(_sheet(path.stem, *expander.pictures(markup.read(path), {})))
    return found


def documents(sheets):
    """The SVG text of each sheet, by the path of its PNG below the share folder."""
    folder = Path("pikora/imageSheets")
    plain = {folder / f"{sheet.name}.png": markup.document(sheet.svg) for sheet in sheets}
    return plain | {folder / f"{sheet.name}@2x.png": markup.document(sheet.svg, zoom=2) for sheet in sheets if sheet.dense}

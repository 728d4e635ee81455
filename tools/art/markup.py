"""Expands the shorthand of art/README.md into plain SVG."""

import ast
import copy
import operator
import re
import xml.etree.ElementTree as xml

from cache import ArtError

PALETTE = {
    "navy": "#001933", "deep": "#002E56", "blue": "#148AFF", "yellow": "#FFDB00", "amber": "#FFC000",
    "green": "#0FB17F", "red": "#D20A1E", "ink": "#303740", "slate": "#7E8C96", "mist": "#B4C7D5",
    "paper": "#FCFCFD", "band": "#E9EEF2", "white": "#FFFFFF",
}
ICON_GRID = 24
_OPERATORS = {
    ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv, ast.Mod: operator.mod, ast.Pow: operator.pow,
    ast.Lt: operator.lt, ast.Gt: operator.gt, ast.Eq: operator.eq,
}
_FUNCTIONS = {"min": min, "max": max, "abs": abs}


def read(path):
    """The root element of a source file, with namespaces dropped."""
    try:
        root = xml.parse(path).getroot()
    except xml.ParseError as error:
        raise ArtError(f"{path.name} is not well-formed: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.items()}
    return root


def number(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        raise ArtError(f"expected a number, found {text!r}") from None


def _calculate(node, values):
    if isinstance(node, ast.Constant):
        return number(node.value)
    if isinstance(node, ast.Name):
        return number(values[node.id])
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
        return -_calculate(node.operand, values)
    if isinstance(node, ast.BinOp):
        return _OPERATORS[type(node.op)](_calculate(node.left, values), _calculate(node.right, values))
    if isinstance(node, ast.Compare):
        operands = [_calculate(each, values) for each in (node.left, *node.comparators)]
        return all(_OPERATORS[type(op)](*pair) for op, *pair in zip(node.ops, operands, operands[1:]))
    if isinstance(node, ast.Call) and isinstance(node.func, ast.Name):
        return _FUNCTIONS[node.func.id](*(_calculate(each, values) for each in node.args))
    raise SyntaxError


def fill(text, values):
    """`text` with each {{name}}, {{arithmetic}} or {{arithmetic:format}} replaced."""

    def replace(match):
        key = match[1].strip()
        if key in values:
            return values[key]
        formula, _, form = key.partition(":")
        try:
            return format(_calculate(ast.parse(formula, mode="eval").body, values), form + "g")
        except (ArithmeticError, KeyError, SyntaxError, TypeError, ValueError):
            raise ArtError(f"unknown placeholder {match[0]}") from None

    return text and re.sub(r"\{\{(.*?)\}\}", replace, text)


class Expander:
    """Knows the icons and the shared parts, and makes a self-contained SVG of a picture's source."""

    def __init__(self, parts_folder, icons):
        self._icons = icons
        self._parts = {path.stem: read(path) for path in parts_folder.glob("*.svg")}
        self._shared = {element.get("id"): element for element in self._parts.pop("defs", [])}
        self._uses = 0

    def pictures(self, source, values):
        """The finished <svg> elements of a source whose root is <pictures>, or else its finished root alone."""
        self._uses = 0
        (root,) = self._expand(source, PALETTE | values)
        pictures = root.findall("svg") if root.tag == "pictures" else [root]
        for picture in pictures:
            if picture is not root:
                picture[:0] = copy.deepcopy(root.findall("defs"))
            self._add_shared_definitions(picture)
        return pictures

    def _add_shared_definitions(self, picture):
        text = xml.tostring(picture, encoding="unicode")
        for key in sorted(set(re.findall(r"url\(#([^)]+)\)", text)) - set(re.findall(r' id="([^"]+)"', text))):
            if key not in self._shared:
                raise ArtError(f"unknown url(#{key})")
            xml.SubElement(picture, "defs").extend(self._expand(self._shared[key], PALETTE))

    def _children(self, element, values):
        return [result for child in element for result in self._expand(child, values)]

    def _expand(self, element, values):
        if fill(element.get("if", "1"), values) in ("", "0"):
            return []
        attributes = {key: fill(value, values) for key, value in element.items() if key != "if"}
        if element.tag == "for":
            return self._loop(element, attributes, values)
        if element.tag == "icon":
            return [self._icon(attributes)]
        if element.tag == "part":
            return [self._part(attributes)]
        result = xml.Element(element.tag, attributes)
        result.text, result.tail = fill(element.text, values), fill(element.tail, values)
        result.extend(self._children(element, values))
        return [result]

    def _loop(self, element, attributes, values):
        def items(text):
            span = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", text)
            return [str(n) for n in range(int(span[1]), int(span[2]) + 1)] if span else re.split(r"\s*,\s*", text)

        lists = [items(text) for text in attributes.values()]
        if len({len(each) for each in lists}) != 1:
            raise ArtError("the lists of a <for> must be equally long")
        return [result for row in zip(*lists) for result in self._children(element, values | dict(zip(attributes, row)))]

    def _icon(self, attributes):
        name = attributes.pop("name", "")
        if name not in self._icons:
            raise ArtError(f"unknown icon '{name}'")
        size = number(attributes.pop("size", ICON_GRID))
        x, y = (
            number(attributes.pop("c" + axis)) - size / 2 if "c" + axis in attributes else number(attributes.pop(axis, 0))
            for axis in "xy"
        )
        group = xml.Element("g", {"fill": PALETTE["white"]} | attributes)
        xml.SubElement(group, "path", d=self._icons[name], transform=f"translate({x:g} {y:g}) scale({size / ICON_GRID:g})")
        return group

    def _part(self, attributes):
        name = attributes.pop("name", "")
        if name not in self._parts:
            raise ArtError(f"unknown part '{name}'")
        part = self._parts[name]
        self._uses += 1
        values = PALETTE | {"id": f"{name}{self._uses}"}
        values |= {key: attributes.pop(key, fill(default, PALETTE)) for key, default in part.items()}
        place = f"translate({attributes.pop('x', 0)} {attributes.pop('y', 0)}) scale({attributes.pop('scale', 1)})"
        group = xml.Element("g", attributes)
        xml.SubElement(group, "g", transform=place).extend(self._children(part, values))
        return group


def document(picture, zoom=1):
    """The text of an expanded <svg> at `zoom` times its size. Its viewBox or its size may be left out."""
    box = picture.get("viewBox") or f"0 0 {picture.get('width')} {picture.get('height')}"
    extent = dict(zip(("width", "height"), re.split(r"[\s,]+", box)[2:]))
    size = {key: str(round(number(picture.get(key, default))) * zoom) for key, default in extent.items()}
    attributes = {key: value for key, value in picture.items() if key != "name"}
    root = xml.Element("svg", {"font-family": "Figtree"} | attributes | size, viewBox=box, xmlns="http://www.w3.org/2000/svg")
    root.extend(picture)
    return xml.tostring(root, encoding="unicode")

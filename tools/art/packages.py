"""The fonts and icons, fetched from npm at pinned versions."""

import functools
import json
import re
import subprocess
import tarfile
import tempfile
from pathlib import Path

import cache
from cache import ArtError

ICON_PACKAGE = "@mdi/svg@7.4.47"
FONT_PACKAGES = {
    "Oswald": ("@expo-google-fonts/oswald@0.4.2", ["300Light", "400Regular", "500Medium", "700Bold"]),
    "Figtree": ("@expo-google-fonts/figtree@0.4.1", ["400Regular", "600SemiBold", "700Bold"]),
    "BarlowSemiCondensed": ("@expo-google-fonts/barlow-semi-condensed@0.4.1", ["400Regular", "600SemiBold", "700Bold"]),
    "RussoOne": ("@expo-google-fonts/russo-one@0.4.1", ["400Regular"]),
}
VERSIONS = cache.digest(ICON_PACKAGE, repr(FONT_PACKAGES))


def _download(package):
    """The files of an npm package by their base names. None of its code is run."""
    with tempfile.TemporaryDirectory() as scratch:
        done = subprocess.run(["npm", "pack", "--ignore-scripts", package], cwd=scratch, capture_output=True, text=True)
        if done.returncode != 0:
            raise ArtError(f"npm could not fetch {package}:\n{done.stderr.strip()}")
        with tarfile.open(next(Path(scratch).glob("*.tgz"))) as archive:
            return {Path(member.name).name: archive.extractfile(member).read() for member in archive if member.isfile()}


def _unpack(folder):
    licences = folder / "fonts" / "licences"
    licences.mkdir(parents=True)
    for family, (package, styles) in FONT_PACKAGES.items():
        files = _download(package)
        (licences / f"{family}.txt").write_bytes(files["LICENSE_FONT"])
        for name in (f"{family}_{style}.ttf" for style in styles):
            (folder / "fonts" / name).write_bytes(files[name])

    files = _download(ICON_PACKAGE)
    (licences / "MaterialDesignIcons.txt").write_bytes(files["LICENSE"])
    outlines = {
        name.removesuffix(".svg"): re.search(r' d="([^"]*)"', content.decode())[1]
        for name, content in files.items()
        if name.endswith(".svg")
    }
    (folder / "icons.json").write_text(json.dumps(outlines, indent=0, sort_keys=True))
    (folder / "fonts.conf").write_text(
        '<fontconfig><dir prefix="relative">fonts</dir><cachedir prefix="xdg">pikora-art/fontconfig</cachedir></fontconfig>'
    )


def folder():
    """Holds fonts/ as it ships, icons.json, and a fonts.conf that knows those fonts and no others."""
    return cache.entry(f"packages/{VERSIONS}", _unpack)


@functools.cache
def icons():
    """Each icon's path data, on a grid of 24, by its name."""
    return json.loads((folder() / "icons.json").read_text())

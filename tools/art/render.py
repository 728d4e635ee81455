"""Turns SVG text into PNG files of the cache."""

import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

import cache
import packages
from cache import ArtError


def write_png(document, path):
    # One thread each: the pictures are rendered side by side already.
    environment = os.environ | {"FONTCONFIG_FILE": str(packages.folder() / "fonts.conf"), "RAYON_NUM_THREADS": "1"}
    done = subprocess.run(["rsvg-convert", "--output", path], input=document.encode(), env=environment, capture_output=True)
    if done.returncode != 0:
        raise ArtError(done.stderr.decode().strip())


def render_all(documents):
    """Maps each key of `documents` to its PNG, rendering those that the cache lacks."""

    def render(name, document):
        try:
            key = cache.digest(packages.VERSIONS, document)
            return cache.entry(f"png/{key}.png", lambda draft: write_png(document, draft))
        except ArtError as error:
            raise ArtError(f"{name}: {error}") from None

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return dict(zip(documents, pool.map(render, documents, documents.values())))

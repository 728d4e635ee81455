#!/usr/bin/env python3
"""Fills a build's share folder with the pictures of art/, the fonts, and the files of resources/."""

import argparse
import filecmp
import shutil
import sys
from pathlib import Path

import cache
import markup
import packages
import packs
import render
import sheets
import sources
from cache import ArtError

TOOL = Path(__file__).resolve().parent
PROJECT = TOOL.parent.parent


def files_below(*folders):
    return [path for folder in folders for path in sorted(folder.rglob("*")) if path.is_file()]


def outputs(share):
    return files_below(share / "pikora", share / "pikora-demo")


def copies(folder, destination):
    return {destination / path.relative_to(folder): path for path in files_below(folder)}


def install(files, share):
    """Makes the output folders hold exactly `files`, leaving alone those that are already right."""
    for path in outputs(share):
        if path.relative_to(share) not in files:
            path.unlink()
    for name, source in files.items():
        target = share / name
        if not (target.exists() and filecmp.cmp(source, target, shallow=False)):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)


def build(project, share):
    expander = markup.Expander(project / "art" / "parts", packages.icons())
    documents = sources.documents(sources.pictures(project / "art", expander))
    files = render.render_all(documents | sheets.documents(sheets.read_all(project / "art", expander)))
    files |= copies(packages.folder() / "fonts", Path("pikora/fonts"))
    files |= copies(project / "resources", Path("pikora"))
    demo = copies(project / "art" / "demo", Path("pikora-demo"))
    files |= {name: source for name, source in demo.items() if name.suffix in (".mp4", ".txt")}
    install(packs.zipped(files), share)


def fingerprint(files):
    return cache.digest(*(f"{path} {path.stat().st_mtime_ns}" for path in files))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("share", type=Path, help="the folder to fill, such as build/dev/share")
    share = parser.parse_args().share.resolve()

    # Taken before the build, so that a file edited meanwhile is not mistaken for built.
    inputs = fingerprint(files_below(PROJECT / "art", PROJECT / "resources") + sorted(TOOL.glob("*.py")))
    stamp = share / ".fingerprint"
    if stamp.exists() and stamp.read_text() == inputs + fingerprint(outputs(share)):
        return
    try:
        build(PROJECT, share)
    except (ArtError, OSError) as error:
        sys.exit(f"art: {error}")
    stamp.write_text(inputs + fingerprint(outputs(share)))


if __name__ == "__main__":
    main()

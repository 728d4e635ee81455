"""Zips the demo's contest image packs: the folder art/demo/packs/<contest id>/ gives packs/<contest id>.zip."""

import zipfile
from pathlib import Path

import cache

_PACKS = Path("pikora-demo/packs")


def _archive(members):
    def write(path):
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
            for name, content in members.items():
                # ZipInfo's date is fixed, so the same members give the same bytes, and so the same ETag.
                archive.writestr(zipfile.ZipInfo(name), content, zipfile.ZIP_DEFLATED)

    key = cache.digest(*(name + content.hex() for name, content in members.items()))
    return cache.entry(f"zip/{key}.zip", write)


def zipped(files):
    """`files`, with those of each pack's folder replaced by one archive, where their names start with the contest's id."""
    result, packs = {}, {}
    for name, source in sorted(files.items()):
        if name.parent.parent == _PACKS:
            packs.setdefault(name.parent.name, {})[f"{name.parent.name}_{name.name}"] = source.read_bytes()
        else:
            result[name] = source
    return result | {_PACKS / f"{contest}.zip": _archive(members) for contest, members in packs.items()}

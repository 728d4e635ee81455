"""The per-user store of downloads and rendered pictures.

An entry is named after what it was made from and appears by an atomic rename, so any number of builds can share
the store at once, and deleting it only costs time.
"""

import hashlib
import os
import tempfile
from pathlib import Path


class ArtError(Exception):
    """A fault that the builder reports in one line, without a traceback."""


def digest(*texts):
    return hashlib.sha256("\0".join(texts).encode()).hexdigest()[:32]


def entry(name, make):
    """The path of the file or folder `name` in the store; `make(path)` writes it the first time."""
    root = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pikora-art"
    path = root / name
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=root) as scratch:
            draft = Path(scratch) / path.name
            make(draft)
            try:
                draft.rename(path)
            except OSError:
                # Another build may have finished the same folder first.
                if not path.exists():
                    raise
    return path

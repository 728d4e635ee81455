import struct
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "art"))

from build import build, outputs
from cache import ArtError

SQUARE = '<svg width="4" height="4"/>'


class ArtBuilderTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.project = Path(scratch.name)
        self.share = self.project / "share"

    def build(self, sources):
        """Builds a project whose art is exactly `sources`, and gives the size of each picture made."""
        for stale in self.project.glob("art/**/*.*"):
            stale.unlink()
        for name, text in sources.items():
            path = self.project / "art" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        build(self.project, self.share)
        return {
            str(path.relative_to(self.share)): struct.unpack(">II", path.read_bytes()[16:24])
            for path in outputs(self.share)
            if path.suffix == ".png"
        }

    def test_each_form_of_source_gives_its_pictures(self):
        made = self.build({
            "a/cards/Big One@3x.svg": '<svg viewBox="0 0 30 20"/>',
            "a/tiles.svg": '<svg width="{{side * 2}}" height="{{side}}"/>',
            "a/tiles.tsv": "name\tside\ntile\t5\n",
            "b/icons.tsv": "home\thome\t8\nhome@2x\thome\t9\tnavy\n",
            "demo/team/all.svg": '<pictures><for i="1..2"><svg name="t{{i:02}}" width="{{i}}" height="1"/></for></pictures>',
        })
        self.assertEqual(made, {
            "pikora/images/cards/Big One@3x.png": (30, 20),
            "pikora/images/tile.png": (10, 5),
            "pikora/images/tile@2x.png": (20, 10),
            "pikora/images/home.png": (8, 8),
            "pikora/images/home@2x.png": (9, 9),
            "pikora-demo/team/t01.png": (1, 1),
            "pikora-demo/team/t02.png": (2, 1),
        })

    def test_a_rebuild_follows_a_changed_part_and_drops_what_is_gone(self):
        user = {"a/dot@3x.svg": '<svg width="4" height="4"><part name="dot"/></svg>'}
        picture = self.share / "pikora/images/dot@3x.png"
        self.build(user | {"parts/dot.svg": '<part><circle r="2"/></part>', "a/old.svg": SQUARE})
        before = picture.read_bytes()

        made = self.build(user | {"parts/dot.svg": '<part><circle r="3"/></part>'})
        self.assertEqual(list(made), ["pikora/images/dot@3x.png"])
        self.assertNotEqual(picture.read_bytes(), before)

    def test_a_pack_folder_becomes_one_archive(self):
        self.assertEqual(self.build({"demo/packs/gala/tile.svg": SQUARE, "demo/packs/gala/config.txt": "{}"}), {})
        with zipfile.ZipFile(self.share / "pikora-demo/packs/gala.zip") as pack:
            self.assertEqual(pack.namelist(), ["gala_config.txt", "gala_tile.png"])

    def test_a_fault_names_its_source(self):
        frames = '<frame name="a" width="6" height="6"/><frame name="b" width="6" height="6"/>'
        cases = {
            "b/x.svg: x.png is also drawn by .*a/x.svg": {"a/x.svg": SQUARE, "b/x.svg": SQUARE},
            "icons.tsv: unknown icon 'nothing-such'": {"a/icons.tsv": "x\tnothing-such\t8"},
            "x.svg: unknown placeholder {{sde}}": {"a/x.svg": '<svg width="{{sde}}" height="4"/>'},
            "x.svg is not well-formed": {"a/x.svg": "<svg>"},
            "x.svg: the frames do not fit": {"sheets/x.svg": f'<sheet width="15" height="15">{frames}</sheet>'},
        }
        for message, sources in cases.items():
            with self.subTest(message), self.assertRaisesRegex(ArtError, message):
                self.build(sources)


if __name__ == "__main__":
    unittest.main()

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from checkIncludes import fault


class CheckIncludesTest(unittest.TestCase):
    def test_only_includes_against_the_layering_are_faults(self):
        cases = [
            ("src/ui/card.cpp", "core/app.h", True),
            ("src/core/app.cpp", "ui/card.h", False),
            ("src/model/contest.h", "engine/node.h", False),
            ("src/base/json.cpp", "../core/app.h", False),
            ("src/scripts/lobby/tile.cpp", "scripts/lobby/tile.h", True),
            ("src/scripts/lobby/tile.cpp", "scripts/entry/pager.h", False),
            ("src/scripts/screens.cpp", "scripts/entry/pager.h", True),
            ("src/engine/painter/painter.cpp", "QPainter", True),
            ("src/engine/node.cpp", "QtGui/QPainter", False),
        ]
        for file, header, allowed in cases:
            with self.subTest(file=file, header=header):
                self.assertEqual(fault(file, header) is None, allowed)


if __name__ == "__main__":
    unittest.main()

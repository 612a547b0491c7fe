#!/usr/bin/env python3
"""scripts/rename-elements on a small tree of its own: what it rewrites, what
it leaves, that a second run changes nothing, and that a bad table writes
nothing."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "rename-elements")

SCENE = """{
  "name": "GameScene",
  "controllers": [{"type": "GameManager", "element": "box_0"}],
  "elements": [
    {"name": "box_0", "in": "box[0]", "shape": "none"},
    {"name": "box_0_label", "parent": "box_0", "text": "box_0",
     "animation": {"clips": {"box_0": {"length": 1, "tracks": [{"target": "box_1", "property": "alpha", "keys": [[0, 1]]}]}}}},
    {"name": "box_1", "in": "box[1]", "picture": "box_1"}
  ],
  "tweens": [{"id": "box_0", "target": "box_0", "property": "x", "to": 1, "duration": 1, "alsoTargets": ["box_1", "other"]}],
  "sounds": {"SE_UI": [{"name": "box_1", "sound": "beep"}]}
}
"""
OTHER = '{"elements": [{"name": "other", "parent": "box_1"}, {"name": "box_1_shine", "parent": "box_1"}]}\n'
WALK = "expect text box_0_label Hello\ntap box[1]\n# box_1 and box_10 and box_1x\n"
TEXTS = '{"box_0": "Hello"}\n'
TABLE = "# a comment\nbox_0  lamp_off   # the first\nbox_0_label\tlamp_off_label\nbox_1 lamp_on\n"


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return f.read()


class RenameElements(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        write(self.root, "assets/scenes/GameScene.json", SCENE)
        write(self.root, "assets/scenes/game/other.json", OTHER)
        write(self.root, "tests/walkthroughs/a.nrs", WALK)
        write(self.root, "assets/texts/English/a.json", TEXTS)

    def tearDown(self):
        self.dir.cleanup()

    def run_tool(self, table, *flags):
        write(self.root, "table.tsv", table)
        return subprocess.run([sys.executable, TOOL, "--root", self.root, *flags, os.path.join(self.root, "table.tsv")],
                              capture_output=True, text=True)

    def test_renames_every_reference_and_nothing_else(self):
        r = self.run_tool(TABLE)
        self.assertEqual(r.returncode, 0, r.stderr)
        expected = (SCENE.replace('"element": "box_0"', '"element": "lamp_off"')
                    .replace('{"name": "box_0", "in"', '{"name": "lamp_off", "in"')
                    .replace('"name": "box_0_label", "parent": "box_0"', '"name": "lamp_off_label", "parent": "lamp_off"')
                    .replace('"target": "box_1"', '"target": "lamp_on"')
                    .replace('"name": "box_1", "in"', '"name": "lamp_on", "in"')
                    .replace('"target": "box_0"', '"target": "lamp_off"')
                    .replace('["box_1", "other"]', '["lamp_on", "other"]'))
        # texts, pictures, clip and tween ids and a sound's name are not element names
        self.assertEqual(read(self.root, "assets/scenes/GameScene.json"), expected)
        self.assertEqual(read(self.root, "assets/scenes/game/other.json"),
                         OTHER.replace('"box_1"', '"lamp_on"'))
        self.assertIn("box_1_shine, a child of lamp_on, is still named after box_1", r.stdout)
        self.assertEqual(read(self.root, "tests/walkthroughs/a.nrs"),
                         "expect text lamp_off_label Hello\ntap box[1]\n# lamp_on and box_10 and box_1x\n")
        self.assertEqual(read(self.root, "assets/texts/English/a.json"), TEXTS)

        again = self.run_tool(TABLE)
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertIn("0 to do, 3 already done", again.stdout)
        self.assertIn("box_1_shine, a child of lamp_on, is still named after box_1", again.stdout)
        self.assertEqual(read(self.root, "assets/scenes/GameScene.json"), expected)

    def test_check_writes_nothing(self):
        r = self.run_tool(TABLE, "--check")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("would change 3 files", r.stdout)
        self.assertEqual(read(self.root, "assets/scenes/GameScene.json"), SCENE)

    def test_a_bad_table_writes_nothing(self):
        cases = [
            ("box_0 a\nbox_0 b\n", "old name box_0 is also given"),
            ("box_0 a\nbox_1 a\n", "new name a is also given"),
            ("box_0 other\n", "other is already the name of an element"),
            ("box_9 lamp\n", "no scene has an element box_9"),
            ("box_0 box_1\nbox_1 lamp\n", "new name box_1 is an old name of the table too"),
            ("box_0\n", "expected two names"),
            ("box_0 lamp-on\n", "is not an element name"),
        ]
        for table, message in cases:
            with self.subTest(table=table):
                r = self.run_tool(table)
                self.assertEqual(r.returncode, 1)
                self.assertIn(message, r.stderr)
                self.assertEqual(read(self.root, "assets/scenes/GameScene.json"), SCENE)


if __name__ == "__main__":
    unittest.main()

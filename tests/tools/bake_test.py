"""Runs the real bake in a small project of its own, which has only settings and texts."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake"
HEADER = "KEY,EN,ES,FR,DE,PT,RU\n"


class Bake(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root = self.folder / "project"
        for name in ("main.py", "job.py", "steps/settings.py", "steps/texts.py"):
            self.write(f"tools/bake/{name}", (BAKE / name).read_text())

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text, encoding="utf-8", errors="surrogateescape")

    def bake(self):
        return subprocess.run([sys.executable, self.root / "tools/bake/main.py"], capture_output=True, text=True)

    def baked(self, name):
        return self.root / "build/assets" / name

    def test_puts_texts_and_remote_defaults_in_the_games_formats(self):
        self.write("assets/texts/menu.csv", HEADER + '# A comment\n<HI>,"Hi, you",b,c,d,e,f\n')
        self.write("assets/remote/COUNT.json", "7")
        self.write("assets/remote/MODEL.json", '{ "a": [1, 2] }')
        self.assertEqual(self.bake().returncode, 0)
        self.assertEqual(self.baked("texts/Localization_Child.csv").read_text(), HEADER + "<HI>,Hi; you,b,c,d,e,f\n")
        defaults = json.loads(self.baked("settings/RemoteConfigSettings.json").read_text())["DefaultsDictionary"]
        self.assertEqual(defaults["COUNT"], {"Type": 0, "IntValue": 7, "StringValue": ""})
        self.assertEqual(defaults["MODEL"], {"Type": 1, "IntValue": 0, "StringValue": '{"a":[1,2]}'})

    def test_redoes_only_what_changed_even_in_a_copy(self):
        for name in ("Kept", "Changed", "Removed"):
            self.write(f"assets/settings/{name}.json", "1")
        self.bake()
        self.root = shutil.copytree(self.root, self.folder / "copy", copy_function=shutil.copyfile)
        self.baked("settings/Kept.json").write_text("untouched")
        self.write("assets/settings/Changed.json", "2")
        (self.root / "assets/settings/Removed.json").unlink()
        self.bake()
        self.assertEqual(self.baked("settings/Kept.json").read_text(), "untouched")
        self.assertEqual(self.baked("settings/Changed.json").read_text(), "2")
        self.assertFalse(self.baked("settings/Removed.json").exists())

    def test_a_fault_fails_every_bake_with_its_file_and_line(self):
        for name, text, line in [
            ("assets/texts/a.csv", HEADER + "<A>,too,few\n", 2),
            ("assets/texts/a.csv", HEADER + "<A>,a,b,c,d,e,f\n\n<A>,a,b,c,d,e,f\n", 4),
            ("assets/texts/a.csv", "\ufeff" + HEADER + "<A>,a,b,caf\udce9,d,e,f\n", 2),
            ("assets/settings/A.json", '{\n"a": 1,\n"b" 2}', 3),
        ]:
            self.write(name, text)
            for result in (self.bake(), self.bake()):
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{name}:{line}: ", result.stderr)
            (self.root / name).unlink()


if __name__ == "__main__":
    unittest.main()

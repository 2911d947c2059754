"""Every text key and sound alias that the sources or the settings spell out exists.

A misspelt one would show only on the screen that uses it, and a sound not even there: it is just not played.
"""

import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

TEXT_KEY = r'"(<\w+>)"'
# The argument of a play, or the value of a member that holds a sound.
SOUND_ALIAS = r'(?:SoundSystem::Play\(|Play(?:Clip|Music)Alias\(|\b\w*[Ss]ound\w*"? ?[=:] )"(\w+)"'


def uses(pattern):
    """Each match outside comments, as (name, "file:line")."""
    for files in ("src/**/*.h", "src/**/*.cpp", "assets/**/*.json"):
        for path in sorted(ROOT.glob(files)):
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if not line.lstrip().startswith("//"):
                    yield from ((name, f"{path.relative_to(ROOT)}:{number}") for name in re.findall(pattern, line))


class Names(unittest.TestCase):
    def assert_known(self, pattern, known):
        used = list(uses(pattern))
        self.assertTrue(used)
        unknown = [f"{place}: {name}" for name, place in used if name not in known]
        self.assertFalse(unknown, "\n" + "\n".join(unknown))

    def test_text_keys(self):
        tables = (path.read_text(encoding="utf-8") for path in ROOT.glob("assets/texts/**/*.csv"))
        self.assert_known(TEXT_KEY, {line.split(",")[0] for table in tables for line in table.splitlines()})

    def test_sound_aliases(self):
        store = json.loads((ROOT / "assets/settings/SoundStoreSettings.json").read_text(encoding="utf-8"))
        self.assert_known(SOUND_ALIAS, {entry["Alias"] for entry in store["Sounds"] + store["Musics"]})


if __name__ == "__main__":
    unittest.main()

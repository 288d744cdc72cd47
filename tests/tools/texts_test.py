import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "resources")]

from resource_build.assets import ResourceError
from tables.texts import merge


class MergeTextsTest(unittest.TestCase):
    def merged(self, *contents):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for number, content in enumerate(contents):
            (folder / f"{number}.json").write_text(content)
        return merge(sorted(folder.iterdir()))

    def test_joins_the_files(self):
        self.assertEqual(self.merged('{"a": "x"}', '{"b": ""}'), {"a": "x", "b": ""})

    def test_names_the_file_of_a_fault(self):
        faults = {
            "twice: in 0.json and in 1.json": ['{"a": "x"}', '{"a": "x"}'],
            "twice: in 0.json and in 0.json": ['{"a": "x", "a": "y"}'],
            '0.json: "a" needs': ['{"a": "NONE"}'],
            "0.json: Expecting": ['{"a": }'],
        }
        for message, contents in faults.items():
            with self.subTest(message), self.assertRaisesRegex(ResourceError, message):
                self.merged(*contents)

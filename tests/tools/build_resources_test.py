import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools" / "build_resources.py"


class BuildResourcesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, content):
        file = self.root / "sources" / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(content)

    def build(self, *declarations):
        body = "".join(f"    assets.{declaration}\n" for declaration in declarations)
        self.write("builder.py", f"def build(assets):\n{body}")
        return self.run_build()

    def run_build(self):
        folders = [f"--{name}={self.root / name}" for name in ("sources", "assets", "cache")]
        return subprocess.run([sys.executable, "-B", BUILD, *folders], capture_output=True, text=True)

    def built(self):
        return {file.name: file.read_text() for file in (self.root / "assets").iterdir()}

    def test_follows_the_sources(self):
        self.build("file('kept', 'a')", "file('changed', 'b')", "file('dropped', 'c')")
        run = self.build("file('kept', 'a')", "command('changed', {'in': 'new'}, [['cp', 'in', 'out']], 'out')")
        self.assertEqual(self.built(), {"kept": "a", "changed": "new"})
        self.assertIn("1 of 2", run.stdout)

    def test_runs_a_builder_again_when_something_it_used_changes(self):
        self.write("words.py", "WORD = 'a'")
        self.write("notes/1.txt", "b")
        notes = f"sorted(__import__('pathlib').Path('{self.root}/sources/notes').glob('*.txt'))"
        self.build(f"file('all', __import__('words').WORD + ''.join(note.read_text() for note in {notes}))")
        for name, content, expected in [
            ("words.py", "WORD = 'AA'", "AAb"),
            ("notes/1.txt", "BB", "AABB"),
            ("notes/2.txt", "c", "AABBc"),
        ]:
            self.write(name, content)
            self.run_build()
            self.assertEqual(self.built(), {"all": expected})

    def test_recovers_from_a_failed_run(self):
        self.build("file('a', 'first')")
        run = self.build("file('a', 'second')", "command('b', {}, [['false']], 'out')")
        self.assertIn("b: false failed", run.stderr)
        self.build("file('a', 'first')")
        self.assertEqual(self.built(), {"a": "first"})

    def test_refuses_two_different_files_of_one_name(self):
        self.assertIn("declared twice", self.build("file('a', '1')", "file('a', '2')").stderr)

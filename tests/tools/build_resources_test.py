import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools" / "build_resources.py"


class BuildResourcesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / "sources").mkdir()

    def build(self, *declarations):
        body = "".join(f"    assets.{declaration}\n" for declaration in declarations)
        (self.root / "sources" / "builder.py").write_text(f"def build(assets):\n{body}")
        folders = [f"--{name}={self.root / name}" for name in ("sources", "assets", "cache")]
        return subprocess.run([sys.executable, "-B", BUILD, *folders], capture_output=True, text=True)

    def built(self):
        return {file.name: file.read_text() for file in (self.root / "assets").iterdir()}

    def test_follows_the_sources(self):
        self.build("file('kept', 'a')", "file('changed', 'b')", "file('dropped', 'c')")
        run = self.build("file('kept', 'a')", "command('changed', {'in': 'new'}, [['cp', 'in', 'out']], 'out')")
        self.assertEqual(self.built(), {"kept": "a", "changed": "new"})
        self.assertIn("1 of 2", run.stdout)

    def test_recovers_from_a_failed_run(self):
        self.build("file('a', 'first')")
        run = self.build("file('a', 'second')", "command('b', {}, [['false']], 'out')")
        self.assertIn("b: false failed", run.stderr)
        self.build("file('a', 'first')")
        self.assertEqual(self.built(), {"a": "first"})

    def test_refuses_two_different_files_of_one_name(self):
        self.assertIn("declared twice", self.build("file('a', '1')", "file('a', '2')").stderr)

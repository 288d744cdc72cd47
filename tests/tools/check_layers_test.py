import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"


class CheckLayersTest(unittest.TestCase):
    def test_planted_includes(self):
        cases = [
            ("ui", '"core/json.h"', True),
            ("model", '"progress/quest_progress.h"', True),
            ("engine", "<SDL.h>", True),
            ("core", '"ui/scene.h"', False),
            ("core", "<ui/scene.h>", False),
            ("core", '"../ui/scene.h"', False),
            ("nodes", "<GLES2/gl2.h>", False),
            ("elsewhere", "<vector>", False),
        ]
        for folder, header, allowed in cases:
            with self.subTest(folder=folder, header=header), tempfile.TemporaryDirectory() as root:
                Path(root, folder).mkdir()
                Path(root, folder, "planted.cpp").write_text(f"#include {header}\n")
                run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
                self.assertEqual(run.returncode == 0, allowed, run.stderr)
                self.assertEqual("planted.cpp" in run.stderr, not allowed)

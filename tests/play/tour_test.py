"""The tour leaves out no scene, and looks the same with the enciphered assets. TESSEL_BUILD names the build."""

import filecmp
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["TESSEL_BUILD"]).resolve()
TOUR = Path(__file__).with_name("tour.play")
RUNNER = Path(__file__).with_name("run.py")

NEVER_OPENED = {
    "scene_combat_log",  # the developers' console
    "scene_macro_popup",  # the robot check lies dormant
    "scene_package_popup",  # nothing is on sale
    "scene_limited_package_popup",
}


class TourTest(unittest.TestCase):
    def test_it_visits_every_scene(self):
        records = json.loads((BUILD / "assets/json/_ui_scene_list.json").read_text("utf-8"))["_ui_scene_list"]
        visited = re.findall(r"^(?:until|@?expect scenes .) (scene_\w+)", TOUR.read_text("utf-8"), re.MULTILINE)
        self.assertEqual(set(visited), {record["Name"] for record in records} - NEVER_OPENED)

    def test_enciphered_assets_give_the_same_pictures(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="tessel-tour-")))
        shipped = self.ship_to(folder / "shipped")
        self.assertEqual(list(shipped.glob("assets/image/**/*.png")), [])

        plain, enciphered = folder / "plain", folder / "enciphered"
        tours = [self.start_tour(BUILD, plain), self.start_tour(shipped, enciphered)]
        self.assertEqual([tour.wait() for tour in tours], [0, 0])

        names = sorted(picture.name for picture in plain.iterdir())
        self.assertIn("yard.png", names)
        _, different, absent = filecmp.cmpfiles(plain, enciphered, names, shallow=False)
        self.assertEqual(different + absent, [])

    def ship_to(self, folder):
        """The driver is copied, because it looks for the assets beside the folder in which it really lies."""
        (folder / "bin").mkdir(parents=True)
        shutil.copy(BUILD / "bin/tessel-drive", folder / "bin")
        for shared in ("lib", "bin/tessel-write-saves"):
            (folder / shared).symlink_to(BUILD / shared)
        subprocess.run([BUILD / "bin/tessel-encipher", BUILD / "assets", folder / "assets"], check=True)
        return folder

    def start_tour(self, build, pictures):
        command = [sys.executable, "-B", RUNNER, "--build", build, "--pictures", pictures, TOUR]
        return self.enterContext(subprocess.Popen(command))

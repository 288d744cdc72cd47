"""The tour leaves out no scene, closes each that it opens, and looks the same with the enciphered assets. TESSEL_BUILD
names the build."""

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

import run

BUILD = Path(os.environ["TESSEL_BUILD"]).resolve()
TOUR = Path(__file__).with_name("tour.play")
RUNNER = Path(__file__).with_name("run.py")

MODES = {"scene_base", "scene_stroll", "scene_hotel"}  # left by going to another mode, or still open at the end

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

    def test_it_leaves_every_scene_that_it_opens(self):
        """Each opened scene closes again later in the same game; a mode's scene may still be open at its end."""
        games = ScenesOfEachGame(BUILD, Path(self.enterContext(tempfile.TemporaryDirectory(prefix="tessel-tour-"))))
        try:
            run.check_script(games, TOUR)
        finally:
            games.close()
        for game, stacks in enumerate(games.stacks):
            for index, stack in enumerate(stacks):
                for scene in set(stack) - MODES:
                    with self.subTest(game=game, scene=scene):
                        self.assertTrue(any(scene not in later for later in stacks[index + 1:]))

    def test_enciphered_assets_give_the_same_pictures(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="tessel-tour-")))
        shipped = self.ship_to(folder / "shipped")
        plain_copies = [*shipped.glob("assets/image/**/*.png"), *shipped.glob("assets/json"),
                        *shipped.glob("assets/spine"), *shipped.glob("assets/shader")]
        self.assertEqual(plain_copies, [])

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


class ScenesOfEachGame(run.Play):
    """Plays a script and keeps the scene stack after each of its lines, one list for each game it starts."""

    def __init__(self, build, folder):
        super().__init__(build, folder / "data")
        self.stacks = []

    def run(self, line):
        answer = super().run(line)
        if self.driver and self.driver.is_running():
            self.stacks[-1].append(self.ask("scenes").split())
        return answer

    def do_restart(self, argument):
        super().do_restart(argument)
        self.stacks.append([])

"""Checks what the builders of pictures and skeletons declare, without rendering any of it."""

import itertools
import json
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "resources")]

from art.dogs.extent import extent
from art.kit.paint import Picture, at, flat, matte
from art.kit.shapes import box, circle, path
from motion.skeleton import PAGE_WIDTH, pack
from resource_build.builders import collect

TABLE_PICTURE = re.compile(r'"((?:food/|star/|gamemoney/|icon/ui_icon_)\w+|dog/\w+[abc])(?:\.png)?"')
# A story names the start of its pictures' names; the reader adds what its kind shows.
STORY_PICTURES = {"dogstory": ("a", "b", "c"), "foodstory": ("",), "fairytale": ("_1", "_2", "_3", "_4")}

PLAYED_ANIMATIONS = {
    "ui_tap_effect": {"action"},
    "ui_effect_crossdog": {"basic", "skill"},
    "ui_effect_food": {"basic"},
    "ui_loading_indicator": {"loading"},
    "ui_skill_button": {"basic", "touch"},
    "ui_howling_intro": {"concert_start"},
    "ui_episode_buy": {"action"},
    "ui_common_message": {"wait"},
}


class DeclaredFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.recipes = collect(ROOT / "resources")

    def texts(self, folder, suffix):
        return {Path(name).stem: recipe.inputs[recipe.result].decode() for name, recipe in self.recipes.items()
                if name.startswith(folder) and name.endswith(suffix)}

    def test_pictures_that_tables_name_exist(self):
        tables = self.texts("json/", ".json")
        names = set(TABLE_PICTURE.findall("".join(tables.values())))
        stories = json.loads(tables["_episode"])["_episode"]
        self.assertTrue(names and {story["type"] for story in stories} == STORY_PICTURES.keys())
        names |= {story["image"] + suffix for story in stories for suffix in STORY_PICTURES[story["type"]]}
        self.assertEqual([name for name in sorted(names) if f"image/{name}.png" not in self.recipes], [])

    def test_every_dog_has_its_poses_costumes_and_icon(self):
        tables = self.texts("json/", ".json")
        folders = {"_dog": ["dog", *(f"costume/0{number}" for number in range(1, 5))], "_unique_dog": ["dog_unique"]}
        names = [f"{folder}/{row[pose]}" for table in folders for folder in folders[table]
                 for row in json.loads(tables[table])[table] for pose in ("iconA", "iconB", "iconC")]
        names += [f"icon/ui_icon_{row['keycode']}" for row in json.loads(tables["_dog"])["_dog"]]
        self.assertEqual([name for name in names if f"image/{name}.png" not in self.recipes], [])

    def test_skeletons_have_the_animations_that_the_game_plays(self):
        skeletons = self.texts("spine/", ".json")
        for key, names in PLAYED_ANIMATIONS.items():
            with self.subTest(key):
                self.assertLessEqual(names, json.loads(skeletons[key])["animations"].keys())

    def test_timelines_drive_known_parts_and_end_in_time(self):
        for key, text in self.texts("spine/", ".json").items():
            skeleton = json.loads(text)
            bones = [bone["name"] for bone in skeleton["bones"]]
            with self.subTest(key):
                self.assertEqual(len(bones), len(set(bones)))
                for animation in skeleton["animations"].values():
                    for timeline in animation["timelines"]:
                        self.assertIn(timeline.get("bone") or timeline["slot"], bones)
                        self.assertLessEqual(timeline["keys"][-1]["time"], animation["duration"])


class KitTest(unittest.TestCase):
    def test_packed_pictures_do_not_touch(self):
        places = pack([Picture(90 + 37 * index, 20 + 53 * index % 170, "") for index in range(14)])
        boxes = [(x, y, x + picture.width, y + picture.height) for picture, (x, y) in places.items()]
        self.assertLessEqual(max(box[2] for box in boxes), PAGE_WIDTH)
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1], (a, b))

    def test_a_drawing_is_measured_where_it_is_placed_and_without_what_is_clipped_away(self):
        drawing = matte(box(0, 0, 20, 10), "#ffffff", inside=flat(circle(0, 0, 90), "#000000"))
        placed = at(100, 50, at(0, 0, drawing, flip=True), scale=2, turn=90)
        self.assertEqual([round(edge) for edge in extent(placed)], [80, 10, 100, 50])

    def test_a_mirrored_outline_is_rewound_along_the_same_curve(self):
        mirrored = path("M0 0 L10 0 Q10 10 0 10Z").mirrored()
        self.assertEqual(mirrored.wound_alike().outlines, path("M0 10 Q-10 10 -10 0 L0 0Z").outlines)

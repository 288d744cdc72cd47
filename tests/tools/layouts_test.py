"""The layout language: how nesting becomes records, and which sources it refuses."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "resources")]

from layouts import ui  # noqa: E402
from layouts.ui.expansion import expand  # noqa: E402
from resource_build.assets import ResourceError  # noqa: E402


def layouts_of(*children):
    return expand(ui.scene("scene_test", children)).layouts


class LayoutLanguageTest(unittest.TestCase):
    def test_nesting_becomes_closing_records_parent_names_and_group_files(self):
        layouts = layouts_of(
            ui.node("outer", screen="top", children=[
                ui.sprite("a", name="face", children=[ui.text("Hi", name="label")]),
                ui.group("cell", (10, 10), [ui.box((5, 5), "#ff8000", name="inner")]),
            ]),
        )
        outer, face, label, cell, closing = layouts["scene_test"][:5]
        self.assertEqual(len(outer), 88)
        self.assertEqual([outer["ScreenAnchor"], face["ScreenAnchor"]], ["top", "n"])
        self.assertEqual([face["ParentKeyName"], label["ParentKeyName"]], ["", "face"])
        self.assertEqual([closing["Type"], closing["InsertGroupName"]], ["parent", ""])
        [inner] = layouts[cell["InsertGroupName"]]
        self.assertEqual([inner["R"], inner["G"], inner["B"], inner["Opacity"]], [255, 128, 0, 255])

    def test_a_source_that_breaks_a_rule_is_refused_with_the_place_and_the_reason(self):
        cases = {
            "a: there is no option": ui.node("a", widht=3),
            "a: there is no anchor": ui.node("a", anchor="middle"),
            "a/b: only a top-level": ui.node("a", [ui.node("b", screen="top")]),
            "a: the game knows no visible switch": ui.node("a", LinkGameCommand="x"),
            "a: there is no action set": ui.node("a", enter="wobble"),
            "a: with an endless idle action": ui.button("a", idle="pulse"),
            "a: a command needs a touch area": ui.node("a", command=ui.CLOSE),
            "a: a touch size of -1": ui.picture_button("a", ""),
            "a: an object below it has its name": ui.button("a", text_name="a"),
            "a: no file of resources/texts": ui.text("No_SuchKey", name="a"),
            "a: colour tags": ui.text("<d_color_red>x", name="a"),
            "a: a bar must be anchored": ui.bar("x", name="a", anchor="center"),
            "a/b: a row needs a size": ui.scroll_list("a", (90, 90), ui.row("b", (0, 0), [])),
            "a/b: a row must start hidden": ui.scroll_list("a", (90, 90), ui.group("b", (90, 30), [])),
        }
        for reason, element in cases.items():
            with self.subTest(reason), self.assertRaisesRegex(ResourceError, "scene_test: " + reason):
                layouts_of(element)

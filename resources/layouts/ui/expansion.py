"""Turns a scene's tree of elements into the flat lists of records that the game reads."""

import hashlib

from art.kit.paint import Picture
from resource_build.assets import ResourceError

from . import rules
from .elements import node
from .members import whole_record

# These take in the records that follow them, up to a closing record: one of the same type with nothing else set.
ENCLOSING_TYPES = ("parent", "state", "scroll")


def expand(scene):
    try:
        rules.check_scene(scene)
        return Expansion(scene)
    except rules.BrokenRule as fault:
        raise ResourceError(f"layout of {scene.keycode}: {fault}") from None


class Expansion:
    """`layouts` holds the records of the scene and of each of its groups by file name; `pictures` what they drew."""

    def __init__(self, scene):
        self.keycode = scene.keycode
        self.layouts = {scene.keycode: []}
        self.pictures = {}
        self._made_names = 0
        for child in scene.children:
            self._add_top_level(child)

    def _add_top_level(self, element):
        screen = element.members.get("ScreenAnchor", "center")
        records = self.layouts[self.keycode]
        if element["Type"] == "scroll":
            # A view's children count from its position, which must therefore not depend on the screen.
            self._add(node(children=[element]), records, {"ScreenAnchor": screen})
        else:
            self._add(element, records, {"ScreenAnchor": screen})

    def _add(self, element, records, placement):
        members = element.members | {"ScreenAnchor": "n"} | placement
        if element.children and not element["KeyName"]:
            members["KeyName"] = self._make_name("_part")  # scripts leave such names out of their paths
        if isinstance(element["NormalTexturePath"], Picture):
            members["NormalTexturePath"] = self._add_picture(element["NormalTexturePath"].svg())
        if element["Type"] in ("parent", "group"):
            members["InsertGroupName"] = self._make_name(f"{self.keycode}_{element['Type']}")
        record = whole_record(members)
        records.append(record)
        self._add_children(element, record, records)

    def _add_children(self, element, record, records):
        if element["Type"] == "group":
            records = self.layouts[record["InsertGroupName"]] = []
        for child in element.children:
            self._add(child, records, _placement(child, record))
        if element["Type"] in ENCLOSING_TYPES:
            records.append(whole_record({"Type": element["Type"]}))

    def _add_picture(self, svg):
        # Named after its content, so that layouts which draw the same share one file and one texture.
        name = "layout/" + hashlib.sha256(svg.encode()).hexdigest()[:12]
        self.pictures[name] = svg
        return name

    def _make_name(self, stem):
        self._made_names += 1
        return f"{stem}_{self._made_names}"


def _placement(child, parent):
    """The members that put a child under its parent's record."""
    if parent["Type"] == "scroll" and child["Type"] != "scrollbar":
        # The game takes the view's own position off those of its children.
        top_middle = (parent["X"] + parent["BoxWidth"] / 2, parent["Y"] + parent["BoxHeight"])
        return {"X": child["X"] + top_middle[0], "Y": child["Y"] + top_middle[1]}
    if parent["Type"] in ("parent", "state", "group"):
        return {}
    return {"ParentKeyName": parent["KeyName"]}

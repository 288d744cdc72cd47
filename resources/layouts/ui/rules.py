"""What the game's code demands of a layout. A source that breaks a rule stops the build, and is told why."""

import functools
import json
import re
from pathlib import Path

from . import actions
from .members import ACTION_MEMBERS, ANCHORS, DEFAULTS

CONTAINER_TYPES = ("parent", "state", "group")
COLOR_TAG = re.compile(r"<\w*color_\w+>")
# "Quest_Title" and "FreePrice", but not a literal such as "MAX" or "Shop".
TEXT_KEY = re.compile(r"\w*(_|[a-z][A-Z])\w*")
TEXTS_FOLDER = Path(__file__).parents[2] / "texts"


class BrokenRule(Exception):
    pass


def check_scene(scene):
    for member in ("BeginAction", "EndAction"):
        name = scene.record[member]
        if name and (name not in actions.SETS or actions.is_endless(name)):
            raise BrokenRule(f'"{name}" is no action set that ends')
    for child in scene.children:
        _check_tree(child, parent=None, path="")


def descendants(element):
    for child in element.children:
        yield child
        yield from descendants(child)


def _check_tree(element, parent, path):
    path += "/" + (element["KeyName"] or f"({element['Type']})")
    for rule in (_members, _nesting, _actions, _touches, _content, _sample):
        for fault in rule(element, parent):
            raise BrokenRule(f"{path[1:]}: {fault}")
    for child in element.children:
        _check_tree(child, element, path)


@functools.cache
def _texts():
    texts = {}
    for file in TEXTS_FOLDER.rglob("*.json"):
        texts |= json.loads(file.read_text("utf-8"))
    return texts


def _takes_touches(element):
    return bool(element["TouchAreaWidth"] or element["TouchAreaHeight"])


def _members(element, _parent):
    for member in element.members.keys() - DEFAULTS.keys():
        yield f'there is no option "{member}"'
    for anchor in (element["Anchor"], element.members.get("ScreenAnchor", "center")):
        if anchor not in ANCHORS:
            yield f'there is no anchor "{anchor}"'
    if element["LinkGameCommand"]:
        yield "the game knows no visible switch, so this would always be hidden"


def _nesting(element, parent):
    if parent and "ScreenAnchor" in element.members:
        yield "only a top-level object can be placed by the screen"
    if element["Repeat"] and element.children and element["Type"] != "group":
        yield "only a group is repeated with its children"
    if element["Repeat"] and (element["Type"] in ("parent", "state", "scroll") or not element["KeyName"]):
        yield "only a named group, picture, box or text can be repeated"
    if element["Repeat"] and parent and parent["Type"] not in (*CONTAINER_TYPES, "scroll"):
        yield "a repeated object needs a node as its parent"
    if element["Type"] == "state" and not element["StateKeyName"]:
        yield "a state needs a key"
    found_by_name = element["KeyName"] and element["Type"] not in CONTAINER_TYPES
    if found_by_name and any(other["KeyName"] == element["KeyName"] for other in descendants(element)):
        yield "an object below it has its name, and would be taken for the parent"


def _actions(element, _parent):
    for member in ACTION_MEMBERS:
        name = element[member]
        if name and name not in actions.SETS:
            yield f'there is no action set "{name}"'
        if actions.is_endless(name) and member != "DefaultAction":
            yield f'"{name}" never ends, so it can only be an idle action'
    if actions.is_endless(element["DefaultAction"]) and (_takes_touches(element) or element["EndAction"]):
        yield "with an endless idle action its state would never advance; give the action to a child"


def _touches(element, _parent):
    runs_by_itself = element["Type"] == "command" or element["IsCommandBeginRun"]
    if element["Command"] and not runs_by_itself and not _takes_touches(element):
        yield "a command needs a touch area"
    measured = -1 in (element["TouchAreaWidth"], element["TouchAreaHeight"])
    if measured and not (element["NormalTexturePath"] or element["Text"] or element["Type"] == "box"):
        yield "a touch size of -1 is measured once, when this object is still empty"
    scaled = (element["ScaleX"], element["ScaleY"]) != (100, 100)
    if scaled and element["Type"] in CONTAINER_TYPES and element["TouchBeginAction"]:
        yield "a press would reset its scale; scale its children"


def _content(element, _parent):
    if TEXT_KEY.fullmatch(element["Text"]) and element["Text"] not in _texts():
        yield f'no file of resources/texts has the key "{element["Text"]}"'
    shown = _texts().get(element["Text"], element["Text"])
    if element["Type"] == "text" and COLOR_TAG.search(shown):
        yield "colour tags work only in a rich_text"
    if element["Type"] == "dynamicsprite" and element["Anchor"] not in ("left", "right", "bottom"):
        yield "a bar must be anchored at the end from which it fills"


def _sample(element, parent):
    is_sample = element["Type"] == "group" and parent and parent["Type"] == "scroll" and not element["Repeat"]
    if is_sample and not (element["BoxWidth"] and element["BoxHeight"]):
        yield "a row needs a size, by which the list is laid out"
    if is_sample and element["Command"]:
        yield "the copies of a row do not get its command; give it to a child"
    if is_sample and element["Visible"]:
        yield "a row must start hidden: it is only the sample that copies are made of"

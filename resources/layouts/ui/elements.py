"""The object types of a layout, and the options that all of them take.

Positions are design points, y upward, measured from the parent's position; at the top level, from the middle of the
screen unless `screen` names another of its anchors.
"""

from dataclasses import dataclass, field

from art.kit.palette import INK

from .members import DEFAULTS, colour_members

LINE_HEIGHT = 1.4  # of a box that is sized by its number of lines, in font sizes
H_ALIGNMENTS = {"left": 0, "center": 1, "right": 2}
V_ALIGNMENTS = {"top": 0, "center": 1, "bottom": 2}
TINT_BLEND_OPTION = 3


@dataclass(frozen=True)
class Element:
    """One object of a layout: the members that differ from the defaults, and the objects below it."""

    members: dict
    children: list = field(default_factory=list)

    def __getitem__(self, member):
        return self.members.get(member, DEFAULTS[member])


def element(kind, name="", children=(), *, at=(0, 0), screen=None, anchor="center", hidden=False, opacity=255,
            scale=1, rotate=0, touch=None, command=None, sound="", enter="", delay=0.0, idle="", leave="", **members):
    """What every element takes.

    scale: one factor, or (x, y).  touch: the (width, height) in which it takes touches.  command: see run().
    enter, idle, leave: action sets, the first after `delay` seconds.  Any other member goes by its own name: Index=2.
    """
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    common = {"Type": kind, "KeyName": name, "X": at[0], "Y": at[1], "Anchor": anchor, "Visible": not hidden}
    common |= {"Opacity": opacity, "ScaleX": scale_x * 100, "ScaleY": scale_y * 100, "Rotate": rotate}
    common |= {"BeginAction": enter, "BeginActionStartFrame": delay, "DefaultAction": idle, "EndAction": leave}
    common |= {"TouchSound": sound}
    if screen:
        common["ScreenAnchor"] = screen
    if touch:
        common["TouchAreaWidth"], common["TouchAreaHeight"] = touch
    return Element(common | (command or {}) | members, flatten(children))


def flatten(children):
    """A list of children may hold further lists, so that a function can answer several elements."""
    if isinstance(children, Element):
        return [children]
    return [child for entry in children if entry is not None for child in flatten(entry)]


def run(name, key="", value=0):
    """A command that the UI manager knows by name, for the `command` option."""
    return {"Command": name, "CommandKey1": key, "CommandValue1": value}


def push(keycode):
    return run("push_scene", keycode)


def show_state(key):
    return run("set_scene_state", key)


CLOSE = run("pop_scene")


def grid(columns, rows=1, step=(0, 0)):
    """Options that repeat a group or a childless element as NAME_1 and on: sprite(..., **grid(5, step=(40, 0)))."""
    across, up = step
    return {"Repeat": 1, "RepeatXCount": columns, "RepeatYCount": rows, "RepeatXValue": across, "RepeatYValue": up}


def box_members(size):
    return {"BoxWidth": size[0], "BoxHeight": size[1]}


def node(name="", children=(), *, size=(0, 0), **options):
    """Shows nothing itself; its visibility, scale and opacity hold for all its children."""
    return element("parent", name, children, **box_members(size), **options)


def group(name, size, children, **options):
    """A node that can be copied with its children, by grid() or as the sample of a list."""
    return element("group", name, children, **box_members(size), **options)


def state(key, children, **options):
    """One of a scene's exclusive pages, chosen by show_state(key). All but one should start hidden."""
    return element("state", children=children, StateKeyName=key, **options)


def action(command, **options):
    """Runs a command once, while the scene is built."""
    return element("command", command=command, **options)


def sprite(picture="", *, flip_x=False, flip_y=False, tint=None, **options):
    """A picture by its name ("icon/ui_icon_dog01") or drawn with art.kit; with none, a place for one that code sets."""
    if tint:
        options |= {"BlendOption": TINT_BLEND_OPTION, **colour_members(tint)}
    return element("sprite", NormalTexturePath=picture, FlipX=flip_x, FlipY=flip_y, **options)


def bar(picture, *, anchor="left", **options):
    """A picture that shows a share of its width. `at` is its left end."""
    return element("dynamicsprite", anchor=anchor, NormalTexturePath=picture, **options)


def box(size, colour, **options):
    """A plain rectangle."""
    return element("box", **box_members(size), **colour_members(colour), **options)


def skeleton(path, animation="", *, loop=True, skin="", **options):
    members = {"SpinePath": path, "AtlasPath": path, "BeginAnimation": animation, "AnimationRepeat": loop, "Skin": skin}
    return element("spine", **members, **options)


def text(key="", *, size=26, colour=INK, width=0, lines=1, align="center", valign="center", outline=None,
         outline_width=3, shadow=None, **options):
    """A label showing the text of a key, or whatever code sets.

    Given a `width`, it wraps at words and shrinks until it fits that width and the height of `lines` lines.
    `at` is the left end, the middle or the right end, as `align` says. `outline` and `shadow` are colours.
    """
    members = {"TextHAlignment": H_ALIGNMENTS[align], "TextVAlignment": V_ALIGNMENTS[valign]}
    if outline:
        members |= {"StrokeSize": outline_width, **colour_members(outline, "Stroke")}
    if shadow:
        members |= {"TextShadowY": -2, **colour_members(shadow, "TextShadow")}
    return _label("text", key, size, colour, width, lines, {"anchor": align, **members, **options})


def rich_text(key="", *, size=24, colour=INK, width=0, lines=1, align="center", **options):
    """A label that obeys colour tags such as <d_color_red>; `colour` holds up to the first. It fits like text()."""
    members = {"TextHAlignment": H_ALIGNMENTS[align], "TextHeight": int(size * LINE_HEIGHT)}
    return _label("dtext", key, size, colour, width, lines, {"anchor": align, **members, **options})


def _label(kind, key, size, colour, width, lines, options):
    height = int(size * LINE_HEIGHT) * lines if width else 0
    return element(kind, Text=key, TextSize=size, **box_members((width, height)), **colour_members(colour), **options)


def scroll(name, size, children, *, at=(0, 0), horizontal=False, **options):
    """A view with its middle at `at`. Its children are placed from the middle of its top edge, so their y is negative.

    It scrolls as far as its visible children reach (nodes and groups by their `size`); the first must touch the top.
    """
    corner = (round(at[0] - size[0] / 2), round(at[1] - size[1] / 2))
    members = {"ScrollviewIndex": 1, "ScrollviewDirection": int(not horizontal), **box_members(size)}
    return element("scroll", name, children, at=corner, anchor="left_bottom", touch=size, **members, **options)


def scroll_bar(size, colour, *, horizontal=False, **options):
    """A child of a scroll view that shows how far it is scrolled. `at` counts from the view's lower left corner."""
    members = {"ScrollviewDirection": int(not horizontal), **box_members(size), **colour_members(colour)}
    return element("scrollbar", anchor="left_bottom", **members, **options)

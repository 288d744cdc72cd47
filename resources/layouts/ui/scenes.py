"""Whole scenes: what the scene list says about each, and the objects that all of them have."""

from dataclasses import dataclass

from .elements import box, flatten, node
from .rules import descendants

SCREEN = (640, 1136)
POPUP_DIM = 150


@dataclass(frozen=True)
class Scene:
    record: dict
    children: list

    @property
    def keycode(self):
        return self.record["Name"]


def scene(keycode, children, *, dim=255, music="", enter="", leave="", enter_sound="", leave_sound="", back="default",
          passes_touches=False, closes_on_outside_tap=False, above="", below=""):
    """A full screen. Later children are drawn over earlier ones, and are asked first when a touch comes.

    dim: the opacity of the black behind it; at 255 the scenes below are not drawn.
    back: "default" (close), "end_game" or "touch_only".  above, below: keycodes of effect scenes that go with it.
    """
    record = {
        "Name": keycode,
        "Type": 0,
        "BeginAction": enter,
        "BeginEffectSound": enter_sound,
        "EndAction": leave,
        "EndEffectSound": leave_sound,
        "BackGroundOpacity": dim,
        "EndType": back,
        "TouchLink": int(passes_touches),
        "TouchWithOutEnd": int(closes_on_outside_tap),
        "UpEffectScene": above,
        "DownEffectScene": below,
        "BGM": music,
        "RedPointType": "",
    }
    return Scene(record, _with_overlays(flatten(children)))


def popup(keycode, children, *, dim=POPUP_DIM, enter="popup_in", leave="popup_out", **options):
    """A scene that springs up over the dimmed one below."""
    return scene(keycode, children, dim=dim, enter=enter, leave=leave, **options)


def _with_overlays(children):
    """Adds the place for floating texts and the screen saver's veil, unless the layout has its own."""
    names = {element["KeyName"] for element in descendants(node(children=children))}
    overlays = [
        node("name_effect_parent2"),
        box((2000, 2000), "#000000", name="name_burnin_object", opacity=70, hidden=True),
    ]
    return children + [overlay for overlay in overlays if overlay["KeyName"] not in names]

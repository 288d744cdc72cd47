"""The 88 members of an object record, with the value that each has unless a layout says otherwise."""


def _all(value, names):
    return dict.fromkeys(names.split(), value)


DEFAULTS = {
    "Type": "none",
    **_all(0, "X Y"),
    "ScreenAnchor": "n",
    "Anchor": "center",
    **_all(255, "R G B"),
    **_all(0, "BlendOption BoxWidth BoxHeight"),
    **_all("", "NormalTexturePath TouchTexturePath NothingTexturePath Text OtherText1 OtherText2"),
    **_all(0, "TextSize TextHeight"),
    **_all(1, "TextHAlignment TextVAlignment"),
    **_all(0, "StrokeSize StrokeR StrokeG StrokeB TextShadowX TextShadowY TextShadowR TextShadowG TextShadowB"),
    **_all(0, "TextGlow TextGlowR TextGlowG TextGlowB"),
    **_all("", "SpinePath AtlasPath Skin BeginAnimation"),
    "AnimationRepeat": 1,
    **_all(0, "EventCallbackNumber ScrollviewIndex ScrollviewDirection ScrollviewSubDirection"),
    "ScrollSetBounceable": 1,
    **_all("", "InsertGroupName StateKeyName"),
    **_all(100, "ScaleX ScaleY"),
    **_all(0, "FlipX FlipY Rotate"),
    "Opacity": 255,
    "Visible": 1,
    "BeginAction": "",
    "BeginActionStartFrame": 0.0,
    "EndAction": "",
    "EndActionStartFrame": 0.0,
    **_all("", "DefaultAction TouchBeginAction TouchEndAction"),
    **_all(0, "TouchAreaX TouchAreaY TouchAreaWidth TouchAreaHeight TouchDrag"),
    "TouchSound": "",
    **_all(0, "TouchUniqueValue TouchLinkValue"),
    **_all("", "KeyName ParentKeyName InactiveKeyName LinkGameCommand Command SubCommand"),
    **_all(0, "CommandValue1 CommandValue2"),
    **_all("", "CommandKey1 CommandKey2 CommandKey3"),
    **_all(0, "Index IsCommandBeginRun Repeat"),
    "RepeatFixCount": "0",
    **_all(0, "RepeatNameOffset RepeatXCount RepeatYCount RepeatXValue RepeatYValue"),
}

ACTION_MEMBERS = ("BeginAction", "EndAction", "DefaultAction", "TouchBeginAction", "TouchEndAction")

# Where each anchor lies in a box, as shares of its width and height.
ANCHORS = {
    "left_top": (0, 1),
    "top": (0.5, 1),
    "right_top": (1, 1),
    "left": (0, 0.5),
    "center": (0.5, 0.5),
    "right": (1, 0.5),
    "left_bottom": (0, 0),
    "bottom": (0.5, 0),
    "right_bottom": (1, 0),
}


def whole_record(members):
    """All 88 members, in order; the game reads whole numbers wherever the default is one."""
    record = DEFAULTS | members
    return {name: round(value) if isinstance(DEFAULTS[name], int) else value for name, value in record.items()}


def colour_members(colour, prefix=""):
    """The three members of a colour given as "#rrggbb" or as (red, green, blue)."""
    channels = bytes.fromhex(colour.removeprefix("#")) if isinstance(colour, str) else colour
    return {prefix + letter: value for letter, value in zip("RGB", channels, strict=True)}

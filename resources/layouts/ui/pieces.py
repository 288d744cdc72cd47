"""The pieces that screens share. Colours are those of art.kit.widgets; other options are those of any element."""

from dataclasses import replace

from art.kit import icons, palette, widgets

from .elements import CLOSE, bar, group, node, scroll, scroll_bar, sprite, text

BUTTON_SIZE = (220, 80)
PRESS = {"TouchBeginAction": "press", "TouchEndAction": "release"}
TAP_SOUND = "fx01"
CLOSE_SOUND = "fx02"
SCROLL_BAR_WIDTH = 6


def icon(kind, size=64, **options):
    """One of the common icons, drawn at this size."""
    return sprite(icons.icon(kind, size), **options)


def caption(key="", *, colour=palette.WHITE, **options):
    """White outlined text, for buttons, ribbons and anything over a picture."""
    return text(key, colour=colour, outline=palette.INK, **options)


def pressable(name, size, children, *, sound=TAP_SOUND, **options):
    """A button whose looks are all in its children, for one that code dresses in several ways."""
    return node(name, children, size=size, touch=size, sound=sound, **PRESS, **options)


def picture_button(name, picture, *, touch=None, sound=TAP_SOUND, **options):
    """Any picture as a button. One that code sets later needs its `touch` size stated."""
    return sprite(picture, name=name, touch=touch or (-1, -1), sound=sound, **PRESS, **options)


def button(name, key="", *, size=BUTTON_SIZE, colour="orange", text_size=28, text_name="name_text", children=(),
           **options):
    """A button with a caption, which is its child `text_name`."""
    label = caption(key, name=text_name, at=(0, 3), size=text_size, width=size[0] - 28)
    return picture_button(name, widgets.button(*size, colour), touch=size, children=[label, children], **options)


def round_button(name, kind, *, size=76, colour="orange", **options):
    """A round button with one of the common icons."""
    return picture_button(name, widgets.round_button(size, kind, colour), touch=(size + 12, size + 12), **options)


def icon_button(name, kind, key="", *, size=(96, 96), colour="cream", children=(), **options):
    """A menu button: one of the common icons, over a small caption if there is a key."""
    foot = 24 if key else 0
    label = text(key, name="name_text", at=(0, foot - size[1] / 2), size=17, width=size[0] - 14) if key else None
    face = widgets.icon_button(*size, kind, colour, caption=foot)
    return picture_button(name, face, touch=size, children=[label, children], **options)


def close_button(name="name_button_close", *, command=CLOSE, sound=CLOSE_SOUND, **options):
    """Closes the top scene, unless code gives it another command."""
    return picture_button(name, widgets.close_button(), touch=(88, 88), command=command, sound=sound, **options)


def panel(size, children=(), *, colour="cream", **options):
    """A card that keeps touches from what lies under it. Keep content 24 from its edges."""
    return sprite(widgets.panel(*size, colour), touch=size, children=children, **options)


def frame(size, title, children, *, colour="orange", title_name="name_title", close="name_button_close", **options):
    """A popup's panel, with a title on a ribbon and a close button of that name, or none. Content starts 90 down."""
    width, height = size
    ribbon = min(width - (150 if close else 110), 460)
    heading = caption(title, name=title_name, at=(0, height / 2 - 32), size=32, width=ribbon - 116)
    closer = close_button(close, at=(width / 2 - 36, height / 2 - 44)) if close else None
    back = widgets.popup(width, height, colour, ribbon_width=ribbon)
    return sprite(back, touch=size, children=[heading, children, closer], **options)


def well(size, children=(), *, colour="sand", **options):
    """A hollow in a panel, behind a picture or a list."""
    return sprite(widgets.well(*size, colour), children=children, **options)


def pill(size, children=(), *, colour="dark", **options):
    """A rounded strip behind a counter or a time."""
    return sprite(widgets.pill(*size, colour), children=children, **options)


def row_back(size, colour="white", *, socket=False, **options):
    """The background of a row of that size, leaving a gap to its neighbours. `socket` is a hollow for an icon."""
    return sprite(widgets.row(size[0] - 8, size[1] - 8, colour, socket), **options)


def row(name, size, children):
    """The sample that code copies to fill a list. `size` is the step from one copy to the next."""
    return group(name, size, children, hidden=True)


def scroll_list(name, size, sample, *, columns=1, horizontal=False, **options):
    """A scrolling list of copies of a row(): downward with `columns` of them across, or to the right."""
    width, height = sample["BoxWidth"], sample["BoxHeight"]
    left = -size[0] / 2 if horizontal else -columns * width / 2
    first = replace(sample, members=sample.members | {"X": left + width / 2, "Y": -height / 2})
    thumb_size = (size[0], SCROLL_BAR_WIDTH) if horizontal else (SCROLL_BAR_WIDTH, size[1])
    thumb_at = (0, -SCROLL_BAR_WIDTH) if horizontal else (size[0], 0)
    thumb = scroll_bar(thumb_size, palette.WOOD, horizontal=horizontal, at=thumb_at, opacity=170)
    return scroll(name, size, [first, thumb], horizontal=horizontal, **options)


def page_bar(previous, label, following, *, width=320, **options):
    """Two arrow buttons with a page number between them, by their three names."""
    return node(
        children=[
            pill((width - 170, 44), [text(name=label, colour=palette.WHITE, width=width - 190)]),
            round_button(previous, "previous", size=68, at=(34 - width / 2, 0)),
            round_button(following, "forward", size=68, at=(width / 2 - 34, 0)),
        ],
        **options,
    )


def gauge_fill(name, size, colour="green", **options):
    """The bar of a gauge() of that size; for a second one, such as the colour of a full gauge."""
    return bar(widgets.bar_fill(size[0] - 8, size[1] - 8, colour), name=name, at=(4 - size[0] / 2, 0), **options)


def gauge(bar_name, size, *, colour="green", label="", children=(), **options):
    """A framed bar, with a text over it if `label` names one. `name` names the whole."""
    figure = caption(name=label, size=int(size[1] * 0.62), outline_width=2, width=size[0] - 16) if label else None
    parts = [gauge_fill(bar_name, size, colour), children, figure]
    return sprite(widgets.bar_frame(*size), children=parts, **options)


def red_dot(name, *, hidden=True, **options):
    """The mark of something new, for the corner of a button."""
    return sprite(widgets.red_dot(), name=name, hidden=hidden, idle="pulse", **options)


def tab(name, key, size, *, selected=False, colour="orange", **options):
    """A tab whose child "name_on" is shown while it is the chosen one."""
    faces = [
        sprite(widgets.tab(*size, False, colour)),
        sprite(widgets.tab(*size, True, colour), name="name_on", hidden=not selected),
        caption(key, name="name_text", width=size[0] - 20),
    ]
    return pressable(name, size, faces, **options)

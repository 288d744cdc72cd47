"""The pieces from which the game assembles boxes and popups of any size while it runs."""

from art.kit import palette as c
from art.kit import props, widgets
from art.kit.paint import Picture, at, centred, cord, flat, matte, stroke
from art.kit.shapes import box, circle

CORNER_POINTS = 32
STRIP_POINTS = 8

# Fill, inner line, and the names of the corner, the edge and the middle.
BOXES = (
    (c.CREAM, c.SAND, "common/ui_common_base_pop_{}", ("edge", "side", "center")),
    (c.CREAM, c.SAND, "popup/ui_popup_base_{}", ("lt", "ht", "hv")),
    (c.SILVER, c.GREY, "popup/ui_popup_base_gray_{}", ("lt", "ht", "hv")),
    (c.CHARCOAL, c.SLATE, "popup/ui_popup_base_black_{}_2", ("lt", "ht", "hv")),
)

# The game lowers the dog popup's middle by 20 points, so the three parts meet only if the header is 39 taller.
POPUP_WIDTH = 620
HEADER_HEIGHT = 130
FOOTER_HEIGHT = HEADER_HEIGHT - 39
HEADER_COLOURS = ("orange", "green", "blue", "pink", "purple", "teal")


def _crop(drawing, left, top, width, height):
    return Picture(width, height, at(-left, -top, drawing))


def _frame(width, height, fill, inner_line, radius):
    """Alike on all four sides, since the game flips and turns its pieces."""
    inner = box(12, 12, width - 24, height - 24, radius - 9)
    return matte(box(3, 3, width - 6, height - 6, radius), fill, depth=0) + stroke(inner, inner_line, 2)


def _box_pieces(fill, inner_line):
    frame = _frame(200, 200, fill, inner_line, CORNER_POINTS - 4)
    return (
        _crop(frame, 0, 0, CORNER_POINTS, CORNER_POINTS),
        _crop(frame, 100, 0, STRIP_POINTS, CORNER_POINTS),
        _crop(frame, 100, 100, STRIP_POINTS, STRIP_POINTS),
    )


def _dog_popup():
    height = 400
    frame = at(0, 52, _frame(POPUP_WIDTH, height - 52, c.CREAM, c.SAND, 38))
    prints = at(556, 354, flat(props.PAW, c.BISCUIT), scale=0.45, turn=-20)
    prints += at(510, 366, flat(props.PAW, c.BISCUIT), scale=0.3, turn=-35)
    pieces = {
        "popup/ui_popup_main": _crop(frame, 0, 200, POPUP_WIDTH, STRIP_POINTS),
        "popup/ui_popup_footer": _crop(frame + prints, 0, height - FOOTER_HEIGHT, POPUP_WIDTH, FOOTER_HEIGHT),
    }
    for number, colour in enumerate(HEADER_COLOURS, 1):
        banner = at(25, 16, widgets.ribbon(POPUP_WIDTH - 50, 106, colour).drawing)
        pieces[f"popup/ui_popup_header{number}"] = Picture(POPUP_WIDTH, HEADER_HEIGHT, frame + banner)
    return pieces


def _corner_sprig():
    leaves = at(35, 13, props.leaf(), scale=0.28, turn=90) + at(13, 35, props.leaf(), scale=0.28, turn=180)
    return Picture(52, 52, leaves + at(17, 17, props.flower(), scale=0.36))


def _decorations():
    bracket = cord("M7 38 L7 20 Q7 7 20 7 L38 7", c.GOLD, 5, line=2.5) + matte(circle(19, 19, 3.5), c.GOLD, line=2)
    return {
        "common/ui_deco_frame_small": Picture(46, 46, bracket),
        "ui/ui_deco_edge": _corner_sprig(),
        "ui/ui_deco_title": centred(110, 56, at(22, 4, props.bone(), scale=0.42, turn=35)),
        "popup/ui_popup_label": widgets.badge(260, 44, "orange"),
    }


def build(assets):
    pictures = _dog_popup() | _decorations()
    for fill, inner_line, pattern, parts in BOXES:
        pictures.update(zip(map(pattern.format, parts), _box_pieces(fill, inner_line)))
    for name, picture in pictures.items():
        assets.picture(name, picture.svg())

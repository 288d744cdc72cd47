"""Buttons, panels and frames of any size. Each function answers a Picture of exactly the size asked for.

A colour is a name of COLOURS or a palette colour.
"""

from art.kit import palette as c
from art.kit import props
from art.kit.icons import ICONS
from art.kit.paint import LINE_POINTS, Picture, at, centred, clipped, flat, glow, matte, solid, stroke
from art.kit.shapes import box, circle, ellipse, path, polygon, star

COLOURS = {
    "orange": c.ORANGE, "grey": c.GREY, "green": c.GREEN, "blue": c.BLUE, "red": c.RED, "pink": c.PINK,
    "purple": c.PURPLE, "yellow": c.GOLD, "teal": c.TEAL, "cream": c.CREAM, "white": c.WHITE, "sand": c.BISCUIT,
    "wood": c.TAN, "dark": c.COCOA,
}
RIBBON_POINTS = 76
TAIL_POINTS = 18


def _colour(name):
    return name if name.startswith("#") else COLOURS[name]


def _within(width, height, margin, radius):
    return box(margin, margin, width - 2 * margin, height - 2 * margin, radius)


def _raised(shape, colour, lip, inside=""):
    """A shape that stands on a darker lip, as everything that can be pressed does."""
    face = flat(shape, c.shade(c.shade(colour))) + flat(shape.moved(0, -lip), colour)
    return stroke(shape, width=2 * LINE_POINTS) + clipped(shape, face, inside)


def button(width, height, colour="orange", radius=None):
    """Its label looks centred about 3 points above the middle."""
    fill = _colour(colour)
    radius = radius or min(height * 0.36, width * 0.36, 26)
    lip = min(height * 0.11, 8)
    sheen = flat(box(8, 7, width - 16, (height - lip) * 0.42, radius - 5), c.tint(fill, 0.22))
    glint = min(height * 0.1, 7)
    sheen += flat(ellipse(9 + radius * 0.5, 9 + radius * 0.25, glint, glint * 0.55, -32), c.WHITE, 0.85)
    return Picture(width, height, _raised(_within(width, height, LINE_POINTS, radius), fill, lip, sheen))


def round_button(size, icon=None, colour="orange"):
    """`icon` is the name of a common icon."""
    fill = _colour(colour)
    radius = size / 2 - LINE_POINTS
    sheen = flat(ellipse(0, -radius * 0.42, radius * 0.68, radius * 0.46), c.tint(fill, 0.22))
    face = at(0, -size * 0.03, ICONS[icon](), scale=size * 0.0062) if icon else ""
    return centred(size, size, _raised(circle(0, 0, radius), fill, size * 0.08, sheen), face)


def icon_button(width, height, icon, colour="cream", caption=0):
    """A square button with a common icon; `caption` points are left free at its foot for a label."""
    room = min(width, height - caption)
    face = at(width / 2, (height - caption) / 2 - 2, ICONS[icon](), scale=room * 0.0072)
    return Picture(width, height, button(width, height, colour).drawing + face)


def close_button(size=68):
    return round_button(size, "close", "red")


def panel(width, height, colour="cream", radius=26, stitched=True):
    """An outlined card, with a seam sewn along its edge."""
    fill = _colour(colour)
    shape = _within(width, height, LINE_POINTS, radius)
    seam = box(13, 13, width - 26, height - 31, max(radius - 9, 4))
    thread = stroke(seam, c.shade(c.shade(fill)), 2, dash=(7, 8)) if stitched else ""
    face = flat(shape, c.shade(fill)) + flat(shape.moved(0, -6), fill) + thread
    return Picture(width, height, stroke(shape, width=2 * LINE_POINTS) + clipped(shape, face))


def well(width, height, colour="sand", radius=18):
    """A hollow in a panel, without an outline: behind a list, an icon, an amount or a text field."""
    fill = _colour(colour)
    shape = box(0, 0, width, height, radius)
    return Picture(width, height, clipped(shape, flat(shape, c.shade(fill)), flat(shape.moved(0, 4), fill)))


def pill(width, height, colour="dark", opacity=1):
    """A flat plate with round ends, behind a caption or a counter."""
    return Picture(width, height, flat(box(0, 0, width, height, height / 2), _colour(colour), opacity))


def ribbon(width, height=RIBBON_POINTS, colour="orange"):
    """A title banner. Its text looks centred at 42% of the height from the top."""
    fill = _colour(colour)
    half, band, fold = width / 2, height * 0.74, height * 0.55
    top, foot = height * 0.3, height - LINE_POINTS
    tail = polygon([(4, top), (fold * 1.5, top), (fold * 1.5, foot), (4, foot), (fold * 0.42, (top + foot) / 2)], 4)
    crease = path(f"M{fold} {band} L{fold * 1.5} {band} L{fold * 1.5} {foot}Z")
    seams = f"M{fold + 12} 11 L{width - fold - 12} 11 M{fold + 12} {band - 8} L{width - fold - 12} {band - 8}"
    return Picture(
        width, height,
        matte(tail.paired(half), c.shade(fill), depth=4)
        + matte(crease.paired(half), c.mix(fill, c.INK, 0.5), depth=0, line=2)
        + matte(box(fold, 4, width - 2 * fold, band, 11), fill, stroke(seams, c.tint(fill), 2, (6, 7)), depth=5),
    )


def popup(width, height, colour="orange", ribbon_width=None):
    """A cream panel under a title ribbon. The title is centred 32 points below the top; content starts at 90."""
    ribbon_width = ribbon_width or min(width - 110, 460)
    overhang = 30
    body = at(0, overhang, panel(width, height - overhang, radius=34).drawing)
    title = at((width - ribbon_width) / 2, 0, ribbon(ribbon_width, colour=colour).drawing)
    return Picture(width, height, body + title)


def row(width, height, colour="white", socket=False):
    """A list row. With `socket`, a square hollow for an icon is centred at (height / 2, height / 2 - 2)."""
    fill = _colour(colour)
    if colour not in ("white", "cream", "sand"):
        fill = c.tint(fill, 0.6)
    shape = _within(width, height, 2.5, 20)
    face = flat(shape, c.shade(fill)) + flat(shape.moved(0, -5), fill)
    if socket:
        face += at(12, 10, well(height - 24, height - 24, c.mix(c.shade(fill), c.BISCUIT, 0.5), 15).drawing)
    return Picture(width, height, stroke(shape, c.mix(c.INK, fill, 0.25), 5) + clipped(shape, face))


def tab(width, height, selected=True, colour="orange"):
    """Open at its foot, to stand on the top edge of a panel."""
    fill = _colour(colour) if selected else c.SAND
    top = LINE_POINTS if selected else 9
    sheen = flat(box(9, top + 5, width - 18, height * 0.34, 14), c.tint(fill, 0.22))
    return Picture(width, height, matte(box(3, top, width - 6, height + 30, 20), fill, sheen, depth=0))


def bar_frame(width, height):
    """The trough of a gauge. Its fill is 8 points smaller both ways."""
    shape = _within(width, height, 2.5, height)
    trough = flat(shape, c.COCOA) + flat(shape.moved(0, 3), c.BROWN)
    return Picture(width, height, stroke(shape, width=5) + clipped(shape, trough))


def bar_fill(width, height, colour="green"):
    fill = _colour(colour)
    shape = box(0, 0, width, height, height)
    sheen = flat(box(height * 0.4, height * 0.16, width - height * 0.8, height * 0.22, height), c.WHITE, 0.55)
    face = flat(shape, c.shade(fill)) + flat(shape.moved(0, -height / 4), fill)
    return Picture(width, height, clipped(shape, face, sheen))


def badge(width, height, colour="red", radius=None):
    """An outlined tag for a level, a count or "NEW"; round at its ends unless a radius is given."""
    shape = _within(width, height, 2.5, radius or height)
    return Picture(width, height, matte(shape, _colour(colour), line=2.5))


def rosette(size, colour="yellow"):
    """A scalloped seal for a rank or a bargain."""
    radius = size / 2 - 1
    seam = stroke(circle(0, 0, radius * 0.64), c.tint(_colour(colour), 0.6), 2, (4, 5))
    return centred(size, size, matte(star(0, 0, radius, radius * 0.78, 12, size * 0.07), _colour(colour), seam))


def red_dot(size=30):
    mark = stroke("M0 -7 L0 1", c.WHITE, 4) + flat(circle(0, 7, 2.2), c.WHITE)
    return centred(size, size, matte(circle(0, 0, 12.5), c.RED, mark, line=2.5), scale=size / 30)


def arrow(size, direction="up", colour="orange"):
    turn = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    return centred(size, size, solid(props.ARROW.turned(turn).scaled(size / 96), _colour(colour), shine=False))


def bubble(width, height, tail="down", tail_at=0.5, colour="white"):
    """A speech bubble. The tail ("down", "up", "left", "right") takes TAIL_POINTS of the size on its side."""
    left, top = (LINE_POINTS + TAIL_POINTS * (tail == side) for side in ("left", "up"))
    right = width - LINE_POINTS - TAIL_POINTS * (tail == "right")
    bottom = height - LINE_POINTS - TAIL_POINTS * (tail == "down")
    x, y = width * tail_at, height * tail_at
    turn, root = {"down": (0, (x, bottom)), "up": (180, (x, top)), "left": (90, (left, y)),
                  "right": (270, (right, y))}[tail]
    spike = path("M-14 -8 Q-9 8 -3 17 Q8 10 15 -8Z").turned(turn).moved(*root)
    body = box(left, top, right - left, bottom - top, 24)
    return Picture(width, height, matte(body + spike, _colour(colour), depth=4))


def switch(width, height, on):
    """A slide switch."""
    track = matte(_within(width, height, LINE_POINTS, height), c.GREEN if on else c.GREY, depth=0)
    x = width - height / 2 if on else height / 2
    radius = height / 2 - 8
    emblem = flat(props.PAW.scaled(radius / 62).moved(x, height / 2 - 1), c.GREEN if on else c.GREY)
    return Picture(width, height, track + matte(circle(x, height / 2, radius), c.WHITE, emblem, line=2.5))


def check_box(size, checked):
    tick = at(size * 0.54, size * 0.45, ICONS["check"](), scale=size / 110) if checked else ""
    return Picture(size, size, matte(_within(size, size, 6, size * 0.2), c.WHITE) + tick)


def rays(size, colour="yellow", count=12):
    """A sunburst to turn behind a prize."""
    reach = size / 2
    spread = reach * 1.5 / count
    ray = polygon([(0, 0), (-spread, -reach * 0.98), (spread, -reach * 0.98)], spread * 0.8)
    burst = "".join(flat(ray.turned(index * 360 / count), _colour(colour), 0.45) for index in range(count))
    return centred(size, size, burst, glow(0, 0, reach * 0.8, c.tint(_colour(colour), 0.6)))

"""Turns shapes into drawings. A drawing is a string of SVG elements; `a + b` puts b over a."""

import hashlib
import re
from html import escape
from typing import NamedTuple

from art.kit import palette
from art.kit.palette import INK, WHITE
from art.kit.shapes import circle, ellipse, path

LINE_POINTS = 3
# An odd weight, by which `inked` tells these outlines from other strokes.
SOFT_LINE_POINTS = 2.05
ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


class Picture(NamedTuple):
    """A drawing on a canvas of a fixed size, with the origin at the top left."""

    width: int
    height: int
    drawing: str

    def svg(self):
        size = f'width="{self.width}" height="{self.height}"'
        return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{self.drawing}</svg>'


def centred(width, height, *drawings, scale=1):
    """A picture of drawings that were made around the origin."""
    return Picture(width, height, at(width / 2, height / 2, *drawings, scale=scale))


def _identifier(content):
    # Named after its content, so that an unchanged picture keeps its text and is not rendered again.
    return "i" + hashlib.md5(content.encode()).hexdigest()[:10]


def at(x, y, *drawings, scale=1, turn=0, flip=False):
    """The drawings with their origin at (x, y)."""
    across = -scale if flip else scale
    transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({across:.3f} {scale:.3f})"
    return f'<g transform="{transform}">{"".join(drawings)}</g>'


def small(x, y, drawing, scale, turn=0):
    """`at` for a drawing that is shrunk a lot: its outlines are made heavier, so that they thin less than it does."""
    def heavier(match):
        return f'{match[1]}{float(match[2]) / min(scale, 1) ** 0.55:.1f}'

    outlines = rf'(fill="none" stroke="{INK}" stroke-width=")([\d.]+)'
    return at(x, y, re.sub(outlines, heavier, drawing), scale=scale, turn=turn)


def faded(opacity, *drawings):
    return f'<g opacity="{opacity}">{"".join(drawings)}</g>'


def clipped(shape, *drawings):
    """Only what lies inside the shape."""
    elements = shape.wound_alike().elements()
    name = _identifier(elements)
    return f'<clipPath id="{name}">{elements}</clipPath><g clip-path="url(#{name})">{"".join(drawings)}</g>'


def flat(shape, colour, opacity=1):
    """A fill with no outline."""
    return f'<g fill="{colour}" opacity="{opacity}">{shape.elements()}</g>'


def stroke(shape, colour=INK, width=LINE_POINTS, dash=None):
    """A round-ended line along a shape or along SVG path data. `dash` is (drawn, skipped)."""
    elements = (path(shape) if isinstance(shape, str) else shape).elements()
    dashes = f' stroke-dasharray="{dash[0]} {dash[1]}"' if dash else ""
    return f'<g fill="none" stroke="{colour}" stroke-width="{width}" {ROUND}{dashes}>{elements}</g>'


def cord(shape, colour, width, line=LINE_POINTS, ink=INK):
    """A thick coloured line with the outline around it: a handle, a leash, a tick."""
    return stroke(shape, ink, width + 2 * line) + stroke(shape, colour, width)


def solid(shape, colour, inside="", shine=True, depth=None, line=LINE_POINTS, ink=INK):
    """A shape in the house look: the outline around it, a flat fill, one shade and one highlight.

    `inside` is a drawing clipped to the shape (markings, stripes). `shine` is True, False or the highlight's
    (x, y). `depth` is the thickness of the shade at the lower right: by the shape's size if None, none if 0.
    """
    left, top, right, bottom = shape.bounds()
    size = min(right - left, bottom - top)
    if depth is None:
        depth = min(size * 0.14, 12)
    layers = flat(shape, palette.shade(colour)) + flat(shape.moved(-depth * 0.5, -depth), colour) + inside
    if shine is True:
        shine = (left + (right - left) * 0.3, top + (bottom - top) * 0.24)
    if shine:
        glint = min(size * 0.12, 11)
        layers += flat(ellipse(*shine, glint, glint * 0.55, -32), WHITE, 0.7)
    outline = stroke(shape, ink, 2 * line) if line else ""
    return outline + clipped(shape, layers)


def matte(shape, colour, inside="", **options):
    """`solid` without the highlight, for cloth, paper, wood and small parts."""
    return solid(shape, colour, inside, shine=False, **options)


def soft(shape, colour, inside="", depth=None):
    """`matte` with a thin outline in the shape's own tone, for scenery that must stay behind the dogs."""
    tone = palette.mix(palette.shade(colour), INK, 0.38)
    return matte(shape, colour, inside, depth=depth, line=SOFT_LINE_POINTS, ink=tone)


def inked(drawing, line=LINE_POINTS):
    """Scenery brought to the front: its `soft` outlines become the house outline, `line` points thick."""
    soft_outline = rf'stroke="#\w+" stroke-width="{2 * SOFT_LINE_POINTS}"'
    return re.sub(soft_outline, f'stroke="{INK}" stroke-width="{2 * line:.1f}"', drawing)


def gradient(shape, *colours):
    """A fill that runs through the colours from top to bottom."""
    last = len(colours) - 1
    stops = "".join(f'<stop offset="{index / last:.2f}" stop-color="{tone}"/>' for index, tone in enumerate(colours))
    name = _identifier(stops)
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + flat(shape, f"url(#{name})")


def glow(x, y, radius, colour, opacity=1):
    """A round light that fades to nothing at its edge."""
    falloff = ((0, 1), (0.45, 0.55), (1, 0))
    stops = "".join(f'<stop offset="{way}" stop-color="{colour}" stop-opacity="{alpha}"/>' for way, alpha in falloff)
    name = _identifier(stops)
    definition = f'<radialGradient id="{name}">{stops}</radialGradient>'
    return definition + flat(circle(x, y, radius), f"url(#{name})", opacity)


def ground_shadow(x, y, across, down=None):
    return flat(ellipse(x, y, across, down or across * 0.28), INK, 0.14)


def lettering(x, y, text, size, colour=WHITE, line=LINE_POINTS, ink=INK):
    """Outlined text in the game's font, its capitals centred on (x, y)."""
    place = f'x="{x}" y="{y + size * 0.35:.1f}" text-anchor="middle"'
    font = f'font-family="Quicksand" font-weight="bold" font-size="{size}"'
    # A stroke in the letters' own colour fattens the font to match the round drawings.
    weight = size * 0.05
    passes = [(ink, weight + 2 * line), (colour, weight)] if line else [(colour, weight)]
    return "".join(
        f'<text {place} {font} fill="{tone}" stroke="{tone}" stroke-width="{width:.1f}" {ROUND}>{escape(text)}</text>'
        for tone, width in passes
    )


def _filtered(primitives, drawings):
    name = _identifier(primitives)
    region = 'x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB"'
    return f'<filter id="{name}" {region}>{primitives}</filter><g filter="url(#{name})">{"".join(drawings)}</g>'


def greyed(*drawings):
    """The drawings drained of colour, for something that is off or locked."""
    warm_grey = ".24 .46 .1 0 .14  .24 .46 .1 0 .12  .24 .46 .1 0 .1  0 0 0 1 0"
    return _filtered(f'<feColorMatrix values="{warm_grey}"/>', drawings)


def silhouette(colour, *drawings):
    """The drawings as one flat colour, for something not yet discovered."""
    return _filtered(f'<feFlood flood-color="{colour}"/><feComposite operator="in" in2="SourceAlpha"/>', drawings)

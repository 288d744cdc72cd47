"""Geometry without colour. Units are points, y grows downward, angles are degrees clockwise."""

import math
import re

# How far a cubic curve's handles reach to follow a quarter circle of radius 1.
QUARTER_ARC = 0.5523


class Shape:
    """One or more outlines, each a list of (SVG command, points). `a + b` is painted as a single silhouette."""

    def __init__(self, outlines):
        self.outlines = outlines

    def __add__(self, other):
        return Shape(self.outlines + other.outlines)

    def mapped(self, move_point):
        def move(outline):
            return [(command, [move_point(x, y) for x, y in points]) for command, points in outline]

        return Shape([move(outline) for outline in self.outlines])

    def moved(self, dx, dy):
        return self.mapped(lambda x, y: (x + dx, y + dy))

    def scaled(self, across, down=None):
        """Scaled about the origin. Unlike scaling a drawing, this leaves the outline's weight alone."""
        return self.mapped(lambda x, y: (x * across, y * (down or across)))

    def turned(self, degrees, about=(0, 0)):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        centred = self.moved(-about[0], -about[1])
        return centred.mapped(lambda x, y: (x * cos - y * sin, x * sin + y * cos)).moved(*about)

    def mirrored(self, axis=0):
        return self.mapped(lambda x, y: (2 * axis - x, y))

    def paired(self, axis=0):
        """The shape together with its mirror image."""
        return self + self.mirrored(axis)

    def bounds(self):
        """(left, top, right, bottom), curve handles included."""
        xs, ys = zip(*(point for outline in self.outlines for point in _points(outline)))
        return min(xs), min(ys), max(xs), max(ys)

    def wound_alike(self):
        """Every outline running clockwise. In a clip path, outlines of opposite directions cancel each other out."""
        return Shape([_reversed(outline) if _signed_area(outline) < 0 else outline for outline in self.outlines])

    def elements(self):
        """Unpainted SVG path elements."""
        return "".join(f'<path d="{_path_data(outline)}"/>' for outline in self.outlines)


def _points(outline):
    return [point for _, points in outline for point in points]


def _signed_area(outline):
    points = _points(outline)
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def _reversed(outline):
    backward = reversed(_points(outline))
    commands = [outline[0], *reversed(outline[1:])]
    return [(command, [next(backward) for _ in points]) for command, points in commands if points] + [("Z", [])]


def _path_data(outline):
    return "".join(command + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) for command, points in outline)


def union(shapes):
    return Shape([outline for shape in shapes for outline in shape.outlines])


def path(data):
    """A shape from SVG path data made of the absolute commands M, L, Q, C and Z."""
    outline = []
    for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        if command not in "MLQCZ":
            raise ValueError(f"unsupported path command {command} in {data}")
        numbers = [float(number) for number in re.findall(r"-?\d*\.?\d+", arguments)]
        outline.append((command, list(zip(numbers[::2], numbers[1::2]))))
    return Shape([outline])


def polar(radius, degrees):
    """The point at that distance from the origin; 0 degrees is straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def _between(start, end, share):
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def box(left, top, width, height, radius=0):
    """A rectangle with round corners."""
    radius = min(radius, width / 2, height / 2)
    right, bottom = left + width, top + height
    corners = [
        ((right - radius, top), (right, top), (right, top + radius)),
        ((right, bottom - radius), (right, bottom), (right - radius, bottom)),
        ((left + radius, bottom), (left, bottom), (left, bottom - radius)),
        ((left, top + radius), (left, top), (left + radius, top)),
    ]
    outline = [("M", [(left + radius, top)])]
    for start, corner, end in corners:
        handles = [_between(start, corner, QUARTER_ARC), _between(end, corner, QUARTER_ARC)]
        outline += [("L", [start]), ("C", [*handles, end])]
    return Shape([outline + [("Z", [])]])


def ellipse(x, y, across, down, turn=0):
    """An ellipse by its centre and its two radii."""
    return box(-1, -1, 2, 2, 1).scaled(across, down).turned(turn).moved(x, y)


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def dots(centres, radius):
    return union(circle(x, y, radius) for x, y in centres)


def polygon(points, rounding=0):
    """Straight sides through the points; each corner is rounded off over `rounding` points."""
    outline = []
    for index, corner in enumerate(points):
        neighbours = points[index - 1], points[(index + 1) % len(points)]
        start, end = (_between(corner, other, min(0.5, rounding / math.dist(corner, other))) for other in neighbours)
        outline += [("L" if outline else "M", [start]), ("Q", [corner, end])]
    return Shape([outline + [("Z", [])]])


def star(x, y, outer, inner, tips=5, rounding=0):
    radii = (outer, inner)
    points = [polar(radii[index % 2], index * 180 / tips) for index in range(tips * 2)]
    return polygon(points, rounding).moved(x, y)


def _smooth_span(before, start, end, after):
    """The cubic curve from `start` to `end` that joins its neighbours without a kink."""
    leave = (start[0] + (end[0] - before[0]) / 6, start[1] + (end[1] - before[1]) / 6)
    arrive = (end[0] - (after[0] - start[0]) / 6, end[1] - (after[1] - start[1]) / 6)
    return "C", [leave, arrive, end]


def _spans(padded):
    return [_smooth_span(*padded[index:index + 4]) for index in range(len(padded) - 3)]


def blob(points):
    """A smooth closed shape through the points. Give a point twice for a corner."""
    return Shape([[("M", [points[0]]), *_spans([points[-1], *points, *points[:2]]), ("Z", [])]])


def curve(points):
    """A smooth open line through the points."""
    return Shape([[("M", [points[0]]), *_spans([points[0], *points, points[-1]])]])


def ridge(points, bottom):
    """Everything between the smooth line through the points and the level `bottom`."""
    feet = [(points[-1][0], bottom), (points[0][0], bottom)]
    return Shape([curve(points).outlines[0] + [("L", feet), ("Z", [])]])


def _samples(points, per_span=8):
    samples = [points[0]]
    for start, (_, controls) in zip(points, _spans([points[0], *points, points[-1]])):
        for step in range(1, per_span + 1):
            level = [start, *controls]
            while len(level) > 1:
                level = [_between(a, b, step / per_span) for a, b in zip(level, level[1:])]
            samples.append(level[0])
    return samples


def tube(points, width, end_width=None):
    """A round-ended limb along the smooth line through the points, tapering to `end_width`."""
    spine = _samples(points)
    last = len(spine) - 1
    taper = (end_width or width) - width
    left, right = [], []
    for index, (x, y) in enumerate(spine):
        (x0, y0), (x1, y1) = spine[max(index - 1, 0)], spine[min(index + 1, last)]
        reach = (width + taper * index / last) / 2 / math.hypot(x1 - x0, y1 - y0)
        left.append((x - (y1 - y0) * reach, y + (x1 - x0) * reach))
        right.append((x + (y1 - y0) * reach, y - (x1 - x0) * reach))
    sides = Shape([[("M", left[:1]), ("L", left[1:] + right[::-1]), ("Z", [])]])
    return sides + circle(*spine[0], width / 2) + circle(*spine[-1], (width + taper) / 2)


def fluff(x, y, across, down, tufts=9, turn=0):
    """An ellipse with a scalloped edge: a cloud, a tree crown, a poodle's tuft."""
    step = 360 / tufts
    reach = 1 + step / 110
    outline = [("M", [polar(0.86, turn)])]
    for index in range(tufts):
        start = turn + index * step
        handles = [polar(reach * 0.86, start + step * 0.1), polar(reach * 0.86, start + step * 0.9)]
        outline.append(("C", [*handles, polar(0.86, start + step)]))
    return Shape([outline + [("Z", [])]]).scaled(across, down).moved(x, y)

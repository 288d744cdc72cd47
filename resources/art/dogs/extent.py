"""Measures finished drawings, so that every dog is fitted to its picture whatever it wears."""

import math
import re
from xml.etree import ElementTree

CURVE_STEPS = 6
NUMBER = re.compile(r"-?\d+\.?\d*")
COMMAND = re.compile(r"[MLQC][^A-Z]*")


def _numbers(text):
    return [float(number) for number in NUMBER.findall(text)]


def _along(controls, share):
    while len(controls) > 1:
        controls = [start + (end - start) * share for start, end in zip(controls, controls[1:])]
    return controls[0]


def _points_on(data):
    """The path's corners and a few points of each curve, as complex numbers."""
    points = []
    for command in COMMAND.findall(data):
        numbers = _numbers(command)
        given = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
        if command[0] in "QC":
            given = [_along([points[-1], *given], step / CURVE_STEPS) for step in range(1, CURVE_STEPS + 1)]
        points += given
    return points


def _transformed(points, transform):
    """Applies a transform as `paint.at` writes it."""
    x, y, degrees, across, down = _numbers(transform)
    turn = complex(math.cos(math.radians(degrees)), math.sin(math.radians(degrees)))
    return [complex(x, y) + turn * complex(point.real * across, point.imag * down) for point in points]


def _points(element):
    # What is clipped lies within an outline that is measured anyway.
    if element.tag == "clipPath" or element.get("clip-path"):
        return []
    points = _points_on(element.get("d", "")) + [point for child in element for point in _points(child)]
    return _transformed(points, element.get("transform")) if element.get("transform") else points


def extent(*drawings):
    """(left, top, right, bottom) of the drawings together, without the thickness of their outlines."""
    points = _points(ElementTree.fromstring(f"<g>{''.join(drawings)}</g>"))
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return min(xs), min(ys), max(xs), max(ys)

#!/usr/bin/env python3
"""Writes content/tracing/rocket.svg: the rocket to trace, as a dashed outline.

Each dash is a path of its own, since the app's rasteriser strokes a dash pattern's last piece with stale directions
and then draws stray lines across the picture.
"""

import math
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DASH, GAP = 14, 24
# Straight pieces no longer than this follow each curve.
STEP = 1.0

SHAPES = [
    "M350 30 C470 140 490 340 440 560 L260 560 C210 340 230 140 350 30Z",
    "M266 160 Q350 205 434 160",
    "M412 315 A62 62 0 1 1 288 315 A62 62 0 1 1 412 315Z",
    "M240 410 C160 460 130 540 135 640 L260 560",
    "M460 410 C540 460 570 540 565 640 L440 560",
    "M290 595 C270 670 310 720 350 775 C390 720 430 670 410 595",
    "M110 70 L132 122 L188 127 L146 164 L158 219 L110 190 L62 219 L74 164 L32 127 L88 122Z",
    "M600 170 A85 85 0 1 0 675 295 A80 80 0 0 1 600 170Z",
]


def bezier(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])]
    return points[0]


def curve(points):
    length = sum(math.dist(a, b) for a, b in zip(points, points[1:]))
    steps = max(1, math.ceil(length / STEP))
    return [bezier(points, step / steps) for step in range(1, steps + 1)]


def arc(start, radius, large, sweep, end):
    """An arc of a circle, from its two ends as the path gives them."""
    middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
    half = math.dist(start, end) / 2
    across = math.sqrt(max(0.0, radius * radius - half * half)) * (1 if large != sweep else -1)
    direction = ((end[0] - start[0]) / (2 * half), (end[1] - start[1]) / (2 * half))
    center = (middle[0] - direction[1] * across, middle[1] + direction[0] * across)
    first = math.atan2(start[1] - center[1], start[0] - center[0])
    turn = math.atan2(end[1] - center[1], end[0] - center[0]) - first
    if sweep and turn < 0:
        turn += 2 * math.pi
    if not sweep and turn > 0:
        turn -= 2 * math.pi
    steps = max(1, math.ceil(abs(turn) * radius / STEP))
    return [(center[0] + radius * math.cos(first + turn * step / steps),
             center[1] + radius * math.sin(first + turn * step / steps)) for step in range(1, steps + 1)]


def flatten(path):
    words = re.findall(r"[A-Za-z]|-?[\d.]+", path)
    points, start, at = [], None, 0

    def numbers(count):
        nonlocal at
        at += count
        return [float(word) for word in words[at - count:at]]

    while at < len(words):
        command = words[at]
        at += 1
        if command == "M":
            start = tuple(numbers(2))
            points = [start]
        elif command == "L":
            points.append(tuple(numbers(2)))
        elif command in "QC":
            values = numbers(4 if command == "Q" else 6)
            points += curve([points[-1], *zip(values[::2], values[1::2])])
        elif command == "A":
            radius, _, _, large, sweep, x, y = numbers(7)
            points += arc(points[-1], radius, large, sweep, (x, y))
        elif command == "Z":
            points.append(start)
    return points


def dashes(points):
    """The dashes along a line, each a list of points, starting with a dash at the line's start."""
    pieces, piece, into, on = [], [points[0]], 0.0, True
    for a, b in zip(points, points[1:]):
        length, done = math.dist(a, b), 0.0
        while length - done > (DASH if on else GAP) - into:
            done += (DASH if on else GAP) - into
            point = (a[0] + (b[0] - a[0]) * done / length, a[1] + (b[1] - a[1]) * done / length)
            if on:
                pieces.append(piece + [point])
            piece, into, on = [point], 0.0, not on
        into += length - done
        if on:
            piece.append(b)
    if on and len(piece) > 1:
        pieces.append(piece)
    return pieces


def main():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="280" height="320" viewBox="0 0 700 800">',
             '  <g fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round" stroke-linejoin="round">']
    for shape in SHAPES:
        for dash in dashes(flatten(shape)):
            kept = [dash[0], *dash[1:-1:4], dash[-1]]
            lines.append('    <path d="M' + " L".join(f"{x:.1f} {y:.1f}" for x, y in kept) + '"/>')
    lines += ["  </g>", "</svg>", ""]
    (ROOT / "content/tracing/rocket.svg").write_text("\n".join(lines))


if __name__ == "__main__":
    main()

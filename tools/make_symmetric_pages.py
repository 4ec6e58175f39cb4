#!/usr/bin/env python3
"""Writes the magical and the mirror colouring pages into content/pages/.

A magical page repeats one wedge eight times around the centre, and a mirror page repeats its right half on the left, so
a stroke that the app repeats lands on the page's own lines.

Shapes are given with the origin at the page's centre and y pointing down. They are listed back to front: each is filled
black, which hides the lines behind it and is transparent in the app.
"""

import math
import re
from pathlib import Path

PAGES = Path(__file__).resolve().parent.parent / "content" / "pages"
FOLDS = 8
HALF_WEDGE = 180 / FOLDS

TEMPLATE = """\
<svg xmlns="http://www.w3.org/2000/svg" width="800" height="800" viewBox="0 0 800 800">
  <!-- Written by tools/make_symmetric_pages.py -->
  <g transform="translate(400 400)" fill="#000" stroke="#fff" stroke-width="7" stroke-linecap="round"
     stroke-linejoin="round">
{body}
  </g>
</svg>
"""


# Shapes


def shape(data):
    return f'<path d="{data}"/>'


def line(data):
    return f'<path d="{data}" fill="none"/>'


def circle(x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}"/>'


def ellipse(x, y, across, down):
    return f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}"/>'


def dot(x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="#fff" stroke="none"/>'


def eye(x, y, radius):
    pupil = f'<circle cx="{x}" cy="{y - radius * 0.06:g}" r="{radius * 0.74:g}" stroke="none"/>'
    return dot(x, y, radius) + pupil + dot(x + radius // 4, y - radius // 3, radius // 3)


def balanced(half):
    """Closes a right half into one outline. It starts on x = 0 and uses absolute M, L, Q and C, one segment each."""
    segments = []
    for command, text in re.findall(r"([MLQC])([^MLQC]+)", half):
        numbers = [float(number) for number in text.split()]
        segments.append((command, list(zip(numbers[::2], numbers[1::2]))))

    way_back = [("L", [segments[-1][1][-1]])]
    for index in range(len(segments) - 1, 0, -1):
        command, points = segments[index]
        start = segments[index - 1][1][-1]
        way_back.append((command, points[-2::-1] + [start]))

    left = " ".join(command + " ".join(f"{0 - x:g} {y:g}" for x, y in points) for command, points in way_back)
    return shape(f"{half} {left} Z")


def petal(inner, outer, width):
    """A pointed petal that stands above the centre, between two distances from it."""
    length = outer - inner
    return balanced(f"M0 {-inner} C{width} {-inner - length * 0.3:g} {width} {-inner - length * 0.7:g} 0 {-outer}")


def heart(x, y, size):
    half = "M0 {:g} C{:g} {:g} {:g} {:g} {:g} {:g} C{:g} {:g} {:g} {:g} 0 {:g}"
    proportions = (-0.4, 0.28, -1.08, 1.12, -0.84, 1, -0.12, 0.92, 0.32, 0.4, 0.64, 0.96)
    return moved(x, y, balanced(half.format(*(size * value for value in proportions))))


def star(x, y, radius, points=5, waist=0.5):
    corners = []
    for index in range(2 * points):
        reach = radius * (waist if index % 2 else 1)
        angle = math.pi * index / points
        corners.append(f"{reach * math.sin(angle):.2f} {-reach * math.cos(angle):.2f}")
    return moved(x, y, shape("M" + " L".join(corners) + " Z"))


def blossom(x, y, radius, petals=5):
    angles = [2 * math.pi * (index + 0.5) / petals for index in range(petals + 1)]
    notches = [f"{0.62 * radius * math.sin(angle):.2f} {-0.62 * radius * math.cos(angle):.2f}" for angle in angles]
    lobe = 0.63 * radius * math.sin(math.pi / petals)
    outline = f"M{notches[0]}" + "".join(f" A{lobe:.2f} {lobe:.2f} 0 1 1 {notch}" for notch in notches[1:]) + " Z"
    return moved(x, y, shape(outline), circle(0, 0, round(radius * 0.3)))


# Placing and repeating


def group(transform, parts):
    return f'<g transform="{transform}">{"".join(parts)}</g>'


def moved(x, y, *parts):
    return group(f"translate({x} {y})", parts)


def turned(degrees, *parts):
    return group(f"rotate({degrees:g})", parts)


def pair(*parts):
    """The parts and their reflection in x = 0."""
    return "".join(parts) + group("scale(-1 1)", parts)


def around(*parts, offset=0):
    """Eight copies about the centre. A copy must not overlap the next, or the last would be the only one on top."""
    return "\n".join(turned(offset + 360 * index / FOLDS, *parts) for index in range(FOLDS))


def between(*parts):
    """Eight copies, halfway between those that around() makes."""
    return around(*parts, offset=HALF_WEDGE)


# Pages

MAGICAL = {
    "lotus": [
        between(balanced("M0 -345 C30 -300 95 -290 88 -215 L0 -100"), circle(0, -268, 20)),
        around(balanced("M0 -368 C20 -310 92 -270 72 -185 L0 -20"), petal(165, 295, 44)),
        between(petal(40, 195, 54)),
        circle(0, 0, 84),
        circle(0, 0, 44),
    ],
    "hearts": [
        around(heart(0, -285, 84), heart(0, -285, 38)),
        between(circle(0, -345, 20), heart(0, -172, 48)),
        star(0, 0, 150, FOLDS, 0.62),
        circle(0, 0, 50),
    ],
    "snowflake": [
        around(pair(moved(0, -235, turned(48, petal(0, 105, 30)))), petal(130, 280, 24), petal(265, 370, 40)),
        between(balanced("M0 -235 L32 -180 L0 -110"), circle(0, -335, 16)),
        star(0, 0, 185, FOLDS, 0.62),
        around(petal(30, 125, 26)),
        circle(0, 0, 36),
    ],
    "tulips": [
        around(
            line("M0 -100 L0 -260"),
            pair(moved(0, -160, turned(36, petal(0, 95, 26)))),
            petal(260, 370, 40),
            balanced("M0 -295 Q25 -340 62 -350 C78 -280 50 -245 0 -245"),
        ),
        between(heart(0, -320, 28)),
        blossom(0, 0, 138, FOLDS),
        circle(0, 0, 70),
        circle(0, 0, 34),
    ],
    "starburst": [
        between(star(0, -315, 52)),
        star(0, 0, 368, FOLDS, 0.6),
        around(balanced("M0 -305 L30 -235 L0 -190")),
        circle(0, 0, 180),
        turned(HALF_WEDGE, star(0, 0, 178, FOLDS, 0.6)),
        circle(0, 0, 76),
        star(0, 0, 52, FOLDS),
    ],
    "butterflies": [
        around(
            pair(
                shape("M0 -275 C70 -275 75 -200 35 -205 Q10 -210 0 -275 Z"),
                shape("M0 -280 C25 -375 110 -365 92 -300 Q75 -255 0 -270 Z"),
                circle(58, -308, 14),
                line("M3 -315 Q6 -345 18 -362"),
            ),
            ellipse(0, -272, 13, 48),
        ),
        between(petal(60, 205, 44)),
        around(petal(40, 165, 44)),
        circle(0, 0, 68),
        circle(0, 0, 34),
    ],
    "peacock": [
        between(petal(190, 355, 50)),
        around(
            balanced("M0 -368 C75 -368 122 -295 95 -229.35 L0 0"),
            balanced("M0 -330 C62 -330 62 -250 0 -175"),
            circle(0, -282, 20),
        ),
        turned(HALF_WEDGE, blossom(0, 0, 145, FOLDS)),
        circle(0, 0, 62),
        star(0, 0, 42, FOLDS, 0.55),
    ],
    "garland": [
        circle(0, 0, 285),
        between(petal(285, 368, 34), petal(205, 285, 34)),
        around(blossom(0, -285, 78)),
        around(balanced("M0 -185 C40 -185 58 -155 42 -112 L0 -10"), circle(0, -138, 16)),
        circle(0, 0, 78),
        star(0, 0, 54, FOLDS, 0.55),
    ],
}

MIRROR = {
    "butterfly": [
        pair(
            shape("M20 20 C200 -10 320 90 280 220 C240 350 60 310 20 100 Z"),
            shape("M70 85 C170 60 250 120 228 200 C195 280 95 230 70 85 Z"),
            shape("M20 -50 C90 -250 290 -320 350 -230 C400 -100 280 60 20 40 Z"),
            shape("M80 -30 C130 -180 260 -255 302 -200 C330 -110 240 -10 80 -30 Z"),
            circle(232, -138, 38),
            heart(168, 165, 34),
            line("M18 -170 C30 -250 60 -295 95 -305"),
            circle(108, -310, 18),
        ),
        ellipse(0, 70, 42, 165),
        line("M-40 20 Q0 40 40 20 M-41 85 Q0 105 41 85 M-35 150 Q0 168 35 150"),
        circle(0, -120, 66),
        pair(eye(26, -130, 16)),
        line("M-24 -98 Q0 -76 24 -98"),
        blossom(0, 315, 50),
    ],
    "mask": [
        pair(turned(32, petal(20, 330, 78), line("M0 -60 L0 -260"))),
        petal(20, 365, 90),
        line("M0 -60 L0 -290"),
        pair(shape("M300 90 C365 170 290 230 345 320 L300 305 L275 345 C235 250 310 190 265 110 Z")),
        balanced("M0 -20 C100 -110 240 -30 355 -95 C365 90 290 200 170 200 C80 200 50 130 0 125"),
        pair(shape("M70 70 C110 -5 210 0 270 30 C240 130 130 140 70 70 Z"), dot(310, -20, 9), dot(170, 162, 9)),
        balanced("M0 -95 L48 -25 L0 50"),
        circle(0, -24, 14),
        pair(star(295, -250, 44)),
        heart(0, 275, 52),
    ],
    "crown": [
        pair(shape("M40 60 L150 -150 L230 60 Z"), circle(152, -168, 26)),
        balanced("M0 -230 C30 -110 70 -20 130 -10 C200 -10 260 -70 305 -130 L250 190 L0 190"),
        pair(circle(310, -148, 32), circle(175, 85, 32)),
        star(0, -258, 66),
        heart(0, 50, 72),
        balanced("M0 165 L255 165 C295 165 295 270 255 270 L0 270"),
        ellipse(0, 217, 42, 27),
        pair(moved(115, 217, balanced("M0 -28 L32 0 L0 28")), circle(210, 217, 18)),
        pair(star(230, -300, 38, 4, 0.35), star(140, 335, 30, 4, 0.35)),
    ],
    "ladybird": [
        pair(
            line("M190 -30 Q270 -50 295 -110 M220 90 Q290 80 335 110 M180 220 Q260 240 280 305"),
            circle(298, -122, 16),
            circle(346, 118, 16),
            circle(283, 318, 16),
            line("M45 -240 Q60 -310 115 -325"),
            circle(130, -328, 22),
        ),
        ellipse(0, 110, 190, 225),
        pair(
            shape("M0 -110 C150 -110 245 -10 245 110 C245 230 160 315 65 325 Q0 200 0 60 Z"),
            circle(140, 30, 42),
            circle(75, 130, 30),
            circle(155, 205, 36),
        ),
        ellipse(0, -150, 135, 108),
        pair(eye(52, -170, 23), ellipse(90, -122, 18, 12), blossom(295, -280, 56)),
        line("M-38 -115 Q0 -75 38 -115"),
    ],
    "fox": [
        pair(
            shape("M60 -160 Q140 -310 270 -345 Q310 -200 240 -50 Z"),
            shape("M130 -150 Q170 -240 235 -275 Q255 -190 222 -100 Z"),
            moved(0, 315, turned(84, petal(30, 260, 48), line("M0 -40 L0 -190"))),
        ),
        balanced("M0 -185 C150 -185 250 -100 275 10 L345 70 L295 85 L320 130 C200 190 100 255 0 255"),
        pair(line("M275 10 C190 40 90 50 34 150"), eye(108, 0, 32), ellipse(175, 105, 26, 16)),
        pair(line("M0 180 Q25 218 62 185")),
        balanced("M0 135 C58 132 44 172 0 184"),
        petal(70, 150, 28),
        blossom(0, 315, 54),
    ],
    "winged-heart": [
        pair(
            shape(
                "M120 -50 C180 -160 280 -130 360 -190 C380 -130 355 -85 320 -65 C365 -40 335 20 285 25 "
                "C315 65 270 105 225 90 C225 140 160 150 120 110 Z"
            ),
            line("M320 -65 Q270 -40 220 -45 M285 25 Q240 30 205 15"),
        ),
        heart(0, 60, 195),
        heart(0, 65, 125),
        pair(eye(48, 42, 21)),
        line("M-28 88 Q0 118 28 88"),
        balanced("M0 -280 L40 -215 L95 -255 L70 -145 L0 -145"),
        circle(0, -296, 18),
        pair(circle(100, -270, 16), star(230, 270, 50), star(260, -290, 34)),
        heart(0, 325, 36),
    ],
    "balloon": [
        pair(line("M80 160 L58 260 M25 160 L20 260")),
        balanced("M0 -365 C150 -365 245 -270 245 -140 C245 -20 130 60 85 145 L0 145"),
        pair(line("M0 -365 C190 -320 190 -80 55 145"), line("M0 -365 C80 -300 75 -60 20 145")),
        balanced("M0 -150 Q140 -150 244 -175 Q248 -125 236 -85 Q130 -62 0 -62"),
        heart(0, -106, 28),
        pair(circle(95, -110, 18), circle(182, -120, 18)),
        balanced("M0 135 L88 135 Q105 152 88 170 L0 170"),
        balanced("M0 270 L75 270 L62 350 Q60 365 42 365 L0 365"),
        balanced("M0 250 L80 250 Q98 267 80 284 L0 284"),
        heart(0, 324, 22),
        pair(shape("M205 250 C160 250 160 190 208 192 C210 135 285 135 295 185 C360 165 375 250 320 250 Z")),
        pair(star(315, -310, 36)),
    ],
    "panda": [
        pair(
            shape("M300 360 L300 -40 L340 -40 L340 360 Z"),
            line("M300 60 L340 60 M300 160 L340 160 M300 260 L340 260"),
            moved(320, -40, petal(0, 150, 34), turned(-35, petal(0, 120, 30))),
        ),
        ellipse(0, 185, 160, 165),
        pair(ellipse(160, 290, 72, 68), circle(160, 308, 26), dot(128, 262, 10), dot(162, 250, 10), dot(195, 264, 10)),
        heart(0, 190, 70),
        pair(shape("M125 50 C200 90 185 200 85 205 C35 200 40 145 85 138 Q105 115 90 70 Z")),
        pair(circle(150, -265, 66), circle(150, -265, 32)),
        ellipse(0, -105, 210, 178),
        pair(moved(88, -112, turned(-28, ellipse(0, 0, 50, 66))), eye(82, -120, 23)),
        balanced("M0 -62 C44 -64 34 -30 0 -20"),
        pair(line("M0 -20 C0 20 44 22 54 -2")),
    ],
}


def write_pages(folder, pages):
    directory = PAGES / folder
    directory.mkdir(parents=True, exist_ok=True)
    for name, layers in pages.items():
        body = "\n".join("    " + row for layer in layers for row in layer.splitlines())
        (directory / f"{name}.svg").write_text(TEMPLATE.format(body=body), encoding="utf-8")


if __name__ == "__main__":
    write_pages("magical", MAGICAL)
    write_pages("mirror", MIRROR)

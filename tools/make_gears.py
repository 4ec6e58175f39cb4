#!/usr/bin/env python3
"""Writes the spirograph's gear and ring into content/spirograph/. Run it from the project's root."""
import math
from pathlib import Path


def point(radius, turns):
    return f"{radius * math.cos(turns * math.tau):.1f} {radius * math.sin(turns * math.tau):.1f}"


def teeth(radius, count, depth):
    corners = [(0.0, -depth), (0.3, -depth), (0.5, depth), (0.8, depth)]
    places = [point(radius + rise, (tooth + along) / count) for tooth in range(count) for along, rise in corners]
    return "M" + "L".join(places) + "Z"


def circle(radius, x=0.0, y=0.0):
    arc = f"a{radius} {radius} 0 1 0"
    return f"M{x - radius:.1f} {y:.1f}{arc} {2 * radius} 0{arc} {-2 * radius} 0Z"


def write(name, side, outline, color, fill_opacity):
    Path("content/spirograph", name).write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" viewBox="0 0 {side} {side}">\n'
        f'  <g transform="translate({side // 2} {side // 2})" stroke-linejoin="round">\n'
        f'    <path d="{outline}" fill="{color}" fill-opacity="{fill_opacity}" fill-rule="evenodd"'
        f' stroke="{color}" stroke-width="8"/>\n'
        f'    <path d="{outline}" fill="none" stroke="#f4f1ff" stroke-width="2.5"/>\n'
        "  </g>\n</svg>\n"
    )


holes = "".join(circle(24, 82 * math.cos(i * math.tau / 5), 82 * math.sin(i * math.tau / 5)) for i in (0.5, 1.5, 2.5, 3.5, 4.5))
write("gear.svg", 380, teeth(150, 18, 9) + circle(14) + holes, "#2bffff", 0.14)
write("ring.svg", 1040, circle(505) + teeth(454, 48, 9), "#8a2bff", 0.3)

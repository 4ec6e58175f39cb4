#!/usr/bin/env python3
"""Plays the app and takes the README's pictures, into docs/pictures/."""

import math
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def stroke(point_at, steps=40):
    """A stroke through point_at(t) for t from 0 to 1."""
    points = (point_at(step / steps) for step in range(steps + 1))
    return "stroke " + " ".join(f"{x:.0f} {y:.0f}" for x, y in points)


def petal(inner, outer, width):
    return stroke(lambda t: (540 + width * math.sin(2 * math.pi * t) * math.sin(math.pi * t) ** 0.5,
                             960 + inner + (outer - inner) * math.sin(math.pi * t)))


def curl(x, y, radius):
    return stroke(lambda t: (x + radius * (1 - 0.85 * t) * math.sin(9 * t), y - radius * (1 - 0.85 * t) * math.cos(9 * t)))


def shot(name, after=1):
    return f"wait {after}\nshot {ROOT}/docs/pictures/{name}.png"


SCRIPT = [
    "until Homescreen", shot("home"),
    "tap Play", "until CategorySelectionScreen", shot("chooser"),
    "tap ColoringPages", "until ColoringPagesSelectionScreen", "tap Tab Underwater", shot("picker", 1.5),
    "page Blank - BlankPage 1", "open GameScene", *["tap LineCount"] * 7,
    "tap _02FFE0", curl(700, 1350, 80), "tap FFF102", "stroke 540 1350 540 1440",
    "tap FD00D4", petal(60, 300, 70), "tap _3BFF02", "stroke 552 990", "tap Rainbow", shot("doodle"),
    "page MagicalColoring Vozizovi VozizoviPage 1", "open Vozizovi",
    stroke(lambda t: (200 + 640 * t, 900 + 70 * math.sin(12 * t))), "tap _02FFE0",
    stroke(lambda t: (350 + 380 * t, 900 + 160 * math.sin(math.pi * t))), shot("vozizovi", 13.5),
    "open Spirograph",
    stroke(lambda t: (540 + 235 * math.cos(31.5 * t), 1064 + 235 * math.sin(31.5 * t)), 600), shot("spirograph"),
    "open CarDesign", stroke(lambda t: (220 + 620 * t, 900 + 50 * math.sin(20 * t))),
    "tap Drive", "until DrawAndDriveLevelScreen", "down 0 925 200", shot("drive", 4.4), "up 0",
    "open BalloonSplat",
    *[f"tap {color}\nstroke {x} {y}\nwait 0.6" for color, x, y in
      [("FFF102", 540, 1200), ("FD00D4", 380, 1000), ("_02FFE0", 700, 1000), ("_8A00FD", 450, 720), ("_3BFF02", 660, 740)]],
    "tap FF6502", "stroke 540 940", shot("balloons", 0.1),
]

with tempfile.TemporaryDirectory() as sandbox:
    subprocess.run([ROOT / "build/quorlin-play", "--no-draw", "--size", "405x720", "--data-dir", sandbox],
                   input="\n".join(SCRIPT), text=True, check=True)

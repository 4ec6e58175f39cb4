#!/usr/bin/env python3
"""Plays every screen at three shapes, with and without the test banner, and lays the shots out as contact sheets.

    tools/make_sheets.py OUT_FOLDER

writes OUT_FOLDER/sheet-9x20.png, sheet-9x20-banner.png and so on, with each shot beside them, and in the same run takes
the README's pictures into docs/pictures/. Run it from a built tree (build/quorlin-play and build/quorlin-sheet).
"""

import math
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SHAPES = {"9x20": "432x960", "9x16": "540x960", "3x4": "720x960"}
SCRIBBLE = "stroke 400 900 480 1040 560 1000 640 1120 700 950"


def stroke(point_at, steps=40):
    """A stroke through point_at(t) for t from 0 to 1."""
    points = (point_at(step / steps) for step in range(steps + 1))
    return "stroke " + " ".join(f"{x:.0f} {y:.0f}" for x, y in points)


def petal(inner, outer, width):
    return stroke(lambda t: (540 + width * math.sin(2 * math.pi * t) * math.sin(math.pi * t) ** 0.5,
                             960 + inner + (outer - inner) * math.sin(math.pi * t)))


def curl(x, y, radius):
    return stroke(lambda t: (x + radius * (1 - 0.85 * t) * math.sin(9 * t), y - radius * (1 - 0.85 * t) * math.cos(9 * t)))


def pop_balloons():
    return [f"tap {color}\nstroke {x} {y}\nwait 0.6" for color, x, y in
            [("FFF102", 540, 1200), ("FD00D4", 380, 1000), ("_02FFE0", 700, 1000), ("_8A00FD", 450, 720),
             ("_3BFF02", 660, 740)]] + ["tap FF6502", "stroke 540 940"]


def readme_script(folder):
    def shot(name, after=1):
        return f"wait {after}\nshot {folder}/{name}.png"

    return [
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
        "open BalloonSplat", *pop_balloons(), shot("balloons", 0.1),
    ]


def tour_script(folder, banner):
    """Every screen and panel, each shot once it has settled; returns the script and the shots in order."""
    shots = []

    def shot(name, after=1):
        shots.append(f"{folder}/{len(shots):02}-{name}.png")
        return f"wait {after}\nshot {shots[-1]}"

    def drawing(scene, name, *first):
        """The scene with a scribble, then the question that its Back asks."""
        return [f"until {scene}", *first, SCRIBBLE, shot(name), "tap Back", shot(name + "-back", 0.8), "tap Yes"]

    script = [
        "until Homescreen", *(["tap Agree"] if banner else []), "settle", shot("home", 2),
        "tap Play", "until CategorySelectionScreen", shot("chooser"),
        "tap Blank", "until BlankPagesSelectionScreen", shot("blank-pages"),
        "tap BlankPage 1", *drawing("GameScene", "doodle"), "until BlankPagesSelectionScreen", "tap Back",
        "until CategorySelectionScreen", "tap ColoringPages", "until ColoringPagesSelectionScreen", shot("picker"),
        "tap Tab Vehicles", shot("picker-vehicles"), "tap Tab Beauty", shot("picker-fashion"),
        "tap Tab Free", "wait 1", "tap Free1", "until GameScene", "tap Save", shot("photo-permission", 0.8), "tap Deny", "wait 0.5",
        *drawing("GameScene", "colouring"), "until ColoringPagesSelectionScreen", "tap Back",
        "until CategorySelectionScreen", "tap MagicalColoringPages", "until ColoringPagesSelectionScreen",
        shot("magic-pages"), "tap MagicalColoring1", *drawing("GameScene", "magic"),
        "until ColoringPagesSelectionScreen", "tap Back", "until CategorySelectionScreen",
        "tap SpiralMandala", "until SpiralSelectionScreen", shot("spiral-pages"), "tap SpiralPage 1",
        *drawing("GameScene", "spiral"), "until SpiralSelectionScreen", "tap Back", "until CategorySelectionScreen",
        "tap DrawAndDrive", "until DrawAndDriveSelectionScreen", shot("garage"), "tap Car 1", "until CarDesign",
        SCRIBBLE, shot("car-design"), "tap Drive", "until DrawAndDriveLevelScreen", "down 0 925 200",
        shot("drive", 3), "up 0", "tap Back", "until DrawAndDriveSelectionScreen", shot("garage-decorated"),
        "tap Back", "until CategorySelectionScreen",
        "tap Vozizovi", "until VozizoviSelectionScreen", shot("vozizovi-pages"), "tap VozizoviPage 1",
        *drawing("Vozizovi", "vozizovi"), "until VozizoviSelectionScreen", "tap Back", "until CategorySelectionScreen",
        "tap Trail", *drawing("Trail", "trail"), "until CategorySelectionScreen",
        "tap Linescene", *drawing("Linescene", "dotted-line"), "until CategorySelectionScreen",
        "tap WiggelLine", *drawing("WiggelLine", "wiggle-line"), "until CategorySelectionScreen",
        "tap GridMultiDraw", *drawing("GridMultiDraw", "four-cells"), "until CategorySelectionScreen",
        "tap BalloonSplat", "until BalloonSplat", shot("balloons"), *pop_balloons(), shot("balloons-done", 0.5),
        shot("balloons-done-pulse", 0.4), "tap Back", "wait 0.6", "tap Yes", "until CategorySelectionScreen",
        "tap AR", "until AR_GameScene", shot("ar-warning"), "tap Close", "wait 0.5",
        *drawing("AR_GameScene", "ar"), "until CategorySelectionScreen",
        "tap Spirograph", "until SpiralSelectionScreen", shot("spirograph-pages"), "tap SpirographPage 1",
        "until Spirograph", stroke(lambda t: (540 + 235 * math.cos(31.5 * t), 1064 + 235 * math.sin(31.5 * t)), 300),
        shot("spirograph"), "tap Back", "until SpiralSelectionScreen", "tap Back", "until CategorySelectionScreen",
        "tap Tracing", "until Scene3_GameScene", shot("tracing", 1.5), SCRIBBLE, shot("tracing-drawn"), "tap Back",
        "until CategorySelectionScreen",
        "tap Mandala", "until Mandala", SCRIBBLE, shot("mandala"), "tap Back", "until CategorySelectionScreen",
        "tap SpinDisc", "until SpinDisc", SCRIBBLE, shot("spin-disc"), "tap Back", "until CategorySelectionScreen",
        "open SettingsScreen", shot("settings"), "tap Back", "until Homescreen",
    ]
    return script, shots


def play(size, script, config=None, data=None):
    with tempfile.TemporaryDirectory() as sandbox:
        data = data or sandbox
        Path(data, "preferences.json").write_text('{"ApplicationRated": "Yes"}')
        options = ["--no-draw", "--size", size, "--data-dir", data, "--gallery-dir", sandbox]
        run = subprocess.run([ROOT / "build/quorlin-play", *options, *(["--config", config] if config else [])],
                             input="\n".join(script), text=True, capture_output=True)
        if run.returncode != 0:
            sys.exit(f"quorlin-play at {size}: " + run.stderr.strip().splitlines()[-1])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1]).resolve()
    for shape, size in SHAPES.items():
        for banner in (False, True):
            name = f"sheet-{shape}" + ("-banner" if banner else "")
            folder = out / name
            folder.mkdir(parents=True, exist_ok=True)
            script, shots = tour_script(folder, banner)
            with tempfile.TemporaryDirectory() as data:
                # The full-screen ads come by the clock, and would cover whichever screen is next.
                config = Path(data, "demo.toml")
                config.write_text((ROOT / "config/demo.toml").read_text() + "\n[ads.interstitial]\nenabled = false\n")
                play(size, script, config if banner else None, data)
            subprocess.run([ROOT / "build/quorlin-sheet", "--shots", "--tile", "270", "--columns", "8",
                            "--out", out / f"{name}.png", *shots], check=True)
            print(out / f"{name}.png")
    play("405x720", readme_script(ROOT / "docs/pictures"))


if __name__ == "__main__":
    main()

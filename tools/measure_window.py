#!/usr/bin/env python3
"""Measures start, memory and idle load in a real window: xvfb-run -s '-screen 0 1280x1024x24' tools/measure_window.py

With --idle-against OTHER_BUILD it measures only the idle load of every screen, that build's and this one's in turn."""

import ctypes
import ctypes.util
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
ENVIRONMENT = {"SDL_AUDIODRIVER": "dummy", **os.environ}


def start(program, *arguments, **pipes):
    return subprocess.Popen([BUILD / program, *arguments], env=ENVIRONMENT, text=True, **pipes)


def folders(sandbox):
    return ["--data-dir", f"{sandbox}/data", "--gallery-dir", f"{sandbox}/gallery"]


def read_until(stream, text):
    if not any(text in line for line in stream):
        raise SystemExit(f"never saw: {text}")


class Display:
    """The X display, read through Xlib, to see when a newly opened window first shows colour."""

    class Image(ctypes.Structure):
        _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + [
            ("data", ctypes.c_void_p)] + [(name, ctypes.c_int) for name in (
                "byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth", "bytes_per_line")]

    class Attributes(ctypes.Structure):
        _fields_ = [(name, ctypes.c_int) for name in ("x", "y", "width", "height", "border_width", "depth")] + [
            ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class", ctypes.c_int),
            ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
            ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
            ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
            ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
            ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

    VIEWABLE, Z_PIXMAP, ALL_PLANES = 2, 2, 0xFFFFFFFF
    # A picture has colour when at least one pixel in 2,000 is brighter than 40 of 255 in a channel: black and the
    # dimmest greys are not colour, and a spot of light the size of a fingertip is.
    BRIGHT = bytes(int(value > 40) for value in range(256))
    SHARE = 1 / 2000

    def __init__(self):
        x = self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = x.XFree.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 4
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(Display.Image)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        # A window may close between two calls; its errors must not end the measurement.
        self.ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
        x.XSetErrorHandler(self.ignore)
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("no X display: run under xvfb-run")
        self.root = x.XDefaultRootWindow(self.display)

    def windows(self):
        parent, children, count = ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, self.root, ctypes.byref(parent), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return set()
        found = {children[i] for i in range(count.value)}
        self.x.XFree(children)
        return found

    def has_colour(self, window):
        shape = Display.Attributes()
        if not self.x.XGetWindowAttributes(self.display, window, ctypes.byref(shape)) or shape.map_state != self.VIEWABLE:
            return False
        image = self.x.XGetImage(self.display, window, 0, 0, shape.width, shape.height, self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            return False
        pixels = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        self.x.XFree(image.contents.data)
        self.x.XFree(image)
        # Blue, green and red of each 32-bit pixel; the fourth byte is padding.
        bright = max(pixels[channel::4].translate(self.BRIGHT).count(1) for channel in range(3))
        return bright >= self.SHARE * shape.width * shape.height

    def first_colour_ms(self, command, environment=ENVIRONMENT):
        """From the launch to the first picture with colour in a window that the launch opened."""
        before = self.windows()
        began = time.perf_counter()
        with subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as app:
            while not any(self.has_colour(window) for window in self.windows() - before):
                if app.poll() is not None or time.perf_counter() - began > 20:
                    raise SystemExit(f"never saw colour from {command[0]}")
                time.sleep(0.001)
            took = time.perf_counter() - began
            app.kill()  # The peer does not quit on a polite request.
        return took * 1000


def first_colour_rounds(sandbox, rounds=9):
    """Medians of launches of the bare window, the app and the peer (Tux Paint), taken in turn."""
    display = Display()
    contenders = {"bare": [BUILD / "quorlin-bare-window"], "app": [BUILD / "quorlin", *folders(sandbox)]}
    if shutil.which("tuxpaint"):
        # In a home of its own, so that no earlier drawing or setting of a user changes its start.
        contenders["peer"] = ["tuxpaint", "--windowed", "--nolockfile", "--nosysfonts"]
    peer_home = Path(sandbox, "peer")
    peer_home.mkdir()
    times = {name: [] for name in contenders}
    for _ in range(rounds):
        for name, command in contenders.items():
            environment = {**ENVIRONMENT, "HOME": str(peer_home)} if name == "peer" else ENVIRONMENT
            times[name].append(display.first_colour_ms(command, environment))
    return {name: statistics.median(taken) for name, taken in times.items()}


def peaks_after_two_tours_mb(sandbox):
    tour = (ROOT / "tests/journeys/tour.play").read_text()
    with start("quorlin-play", "--window", *folders(sandbox), stdin=subprocess.PIPE, stdout=subprocess.PIPE) as app:
        for _ in range(2):
            print(tour, "stats", sep="\n", file=app.stdin, flush=True)
            read_until(app.stdout, "frames=")
            status = Path(f"/proc/{app.pid}/status").read_text().split()
            yield int(status[status.index("VmHWM:") + 1]) * 1024 / 1e6


def idle_percent(sandbox, seconds=10):
    def cpu_seconds():
        fields = Path(f"/proc/{app.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    with start("quorlin", "--verbose", *folders(sandbox), stderr=subprocess.PIPE) as app:
        read_until(app.stderr, "AR availability")
        window = subprocess.check_output(["xdotool", "search", "--name", "Quorlin"], text=True).split()[0]
        for x, y in [(270, 492), (140, 240), (140, 240)]:  # Play, the doodle tile, the first page.
            subprocess.run(f"xdotool sleep 4 mousemove --window {window} {x} {y} click 1".split(), check=True)
        read_until(app.stderr, "checkBlank")
        time.sleep(2)
        before = cpu_seconds()
        time.sleep(seconds)
        used = cpu_seconds() - before
        app.terminate()
    return used / seconds * 100


# Each screen, as a script for quorlin-play brings it up.
SCREENS = {
    "home": "open Homescreen",
    "chooser": "open CategorySelectionScreen",
    "blank pages": "open BlankPagesSelectionScreen",
    "picker": "open ColoringPagesSelectionScreen",
    "spiral pages": "open SpiralSelectionScreen",
    "figure pages": "open VozizoviSelectionScreen",
    "car pages": "open DrawAndDriveSelectionScreen",
    "settings": "open SettingsScreen",
    "drawing page": "page Blank - BlankPage 1\nopen GameScene",
    "spin-mandala page": "page MagicalColoring SpiralMandala SpiralPage 1\nopen GameScene\nwait 1\n"
                         "stroke 400 800 520 900 640 840 700 1000",
    "mandala": "open Mandala",
    "spin disc": "open SpinDisc",
    "free lines": "open Linescene",
    "wiggly lines": "open WiggelLine",
    "four cells": "open GridMultiDraw",
    "particle brush": "open Trail",
    "figures": "open Vozizovi",
    "spirograph": "open Spirograph",
    "car design": "open CarDesign",
    "balloons": "open BalloonSplat",
    "tracing": "page Animal - Animal1\nopen Scene3_GameScene",
}


def idle_percents(sandbox, build=BUILD, seconds=6):
    """The share of a core that each untouched screen takes, the app running at its own pace in a real window."""
    script = "until Homescreen\n" + "".join(f"{opening}\nwait 2\nidle {seconds}\n" for opening in SCREENS.values())
    output = subprocess.run([build / "quorlin-play", "--window", *folders(sandbox)], input=script, env=ENVIRONMENT,
                            text=True, capture_output=True, check=True).stdout
    shares = [float(line.split("cpu_percent=")[1]) for line in output.splitlines() if "cpu_percent=" in line]
    return dict(zip(SCREENS, shares, strict=True))


def compare_idle(other_build, rounds=2):
    """The idle shares of another build's screens and of this one's, measured in turn in one run."""
    with tempfile.TemporaryDirectory() as sandbox:
        Path(sandbox, "data").mkdir()
        Path(sandbox, "data/preferences.json").write_text('{"ApplicationRated": "Yes", "SoundSwitch": "OFF"}')
        shares = {"other": [], "this": []}
        for _ in range(rounds):
            shares["other"].append(idle_percents(sandbox, Path(other_build).resolve()))
            shares["this"].append(idle_percents(sandbox))
    print(f"untouched screen: {other_build} / this build, {rounds} rounds, % of one core")
    for screen in SCREENS:
        def column(name):
            return ", ".join(f"{run[screen]:.2f}" for run in shares[name])
        print(f"{screen}: {column('other')} / {column('this')}")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--idle-against":
        return compare_idle(sys.argv[2])
    with tempfile.TemporaryDirectory() as sandbox:
        first = first_colour_rounds(sandbox)
        ours, bare = first["app"], first["bare"]
        print(f"first picture with colour: {ours:.0f} ms, {ours / bare:.2f} times a bare window's {bare:.0f} ms", end="")
        print(f", {ours / first['peer']:.2f} times Tux Paint's {first['peer']:.0f} ms" if "peer" in first else
              " (Tux Paint, the peer, is not installed)")
        Path(sandbox, "data/preferences.json").write_text('{"ApplicationRated": "Yes", "SoundSwitch": "OFF"}')
        first, second = peaks_after_two_tours_mb(sandbox)
        print(f"peak memory: {first:.0f} MB over a tour; a second tour adds {(second / first - 1) * 100:.1f}%")
        print(f"an untouched drawing page: {idle_percent(sandbox):.1f}% of one core")
        for screen, share in idle_percents(sandbox).items():
            print(f"untouched, {screen}: {share:.1f}% of one core")


if __name__ == "__main__":
    main()

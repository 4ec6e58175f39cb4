#!/usr/bin/env python3
"""Measures start, memory and idle load in a real window: xvfb-run -s '-screen 0 1280x1024x24' tools/measure_window.py"""

import os
import statistics
import subprocess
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


def first_picture_ms(program, *arguments):
    began = time.perf_counter()
    with start(program, *arguments, stderr=subprocess.PIPE) as app:
        read_until(app.stderr, "The first picture")
        took = time.perf_counter() - began
        app.terminate()
    return took * 1000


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


def main():
    with tempfile.TemporaryDirectory() as sandbox:
        bare = statistics.median(first_picture_ms("quorlin-bare-window") for _ in range(9))
        ours = statistics.median(first_picture_ms("quorlin", "--verbose", *folders(sandbox)) for _ in range(9))
        print(f"first picture: {ours:.0f} ms, {ours / bare:.2f} times a bare window's {bare:.0f} ms")
        Path(sandbox, "data/preferences.json").write_text('{"ApplicationRated": "Yes", "SoundSwitch": "OFF"}')
        first, second = peaks_after_two_tours_mb(sandbox)
        print(f"peak memory: {first:.0f} MB over a tour; a second tour adds {(second / first - 1) * 100:.1f}%")
        print(f"an untouched drawing page: {idle_percent(sandbox):.1f}% of one core")


if __name__ == "__main__":
    main()

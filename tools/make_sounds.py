#!/usr/bin/env python3
"""Synthesises the app's sounds into content/sounds/. Every run writes the same files."""

import argparse
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
EDGE_SECONDS = 0.004
NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# A timbre is a list of partials: (multiple of the pitch, level, how much faster it dies away).
MUSIC_BOX = [(1, 1.0, 1), (2, 0.22, 1.8), (4, 0.07, 3.5), (5.9, 0.025, 8)]
WOOD = [(1, 1.0, 1), (2, 0.25, 2), (3, 0.12, 3)]

# One entry a bar, six quavers each; "-" lets the last note ring on.
QUAVER_SECONDS = 0.28
TUNE = [
    ("E5 - G5 C6 - G5", "C4 G4 E4"),
    ("A5 - E5 C5 - E5", "A3 E4 C4"),
    ("F5 A5 C6 D6 - C6", "F3 C4 A4"),
    ("B5 - G5 D5 - -", "G3 D4 B4"),
    ("E5 G5 C6 E6 - D6", "C4 G4 E4"),
    ("C6 - A5 E5 - A5", "A3 E4 C4"),
    ("F5 - A5 D6 C6 A5", "D4 A4 F4"),
    ("G5 - B5 D6 - -", "G3 D4 B4"),
    ("C6 - A5 F5 G5 A5", "F3 C4 A4"),
    ("G5 - F5 D5 - B4", "G3 D4 F4"),
    ("C5 - - - - D5", "C4 G4 E4"),
]
QUAVERS_PER_BAR = 6
ECHOES = [(0.0, 1.0), (0.21, 0.2), (0.42, 0.08)]


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return [i / RATE for i in range(count(seconds))]


def pitch(note):
    """The frequency of a note such as "C5"."""
    return 440 * 2 ** (NOTE_STEPS[note[0]] / 12 + int(note[1]) - 4)


def soften(samples):
    """Fades both ends, so that the sound starts and stops without a click."""
    edge = count(EDGE_SECONDS)
    last = len(samples) - 1
    return [sample * min(1, i / edge, (last - i) / edge) for i, sample in enumerate(samples)]


def struck(note, seconds, timbre):
    """A struck note that has died away after the given time."""
    turn = math.tau * pitch(note)
    decay = 6 / seconds
    return soften([
        sum(level * math.sin(turn * multiple * t) * math.exp(-decay * faster * t) for multiple, level, faster in timbre)
        for t in times(seconds)
    ])


def glide(start_hertz, end_hertz, seconds):
    """A dying tone that slides from one frequency to another."""
    sweep = (end_hertz - start_hertz) / (2 * seconds)
    return soften(
        [math.sin(math.tau * (start_hertz + sweep * t) * t) * math.exp(-5 * t / seconds) for t in times(seconds)])


def hiss(hertz, seconds, envelope):
    """Noise in a band around a frequency. The envelope maps progress (0 to 1) to a level."""
    chance = random.Random(hertz)
    tuning = 2 * math.sin(math.pi * hertz / RATE)
    low = band = 0.0
    samples = []
    for t in times(seconds):
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.7 * band)
        samples.append(band * envelope(t / seconds))
    return soften(samples)


def burst(progress):
    return math.exp(-7 * progress)


def swell(progress):
    return math.sin(math.pi * progress) ** 2


def mix(parts, loop_seconds=None):
    """Adds up (start, level, samples) parts. In a loop, what rings past the end carries on at the start."""
    if loop_seconds:
        length = count(loop_seconds)
    else:
        length = max(count(start) + len(samples) for start, _, samples in parts)
    total = [0.0] * length
    for start, level, samples in parts:
        for i, sample in enumerate(samples, count(start)):
            total[i % length] += level * sample
    return total


def click():
    return glide(620, 1050, 0.08)


def wrong():
    return mix([(0, 1, struck("E4", 0.3, WOOD)), (0.16, 1, struck("C4", 0.45, WOOD))])


def eraser():
    return mix([(0, 1, hiss(1300, 0.15, swell)), (0.13, 0.9, hiss(900, 0.19, swell))])


def capture():
    return mix([
        (0, 1, hiss(2200, 0.05, burst)),
        (0.08, 1, hiss(1500, 0.07, burst)),
        (0.14, 0.3, struck("G6", 0.45, MUSIC_BOX)),
    ])


def pop():
    return mix([(0, 1, glide(520, 110, 0.13)), (0, 1.1, hiss(1700, 0.07, burst))])


def cheer():
    run = [(0.09 * i, 0.8, struck(note, 0.6, MUSIC_BOX)) for i, note in enumerate(["C5", "E5", "G5"])]
    chord = [(0.3 + 0.02 * i, 0.6, struck(note, 1.0, MUSIC_BOX)) for i, note in enumerate(["G5", "C6", "E6"])]
    return mix(run + chord)


def music():
    bar_seconds = QUAVERS_PER_BAR * QUAVER_SECONDS
    notes = []
    for bar, (melody, bass) in enumerate(TUNE):
        for voice, level in ((melody.split(), 1.0), (bass.split(), 0.5)):
            for i, note in enumerate(voice):
                if note != "-":
                    start = (bar + i / len(voice)) * bar_seconds
                    notes.append((start, level * (1.0 if i == 0 else 0.8), struck(note, 2.4, MUSIC_BOX)))
    parts = [(start + delay, level * echo, samples) for start, level, samples in notes for delay, echo in ECHOES]
    return mix(parts, loop_seconds=len(TUNE) * bar_seconds)


# Each sound with its peak, as a share of full scale.
SOUNDS = [(click, 0.35), (wrong, 0.4), (eraser, 0.28), (capture, 0.4), (pop, 0.5), (cheer, 0.45), (music, 0.22)]


def write(path, samples, peak):
    scale = 32767 * peak / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * scale) for sample in samples)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parent.parent / "content" / "sounds")
    folder = parser.parse_args().out
    folder.mkdir(parents=True, exist_ok=True)
    for make, peak in SOUNDS:
        write(folder / f"{make.__name__}.wav", make(), peak)


if __name__ == "__main__":
    main()

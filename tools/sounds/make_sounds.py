#!/usr/bin/env python3
"""Writes the application's short sounds as 16-bit mono WAV files (standard library only).

    tools/sounds/make_sounds.py resources/sounds

Erase.wav: a soft rising swoosh (filtered noise with a quick attack and a fading tail), 0.35 s.
Click.wav: a short, dry key tick, 12 ms.
The noise is seeded, so the files come out the same every time.
"""
import math
import random
import struct
import sys
import wave

RATE = 22050


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def erase():
    rng = random.Random(7)
    n = int(RATE * 0.35)
    low = 0.0
    band = 0.0
    samples = []
    for i in range(n):
        t = i / n
        noise = rng.uniform(-1, 1)
        # A band-pass sweeping upwards: two one-pole filters with a moving corner.
        cut = 0.04 + 0.25 * t
        low += cut * (noise - low)
        band += 0.5 * (low - band)
        envelope = min(1.0, t / 0.08) * (1 - t) ** 1.6
        samples.append(2.2 * (low - band) * envelope)
    return samples


def click():
    n = int(RATE * 0.012)
    return [0.55 * math.sin(2 * math.pi * 2400 * i / RATE) * math.exp(-i / (RATE * 0.0025)) for i in range(n)]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources/sounds"
    write(f"{folder}/Erase.wav", erase())
    write(f"{folder}/Click.wav", click())


if __name__ == "__main__":
    main()

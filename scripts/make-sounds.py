#!/usr/bin/env python3
"""Synthesises the program's own sounds (small mono 8-bit WAV files) into share/nubicast/sounds."""
import math
import os
import random
import struct
import sys
import wave

RATE = 11025


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 120 * s))) for s in samples))


def tone(freqs, seconds, decay=3.0):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, i / 200)
        out.append(env * sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs))
    return out


def thunder(seconds=1.6):
    rnd = random.Random(7)
    n = int(RATE * seconds)
    out, low = [], 0.0
    for i in range(n):
        t = i / RATE
        low += 0.04 * (rnd.uniform(-1, 1) - low)  # rumbling low-passed noise
        env = (1 - math.exp(-t * 30)) * math.exp(-t * 2.2) * (1 + 0.5 * math.sin(t * 9))
        out.append(max(-1, min(1, 9 * low * env)))
    return out


def siren(seconds=1.2):
    out = []
    phase = 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        f = 700 + 300 * math.sin(2 * math.pi * 1.5 * t)
        phase += 2 * math.pi * f / RATE
        out.append(0.6 * math.sin(phase) * min(1, (seconds - t) * 8))
    return out


def main(folder):
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "Thunder.wav"), thunder())
    write(os.path.join(folder, "Chime.wav"), tone([880, 1320], 0.9) + tone([660, 990], 0.9))
    write(os.path.join(folder, "Mail.wav"), tone([1046], 0.25, 8) + tone([1318], 0.4, 6))
    write(os.path.join(folder, "Alert.wav"), tone([440, 880], 0.3, 1) * 3)
    write(os.path.join(folder, "Siren.wav"), siren())
    write(os.path.join(folder, "Bell.wav"), tone([523, 1569, 2615], 1.2, 2.5))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "share", "nubicast", "sounds"))

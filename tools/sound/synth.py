"""Instruments, a notation for them, and the mixing of their notes into a WAV file."""

import io
import math
import random
import re
import wave
from array import array
from dataclasses import dataclass
from functools import cache
from operator import add

from baker import generated

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# Seconds and strength of the room's echoes, which share no rhythm.
ECHOES = ((0.043, 0.22), (0.071, 0.2), (0.113, 0.18), (0.167, 0.17), (0.251, 0.15))


def frequency(note):
    """Of a note such as "A4", "F#5" or "Bb3"."""
    letter, sign, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    semitone = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[sign] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


@dataclass(frozen=True)
class Instrument:
    """`partials` are (multiple of the pitch, strength, decay a second)."""

    partials: tuple
    attack: float = 0.004
    release: float = 0.25
    vibrato: float = 0

    @cache
    def play(self, note, seconds):
        times = [i / RATE for i in range(int((seconds + self.release) * RATE))]
        bent = [t + self.vibrato * min(t * 3, 1) * math.sin(t * 33) / 33 for t in times] if self.vibrato else times
        total = [0.0] * len(times)
        for multiple, strength, decay in self.partials:
            speed = math.tau * frequency(note) * multiple
            if speed < math.pi * RATE * 0.9:
                total = [
                    so_far + strength * math.sin(speed * t) * math.exp(-decay * t) for so_far, t in zip(total, bent)
                ]
        end = seconds + self.release
        return [
            value * min(t / self.attack, 1) * min((end - t) / self.release, 1) ** 2 for value, t in zip(total, times)
        ]


BELL = Instrument(((1, 1, 4), (2, 0.3, 7), (4.01, 0.14, 13), (5.4, 0.05, 20)), release=0.6)
HARP = Instrument(((1, 1, 3.5), (2, 0.45, 6), (3, 0.2, 9), (4, 0.08, 14)), release=0.45)
MARIMBA = Instrument(((1, 1, 9), (4, 0.25, 32), (9.2, 0.05, 60)), attack=0.002)
FLUTE = Instrument(((1, 1, 0.3), (2, 0.22, 0.5), (3, 0.08, 1)), attack=0.05, release=0.14, vibrato=0.005)
HORN = Instrument(((1, 0.8, 0.6), (2, 0.55, 0.9), (3, 0.35, 1.4), (4, 0.18, 2), (5, 0.08, 3)), 0.025, 0.1, 0.003)
STRINGS = Instrument(((1, 0.5, 0), (1.004, 0.4, 0), (2.003, 0.22, 0), (2.995, 0.1, 0)), attack=0.3, release=0.5)
BASS = Instrument(((1, 1, 2), (2, 0.5, 4), (3, 0.2, 7)), attack=0.008, release=0.08)
ANVIL = Instrument(((1, 1, 9), (2.76, 0.7, 12), (4.2, 0.4, 18), (5.9, 0.3, 26)), attack=0.001, release=0.4)


@cache
def sweep(start, end, seconds, decay=6.0):
    """A tone that glides from one frequency to another: a drum, a zap, a chirp."""
    count = int(seconds * RATE)
    phase = 0.0
    samples = []
    for i in range(count):
        u = i / count
        phase += math.tau * start * (end / start) ** u / RATE
        samples.append(math.sin(phase) * math.exp(-decay * u) * min(i / 40, 1) * (1 - u))
    return samples


@cache
def noise(start, end, seconds, swell=0.02):
    """Air, through a band that glides between two frequencies. It peaks at the share `swell`."""
    chance = random.Random(1)
    count = int(seconds * RATE)
    low = band = 0.0
    samples = []
    for i in range(count):
        u = i / count
        pull = min(math.tau * start * (end / start) ** u / RATE, 1.1)
        low += pull * band
        band += pull * (chance.uniform(-1, 1) - low - 0.8 * band)
        samples.append(band * (u / swell if u < swell else (1 - u) / (1 - swell)) ** 2)
    peak = max(map(abs, samples))
    return [sample / peak for sample in samples]


DRUMS = {
    "k": lambda: sweep(140, 45, 0.22, 3),
    "t": lambda: sweep(210, 110, 0.2, 3),
    "s": lambda: [0.45 * sample for sample in noise(2400, 1400, 0.14)],
    "h": lambda: [0.16 * sample for sample in noise(6000, 6000, 0.05)],
}


class Sound:
    """A cue or a piece of music. The calls chain; nothing is computed before `wav`.

    `beat` is the length in seconds of one step of the notation. With `loop`, the sound is that many steps
    long and what rings past its end is heard at its beginning.
    """

    def __init__(self, beat=0.08, peak=0.5, loop=None, room=1.0):
        self.beat = beat
        self.peak = peak
        self.loop = loop
        self.room = room
        self.parts = []

    def add(self, source, *arguments, at=0.0, gain=1.0):
        """Mixes in `source(*arguments)`, such as a sweep or a noise, `at` seconds from the start."""
        self.parts.append((at, gain, source, arguments))
        return self

    def notes(self, instrument, score, at=0.0, gain=1.0):
        """`score` is like "C5 E5:2 - C5+G5:4": ":2" lasts two steps, "-" rests, "+" sounds together."""
        for word in score.replace("|", " ").split():
            chord, _, steps = word.partition(":")
            seconds = float(steps or 1) * self.beat
            for note in chord.split("+") if chord != "-" else ():
                self.add(instrument.play, note, round(seconds, 3), at=at, gain=gain)
            at += seconds
        return self

    def drums(self, pattern, gain=1.0):
        """One letter a step: kick, tom, snare, hat, or "." for none."""
        for step, letter in enumerate(pattern):
            if letter in DRUMS:
                self.add(DRUMS[letter], at=step * self.beat, gain=gain)
        return self

    def _mix(self):
        mix = []
        for at, gain, source, arguments in self.parts:
            _mix_into(mix, int(at * RATE), source(*arguments), gain)
        for delay, strength in ECHOES if self.room else ():
            _mix_into(mix, int(delay * RATE), mix[:], strength * self.room)
        if not self.loop:
            return _without_silent_tail(mix)
        length = int(self.loop * self.beat * RATE)
        looped = [0.0] * length
        _mix_into(looped, 0, mix[:length], 1)
        _mix_into(looped, 0, mix[length:], 1)
        return looped

    def wav(self):
        mix = self._mix()
        scale = self.peak * 32767 / max(map(abs, mix))
        file = io.BytesIO()
        with wave.open(file, "wb") as output:
            output.setparams((1, 2, RATE, 0, "NONE", ""))
            output.writeframes(array("h", [int(sample * scale) for sample in mix]).tobytes())
        return file.getvalue()


def publish(sounds):
    """Declares sounds by the names of their cues."""
    for cue, sound in sounds.items():
        generated(f"res/audio/{cue}.wav", cue, sound.wav)


def _mix_into(mix, start, samples, gain):
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = map(add, mix[start:end], map(float(gain).__mul__, samples))


def _without_silent_tail(mix):
    audible = max(map(abs, mix)) / 1000
    return mix[: next(i for i in range(len(mix), 0, -1) if abs(mix[i - 1]) > audible)]

"""The glow of an egg that can be started: a soft light that breathes, and a few twinkles."""

from effects.templates import *
from effects.timeline import *


def effects():
    yield Effect(
        404863, "可孵化",
        Loop(2, light("glow", GOLD, size=wave(130, 170), alpha=wave(0.25, 0.55)),
             twinkles(WHITE, 120, 150, 6, size=22)),
    )  # fmt: skip


publish(effects())

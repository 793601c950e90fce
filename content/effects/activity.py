"""The gold purchase: its standing glows, its critical flash and the gold that bursts out."""

from effects.templates import *
from effects.timeline import *


def effects():
    yield Effect(404818, "金币迸发", Clip(0.8, burst(GOLD, 220, "star"), scatter("spark", AMBER, 14, 170, 24, 0.7, 60)))
    yield Effect(
        404828, "招财",
        Loop(4, rays(GOLD, 260, 4), twinkles(WHITE, 240, 160, 6, 2)),
        Clip(0.7, flash(GOLD, 420, 0.5), shockwave(AMBER, 460, 0.6), scatter("star", GOLD, 16, 260, 34, 0.7, 40, 200)),
        Loop(1.6, light("glow", GOLD, size=wave(170, 210), tall=0.45, alpha=wave(0.2, 0.55))),
    )  # fmt: skip


publish(effects())

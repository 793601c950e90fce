"""The champion's page: the light about his figure, the glow that calls for a like, and the cheer of one."""

from effects.templates import *
from effects.sprites import Sprite
from effects.timeline import *

HEART = Sprite("heart", '<path d="M0 24C-34 2-30-22-15-24C-6-25 0-17 0-13C0-17 6-25 15-24C30-22 34 2 0 24Z"/>', 64, 64)


def effects():
    yield Effect(
        404837, "驯兽师之王",
        Loop(6, rays(GOLD, 560, 6), twinkles(AMBER, 420, 520, 12, 3, 28)),
        Loop(1.6, light("glow", GOLD, size=wave(150, 190), alpha=wave(0.25, 0.6))),
        Clip(1.2, flash(GOLD, 480, 0.5), shockwave(AMBER, 560, 0.7), rising(HEART, PINK, 12, 360, 420, 34, 0.8, 0.9),
             scatter("star", GOLD, 18, 300, 34, 0.9, 60, 200)),
    )  # fmt: skip


publish(effects())

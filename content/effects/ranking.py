"""The rankings' praise button, which glows and twinkles while a praise can be given."""

from effects.templates import *
from effects.timeline import *


def effects():
    yield Effect(
        404858, "点赞",
        Loop(1.6, light("glow", PINK, size=wave(70, 96), tall=0.6, alpha=wave(0.25, 0.6)), twinkles(WHITE, 90, 40, 4, 1.6, 14)),
    )  # fmt: skip


publish(effects())

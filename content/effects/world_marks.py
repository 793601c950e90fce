"""The marks of the big world map: a tap on a cell, an occupied point, and a control to look at."""

from effects.templates import *
from effects.timeline import *


def effects():
    yield Effect(
        404862, "大世界标记",
        Clip(0.6, shockwave(GOLD, 200, 0.5), flash(GOLD, 120, 0.4)),
        Loop(1.6, aura(RED, 110, 1.6)),
        Loop(1.2, light("glow", GOLD, size=wave(90, 130), alpha=wave(0.5, 0.9)),
             light("ring", GOLD, size=(60, 140), alpha=(0.9, 0))),
    )


publish(effects())

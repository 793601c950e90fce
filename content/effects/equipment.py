"""The forge and the compose workshop."""

from effects.templates import *
from effects.timeline import *


def forge():
    strike = Clip(0.7, flash(AMBER, 260), shockwave(GOLD, 300), scatter("spark", GOLD, 18, 170, 26, 0.7, 90))
    embers = Loop(2, light("glow", AMBER, size=wave(260, 310), alpha=0.6),
                  group(rising("dot", GOLD, 12, 230, 190, 12, over=2), y=-80))  # fmt: skip
    return Effect(404804, "锻造", strike, embers)


def workshop():
    idle = Loop(12, light("rune", VIOLET, size=300, turn=(0, 360), alpha=0.55),
                light("glow", VIOLET, size=280, alpha=0.5))
    result = Clip(
        1.5,
        gather(CYAN, 30, 230, 0.9, 14),
        light("rune", CYAN, 0, 1, size=ease_in(420, 60), turn=ease_in(0, 360), alpha=FADE_IN_OUT),
        delayed(0.9, flash(WHITE, 460), shockwave(VIOLET, 520), scatter("star", GOLD, 14, 220, 32)),
    )
    return Effect(404805, "合成", idle, result)


publish([forge(), workshop()])

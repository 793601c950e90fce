"""The draw machine of the cross-server modes: the looks of its five levels, and the machine that draws."""

from effects.templates import *
from effects.timeline import *

LEVEL_COLORS = (GREEN, CYAN, VIOLET, PINK, GOLD)


def level_look(level, color):
    return Loop(2, aura(color, 90 + 14 * level), twinkles(color, 110, 120, 3 + level, 2, 20))


def machine_idle():
    return Loop(4, rays(VIOLET, 260, 4), twinkles(PINK, 240, 120, 8, 4, 22))


def machine_draw():
    return Clip(1.0, gather(VIOLET, 16, 180, 0.5), delayed(0.45, flash(GOLD, 260, 0.4)), events={"a1": 0.5})


def effects():
    yield Effect(404855, "神魂炉级", *(level_look(level, color) for level, color in enumerate(LEVEL_COLORS, 1)))
    yield Effect(404854, "神魂炉", machine_idle(), machine_draw())


publish(effects())

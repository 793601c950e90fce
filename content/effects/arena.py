"""The arena's rank halo and the camp battle's halls and duel."""

from effects.templates import *
from effects.timeline import *


def halo(color):
    return Loop(1.6, light("glow", color, size=wave(150, 190), alpha=0.55), twinkles(color, 160, 120, 6, 1.6, 20))


def banners(first, second):
    return Loop(4, group(rising("dot", first, 14, 560, 600, 16, 4, 3), x=-150, y=-300),
                group(rising("dot", second, 14, 560, 600, 16, 4, 3), x=150, y=-300), twinkles(GOLD, 620, 700, 12, 4, 24))


def effects():
    yield Effect(404811, "竞技场排名光环", halo(GOLD), halo(CYAN))
    yield Effect(404848, "阵营战战场", banners(CYAN, PINK))
    yield Effect(404849, "阵营战入口", banners(CYAN, PINK))
    yield Effect(404850, "阵营战对决", Clip(1.0, flash(GOLD, 320), shockwave(WHITE, 360), scatter("star", GOLD, 12, 180)))


publish(effects())

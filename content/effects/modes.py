"""The adventure's blows and fireflies, and the world boss."""

from effects.templates import *
from effects.timeline import *


def looming(number, color):
    figure = Layer(f"image.WORLD_BOSS.{number}", y=-210, anchor=(0.5, 0),
                   tall=wave(0.98, 1.03), wide=wave(1.01, 0.99))
    return Loop(2.4, light("glow", color, size=wave(560, 680), alpha=0.6), figure,
                group(rising("flame", color, 12, 420, 260, 44, 2.4, 1.4), y=-210))


def effects():
    yield Effect(
        404082, "探险攻击",
        Clip(0.4, slash(WHITE, 240), scatter("spark", GOLD, 8, 110, 26, 0.4)),
        Clip(0.6, slash(AMBER, 360), slash(RED, 360, 35), burst(GOLD, 320, "star")),
    )
    yield Effect(404838, "探险萤火", Loop(6, group(rising("dot", GREEN, 18, 620, 520, 14, 6, 5), y=-320),
                                      twinkles(GOLD, 600, 620, 10, 6, 22)))
    yield Effect(404861, "世界首领", looming(1, AMBER), looming(2, VIOLET))


publish(effects())

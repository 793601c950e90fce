"""The science core: the laboratory's drifting motes, then the light that circles each star's core."""

from effects.templates import *
from effects.timeline import *


def orbit(color):
    return Loop(6, light("rune", color, size=400, turn=(0, 360), alpha=0.6), twinkles(WHITE, 320, 320, 9, 3))


publish([
    Effect(404860, "科技核心", Loop(6, group(rising("dot", CYAN, 20, 620, 640, 12, 6, 5), y=-300)),
           *(orbit(color) for color in (VIOLET, AMBER, RED, GOLD))),
])

"""The meal-time stamina: the table's standing glow, the serving flash and the glow of a full plate."""

from effects.templates import *
from effects.timeline import *


def effects():
    waiting = Loop(2.4, light("glow", AMBER, size=wave(150, 190), tall=0.5, alpha=wave(0.15, 0.4)))
    served = Clip(0.8, flash(GOLD, 380, 0.5), shockwave(AMBER, 420, 0.6), scatter("star", GOLD, 14, 240, 30, 0.7, 40, 200))
    full = Loop(1.2, rays(GOLD, 240, 4), twinkles(WHITE, 220, 150, 6, 2))
    idle = Loop(1.6, light("glow", GOLD, size=wave(170, 210), tall=0.45, alpha=wave(0.2, 0.5)),
                twinkles(WHITE, 200, 140, 4, 2))
    # Clips 3, 4 and 6 are the screen's; the others stand in their places.
    yield Effect(404822, "开饭", waiting, waiting, waiting, served, full, waiting, idle)


publish(effects())

"""The tournament's stage: the spotlights over the ring."""

from effects.templates import *
from effects.timeline import *


def stage_lights():
    return Loop(5, rays(GOLD, 520, 5), twinkles(AMBER, 640, 420, 14, 5, 26))


def effects():
    yield Effect(404836, "驯兽师大赛舞台", stage_lights())


publish(effects())

"""The flourish of a broadcast arriving on the ticker."""

from effects.templates import *
from effects.timeline import *


def effects():
    yield Effect(404834, "喇叭广播",
                 Clip(0.9, flash(GOLD, 260, 0.4), scatter("star", GOLD, 10, 200, 22, 0.9, 30, 120),
                      twinkles(WHITE, 520, 60, 8, 0.9, 20)))


publish(effects())

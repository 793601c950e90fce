"""The golden egg: it sways while whole, the hammer waits and then falls, and the broken egg shines."""

from effects.templates import *
from effects.timeline import *

BLOW = 0.35


def effects():
    yield Effect(
        404857, "砸金蛋",
        Loop(1.2, Layer("image.EGG_HAMMER", turn=wave(-8, 8), y=wave(0, -6))),
        Clip(0.7, Layer("image.EGG_HAMMER", turn={0: -10, 0.3: -60, BLOW / 0.7: 30, 1: 20}, x={0: 0, 0.5: -30, 1: -40}),
             delayed(BLOW, flash(GOLD, 260, 0.3), scatter("star", GOLD, 12, 160, 26, 0.35)), events={"blow": BLOW}),
        Loop(2, Layer("image.EGG_WHOLE", turn=wave(-3, 3)), twinkles(WHITE, 180, 200, 5, 2, 20)),
        Loop(1.6, Layer("image.EGG_BROKEN"), light("glow", GOLD, size=wave(160, 220), tall=0.6, alpha=wave(0.3, 0.7))),
        body=(-100, -100, 200, 200),
    )  # fmt: skip


publish(effects())

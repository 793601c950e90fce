"""The logo, and the lights of the login and role screens."""

from effects.sprites import Sprite
from effects.templates import *
from effects.timeline import *

WING = Sprite(
    "logo_wing",
    '<linearGradient id="web" x2="0" y2="1"><stop stop-color="#8ff3ff"/><stop offset="1" stop-color="#5a48e0"/>'
    f'</linearGradient><g stroke="{INK}" stroke-width="6"><path fill="url(#web)" d="M-80 34C-56-40 10-68 84-62'
    'C66-46 60-34 62-16C40-18 28-6 28 14C6 8-8 18-12 40C-36 30-56 36-72 56Z"/>'
    '<path d="M-72 36Q-20-34 62-16M-72 40Q-24-6 28 14" fill="none" stroke-width="3.5"/></g>',
    184, 140,
)  # fmt: skip


def logo():
    wings = (
        group(Layer(WING, anchor=(0.08, 0.2), turn=wave(4, -7, 2)), x=side * 120, y=-24, wide=side) for side in (-1, 1)
    )
    return Loop(
        6,
        Layer("glow", size=520, tall=0.6, color="#30276f", alpha=0.8),
        light("rune", CYAN, size=270, turn=(0, 60), alpha=0.85),
        group(
            wings,
            Layer(lettering("logo", "灵纹兽", 140)),
            Layer(lettering("motto", "唤醒沉睡的灵纹", 34, ("#dff8ff", BLUE)), y=-100),
            y=wave(-3, 3, 2),
        ),
        twinkles(WHITE, 380, 130, 12, 6, 46),
    )


def effects():
    first = Effect(404819, "标志", logo())
    yield first
    yield Effect(404853, "渠道标志一", skeleton=first.key)
    yield Effect(404868, "渠道标志二", skeleton=first.key)
    yield Effect(404821, "开始按钮", Loop(2.4, light("glow", GOLD, size=380, tall=0.35, alpha=wave(0.05, 0.35)),
                                      twinkles(WHITE, 270, 70, 6, 2.4)))  # fmt: skip
    yield Effect(404817, "创角背景", *(
        Loop(6, group(rising(sprite, color, 20, 620, 700, size, 6, 5), y=-400), twinkles(WHITE, 600, 800, 14, 6, 24))
        for sprite, color, size in (("dot", CYAN, 14), ("spark", GOLD, 24))
    ))  # fmt: skip


publish(effects())

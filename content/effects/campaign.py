"""The markers of the campaign's map and chapters."""

from art.icons import icon
from effects.templates import *
from effects.timeline import *

SIZE = 64

icon("fx.campaign_flag", "banner", "red", SIZE)
icon("fx.campaign_swords", "swords", "silver", SIZE)


def marker(picture):
    return Loop(1.2, light("glow", GOLD, size=wave(90, 120), alpha=0.6), Layer(picture, y=wave(-5, 7)))


def passing_clouds():
    return [
        Layer("smoke", 0.03 * row, 0.6, size=460, x=ease_out(side * 60, side * 520), y=150 * row - 380, alpha=(0.95, 0))
        for row in range(6)
        for side in (-1, 1)
    ]


publish([
    Effect(404801, "当前章节", marker("fx.campaign_flag")),
    Effect(404802, "可挑战", marker("fx.campaign_swords")),
    Effect(404827, "切换难度", Clip(0.8, passing_clouds())),
    Effect(404830, "关卡登场", Clip(0.7, flash(GOLD, 260), shockwave(WHITE, 300), scatter("star", GOLD, 10, 150))),
])  # fmt: skip

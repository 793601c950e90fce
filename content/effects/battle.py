"""What any battle shows: deaths, criticals, buffs, the opening banner and the result screens' emblems."""

import math

from art.svg import Drawing, ellipse, polygon, rect
from baker import picture
from effects.sprites import Sprite
from effects.templates import *
from effects.timeline import *

OVER_FIELD = {"layer": 4, "pos": 2}
SHIELD = Sprite(
    "block_shield",
    '<path d="M0-56Q24-42 46-42Q50 28 0 58Q-50 28-46-42Q-24-42 0-56Z" '
    'fill-opacity=".45" stroke="#fff" stroke-width="7"/>'
    '<path d="M0-34V36M-26-8H26" stroke="#fff" stroke-width="6"/>',
)
STAR = Sprite(
    "victory_star",
    '<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#fff6b8"/>'
    '<stop offset="1" stop-color="#f5a11c"/></linearGradient>'
    '<path d="M0-52L17-19L53-13L27 13L33 49L0 32L-33 49L-27 13L-53-13L-17-19Z" fill="url(#gold)" '
    f'stroke="{INK}" stroke-width="6"/>'
    '<path d="M0-36L-10-12L-32-8" fill="none" stroke="#fff" stroke-width="5"/>',
)
SPIRIT = Sprite(
    "fallen_spirit",
    '<path d="M-36 0Q-36-40 0-40Q36-40 36 0Q36 30 14 42Q4 48 12 58Q-36 50-36 0Z" fill="#eef8ff" '
    f'stroke="{INK}" stroke-width="5"/>'
    f'<path d="M-21-10l12 12m0-12l-12 12M9-10l12 12m0-12l-12 12M-5 16h10" stroke="{INK}" stroke-width="4"/>'
    '<ellipse cy="-53" rx="22" ry="6" fill="none" stroke="#ffe889" stroke-width="5"/>',
)


def emblem(name, metal, cloth):
    """Wings behind a ribbon, on which the caption lands."""
    drawing = Drawing(600, 300, origin=(300, 180), ink=4)
    for _ in drawing.both_sides():
        for feather in range(5):
            with drawing.at(60, 0, 1 - 0.07 * feather, -46 + 12 * feather):
                drawing.shape("M0 0Q110-46 232-12Q150 34 0 18Z", metal)
        drawing.shape(polygon(((170, -22), (284, -22), (254, 22), (284, 66), (170, 66))), (cloth[1], INK))
    drawing.shape(rect(-216, -54, 432, 108, 18), cloth)
    drawing.line(rect(-208, -46, 416, 92, 12), metal, 3)
    drawing.shine(ellipse(0, -34, 180, 7), 0.18)
    picture(name, drawing)
    return {"image": name, "anchor": (0.5, 0.4)}


def victory():
    """Clip 0 is the emblem and 1 to 3 its stars; clip 4 stands behind any good news."""
    places = ((-104, 104, 0.85, -14), (0, 126, 1.05, 0), (104, 104, 0.85, 14))

    def star(index, earned):
        x, y, scale, turn = places[index]
        start = 0.55 + index * 0.22
        socket = Layer(STAR, 0.25, color="#4a4470", alpha=(0, 1, 1, 1, 1, 1, 1))
        landing = [slam(STAR, 1.6 - start, start=start),
                   delayed(start + 0.2, flash(GOLD, 150), shockwave(GOLD, 170, 0.35))]
        return group(socket, landing if earned else [], x=x, y=y, scale=scale, turn=turn)

    wings = emblem("fight.victory_emblem", "gold", ("#ff6a62", "#b81c46"))
    opening = [
        Layer(y=-20, scale={0: 0, 0.2: 1.12, 0.3: 1}, **wings),
        delayed(0.2, shockwave(GOLD, 640, 0.6),
                scatter("star", GOLD, 16, 300, 36, 0.8, 60, 240, glows=False)),
    ]
    return Effect(
        404086, "胜利", Clip(1.2, opening, events={"next_effect": 0.35}),
        *(Clip(1.6, (star(index, index < count) for index in range(3))) for count in (1, 2, 3)),
        Loop(4, rays(GOLD, 720), twinkles(WHITE, 520, 460, 16, 4, 38)),
    )


def defeat():
    wings = emblem("fight.defeat_emblem", "stone", ("#5a62a8", "#262858"))
    fall = Layer(y={0: 260, 0.25: 70, 0.35: 88, 0.45: 80}, alpha={0: 0, 0.15: 1}, **wings)
    dust = delayed(0.22, group(scatter("smoke", "#8f88c0", 10, 280, 110, 0.65, glows=False), y=30, tall=0.4))
    drizzle = (
        Layer("streak", i * 0.11, 0.9, x=(i * 0.618 % 1 - 0.5) * 560, y=(200, -120), size=7, turn=180,
              alpha=(0, 0.5, 0), color="#9ab4ff")
        for i in range(18)
    )
    return Effect(404087, "失败", Clip(0.9, dust, fall, events={"a1": 0.4}), Loop(2, drizzle))


def collapse():
    """The figure goes up in a cloud, and its spirit floats out of it."""
    spirit = Layer(SPIRIT, 0.1, 0.7, x=(0, 10, -8, 6), y={0: -40, 0.5: -10, 1: 90}, size={0: 40, 0.25: 104, 1: 92},
                   turn=(0, 8, -6, 4), alpha={0: 0, 0.15: 1, 0.7: 1, 1: 0})
    cloud = [scatter("smoke", color, 9, reach, size, 0.7, -10, 40, glows=False)
             for color, reach, size in (("#4a3f80", 100, 150), ("#ece6ff", 64, 120))]
    return Clip(0.8, shockwave(VIOLET, 280, 0.45), cloud, flash(WHITE, 220, 0.2),
                scatter("star", GOLD, 8, 140, 28, 0.6, 50, 300, glows=False), spirit)


def dizzy_stars():
    for i in range(4):
        angle = lambda u, i=i: (u + i / 4) * math.tau
        yield Layer("star", size=28, color=GOLD, turn=(0, 144),
                    x=lambda u, angle=angle: 40 * math.cos(angle(u)),
                    y=lambda u, angle=angle: 12 * math.sin(angle(u)))


def effects():
    yield from (victory(), defeat())
    yield Effect(404001, "受击", Clip(0.6, burst(AMBER, 150)), skeleton=70104001, **OVER_FIELD)
    # Clip 1 is for the adventure's large monsters.
    rout = group(flash(WHITE, 460, 0.4), shockwave(GOLD, 520, 0.6),
                 scatter("smoke", WHITE, 12, 190, 120, 0.9, glows=False),
                 scatter("star", GOLD, 18, 280, 40, 1.0, 120, 300), x=20, y=80)
    yield Effect(404080, "倒下", collapse(), Clip(1, rout), sound="fight_fall", **OVER_FIELD)
    yield Effect(404866, "复活", Clip(1, level_up(GOLD, 150), delayed(0.6, group(flash(WHITE, 240), y=70))),
                 layer=4, pos=1, sound="fight_heal")
    yield Effect(404081, "怒气点", Clip(0.15, light("spark", GOLD, size=(20, 54), alpha=FADE_OUT)))
    yield Effect(404175, "暴击", Clip(0.6, burst(RED, 280), delayed(0.04, flash(GOLD, 260)),
                                    slash(GOLD, 260, 20)),
                 sound="fight_critical", **OVER_FIELD)
    shield = Layer(SHIELD, size={0: 60, 0.2: 150, 0.35: 130}, alpha={0.6: 1, 1: 0}, color="#8fdcff")
    yield Effect(404176, "格挡", Clip(0.5, shield, shockwave(CYAN, 200),
                                    scatter("spark", WHITE, 8, 110, 26, 0.4)),
                 sound="fight_block", **OVER_FIELD)
    yield Effect(404820, "怒气满", Loop(
        1.2, light("glow", AMBER, size=wave(200, 240), alpha=0.75),
        group(rising("flame", AMBER, 9, 130, 130, 56, 1.2, 0.8, glows=False), y=-50)))
    yield Effect(404181, "眩晕", Loop(1.2, dizzy_stars()), layer=1, pos=3)
    yield Effect(404182, "中毒", Loop(1.4, rising("bubble", "#c05cff", 8, 100, 120, 32, 1.4, 1, glows=False)),
                 layer=1, pos=1)
    yield Effect(404183, "灼烧", Loop(0.9, rising("flame", "#ff5a1c", 8, 100, 90, 44, 0.9, 0.6, glows=False)),
                 layer=1, pos=1)
    band = Layer("glow", size=1100, tall=0.22, color=INK, alpha=FADE_IN_OUT)
    words = group(banner(lettering("battle_start", "战斗开始", 96), 1.1), alpha={0.8: 1, 1: 0})
    yield Effect(404806, "开战", Clip(1.1, band, words))
    yield Effect(404807, "翻牌", Clip(0.9, delayed(0.2, flash(GOLD, 280),
                                                 scatter("star", GOLD, 14, 170, 30, 0.7, 40, 200))))


publish(effects())

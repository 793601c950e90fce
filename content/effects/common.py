"""Effects that many screens share."""

from effects.sprites import Sprite
from effects.templates import *
from effects.timeline import *


def waiting():
    paw = '<ellipse cy="14" rx="21" ry="17"/>' + "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="8" ry="10.5"/>' for x, y in ((-27, -6), (-10, -21), (10, -21), (27, -6))
    )
    wheel = [spinner(GOLD, 230), Layer(Sprite("paw", paw, 80, 80), size=wave(84, 96))]
    # Its users put it 40 right of and 30 below the centre, at half scale.
    return Effect(404825, "加载中", Loop(1, group(wheel, x=-80, y=60)))


def guide():
    swirl = [gather(CYAN, 20, 220, 0.7), light("rune", CYAN, 0, 0.8, size=ease_in(340, 60), turn=(0, 200),
                                               alpha=FADE_IN_OUT)]  # fmt: skip
    return Effect(
        404816, "引导",
        Loop(1, pointing_hand()),
        Clip(0.8, swirl, light("glow", WHITE, 0, 0.8, size=ease_in(20, 260)), events={"trigger": 0.7}),
        Clip(0.9, flash(CYAN, 460, 0.6), shockwave(CYAN, 480, 0.7), scatter("star", WHITE, 16, 240, 34, 0.9, 40, 200)),
        Clip(0.7, burst(GOLD, 340, "star")),
    )  # fmt: skip


def glows():
    def chosen(color):
        return Loop(2, twinkles(color, 200, 300, 10), group(aura(color, 230), y=-150))

    return Effect(404831, "光效", chosen(CYAN), chosen(PINK), Loop(2, rays(GOLD, 190, 2), twinkles(WHITE, 120, 110, 5)))


def empty_slot():
    def plus(size):
        return Loop(1.4, light("glow", GREEN, size=wave(size * 1.4, size * 2), alpha=0.5),
                    light("ring", GREEN, size=(size, size * 1.8), alpha=(0, 0.6, 0)),
                    Layer("plus", size=wave(size * 0.9, size * 1.1), color="#c6ffb0"))  # fmt: skip

    return Effect(404808, "空位", plus(60), plus(46))


def absorbing():
    orb = [light("glow", GOLD, size=wave(110, 140)), light("spark", WHITE, size=80, turn=(0, 90)),
           scatter("dot", GOLD, 8, 50, 14, 0.4)]  # fmt: skip
    return Effect(
        404809, "吞噬",
        Loop(3, aura(CYAN, 280, 3)),
        Loop(0.4, orb),
        Clip(0.6, burst(VIOLET, 170)),
        Clip(1, shockwave(GOLD, 380), group(level_up(GOLD, 190), y=-96), scatter("spark", WHITE, 14, 190, 34)),
    )  # fmt: skip


def evolution():
    charge = [
        light("rune", CYAN, 0, 2.5, size=ease_in(560, 620, 200), turn=ease_in(0, 540), alpha=FADE_IN_OUT),
        light("rune", VIOLET, 0.3, 2.2, size=ease_in(340, 400, 80), turn=ease_in(0, -620), alpha=FADE_IN_OUT),
        gather(CYAN, 44, 420, 2.2, 16),
        light("glow", WHITE, 0.8, 1.6, size=ease_in(60, 700), alpha=(0, 1)),
        light("glow", WHITE, 2.2, 0.8, size=ease_out(700, 3600), alpha={0.4: 1, 1: 0}),
    ]
    confetti = (scatter("star", color, 12, reach, 44, 1.5, 120, 300, glows=False)
                for color, reach in ((GOLD, 420), (PINK, 340), (CYAN, 380)))  # fmt: skip
    return Effect(
        404813, "进化",
        Clip(3, charge, events={"start": 2.2, "end": 2.45}),
        Clip(1.5, shockwave(GOLD, 900, 0.8), delayed(0.15, shockwave(WHITE, 700, 0.8)), confetti),
        Loop(4, rays(GOLD, 860), twinkles(WHITE, 520, 620, 18, 4, 44)),
    )  # fmt: skip


def backdrops():
    def motes(color):
        return Loop(6, group(rising("dot", color, 26, 620, 620, 14, 6, 5), y=-380), twinkles(WHITE, 600, 800, 12, 6, 22))

    return Effect(404826, "背景浮光", *(motes(color) for color in (GOLD, GREEN, PINK, VIOLET, CYAN)))


def effects():
    yield from (waiting(), guide(), glows(), empty_slot(), absorbing(), evolution(), backdrops())
    yield Effect(404084, "新物品", Loop(3, sparkle_frame(GOLD, 570, 116)))
    yield Effect(404810, "双倍标记", Loop(1.6, light("glow", AMBER, size=wave(70, 110), alpha=0.5),
                                      twinkles(WHITE, 70, 50, 4, 1.6)))  # fmt: skip
    yield Effect(404835, "选中", Loop(1.6, light("frame", GOLD, size=118, alpha=wave(0.4, 0.9)),
                                    sparkle_frame(GOLD, 90, 90, 22)))  # fmt: skip


publish(effects())

"""Ready-made movements. Each gives layers around the origin, to be listed in a Clip or a Loop."""

import math
import random

from art.words import word_art
from effects.timeline import Layer, delayed, ease_in, ease_out, group, wave

WHITE = "#ffffff"
GOLD = "#ffd24a"
AMBER = "#ff9a2a"
RED = "#ff4d4d"
PINK = "#ff8ad8"
VIOLET = "#b06bff"
BLUE = "#4aa8ff"
CYAN = "#6ef0ff"
GREEN = "#6fe86a"
INK = "#1b1433"

FADE_OUT = {0.5: 1, 1: 0}
FADE_IN_OUT = {0: 0, 0.2: 1, 0.7: 1, 1: 0}
POP = {0: 0, 0.5: 1.2, 0.8: 0.95, 1: 1}


def _chance(*seed):
    """The same arguments always give the same picture."""
    return random.Random(repr(seed))


def _toward(degrees, distance):
    return math.sin(math.radians(degrees)) * distance, math.cos(math.radians(degrees)) * distance


def light(sprite, color=WHITE, start=0, length=None, **tracks):
    """A layer that adds its light to what lies behind it."""
    return Layer(sprite, start, length, color=color, glows=True, **tracks)


def on_ground(*parts, **tracks):
    """Lays layers flat, as seen from the front."""
    return group(*parts, tall=0.36, **tracks)


# Things that happen once.


def flash(color, size=200, length=0.35):
    return [
        light("glow", color, 0, length, size=ease_out(size * 0.5, size * 1.3), alpha=FADE_OUT),
        light("glow", WHITE, 0, length * 0.7, size=ease_out(size * 0.3, size * 0.7), alpha=(1, 0)),
    ]


def shockwave(color, size=240, length=0.45):
    return light("ring", color, 0, length, size=ease_out(size * 0.15, size), alpha={0.25: 1, 1: 0})


def scatter(sprite, color, count=12, reach=120, size=28, length=0.6, fall=0, spin=0, glows=True):
    """Pieces that fly apart, head first unless they `spin`, and sink by `fall`."""
    chance = _chance(sprite, color, count, reach)
    for i in range(count):
        angle = (i + chance.uniform(-0.35, 0.35)) * 360 / count
        x, y = _toward(angle, reach * chance.uniform(0.55, 1))
        rise = ease_out(y * 0.1, y)
        yield Layer(
            sprite, 0, length * chance.uniform(0.7, 1), x=ease_out(x * 0.1, x),
            y=lambda u, rise=rise: rise(u) - fall * u * u, size=size * chance.uniform(0.6, 1.2), scale=(1, 1, 0.3),
            turn=(angle, angle + spin * chance.uniform(-1, 1)), alpha=FADE_OUT, color=color, glows=glows,
        )  # fmt: skip


def gather(color, count=18, reach=200, length=1.0, size=12):
    """Streaks of light drawn into the origin."""
    chance = _chance(color, count, reach)
    flight = min(0.45, length)
    for i in range(count):
        angle = i * 137.5
        x, y = _toward(angle, reach * chance.uniform(0.7, 1))
        start = (length - flight) * i / count
        yield light("streak", color, start, flight, x=ease_in(x, 0), y=ease_in(y, 0), size=size, turn=angle + 180,
                    tall=(0.5, 1, 0.4), alpha={0: 0, 0.4: 1, 0.9: 1, 1: 0})  # fmt: skip


def burst(color, size=200, debris="spark"):
    """An impact, over in 0.6 s."""
    return [
        flash(color, size),
        shockwave(color, size * 1.1),
        Layer("blast", 0, 0.26, size=ease_out(size * 0.3, size * 0.95), alpha=FADE_OUT, color=color),
        light("blast", WHITE, 0, 0.2, size=ease_out(size * 0.2, size * 0.6), turn=20, alpha=FADE_OUT),
        scatter("streak", color, 9, size * 0.7, size * 0.05, 0.35),
        scatter(debris, color, 10, size * 0.65, size * 0.17, fall=size * 0.1, spin=200, glows=debris == "spark"),
    ]


def slash(color, size=220, angle=-35, length=0.3):
    def arc(tint, share, glows):
        return Layer("slash", 0, length, size=ease_out(size * share * 0.6, size * share), tall=(1.2, 0.5),
                     turn=ease_out(angle - 35, angle + 10), alpha=FADE_OUT, color=tint, glows=glows)  # fmt: skip

    return [arc(color, 1.08, False), arc(WHITE, 0.9, True)]


def lightning(color, height=320, length=0.4):
    """Strikes down on the origin."""
    flicker = (1, 0.4, 1, 0.5, 1, 0)
    for i, (tint, wide) in enumerate(((color, 1.5), (color, -1.1), (WHITE, 0.7))):
        yield light("bolt", tint, i * 0.03, length, scale=height / 256, wide=wide, alpha=flicker, anchor=(0.42, 0.03))


def beam(color, width=120, height=400, length=0.8):
    """A pillar of light that stands on the origin."""
    for tint, share in ((color, 2), (WHITE, 0.7)):
        yield light("beam", tint, 0, length, wide={0: 0, 0.2: width * share / 64, 0.7: width * share / 80, 1: 0},
                    tall=ease_out(height / 700, height / 256), alpha=FADE_OUT, anchor=(0.5, 0.06))  # fmt: skip


def rising(sprite, color, count=10, width=120, height=160, size=24, over=0.6, life=0.8, glows=True):
    """Pieces that float up, starting one after another during `over` seconds. In a Loop, give its length."""
    chance = _chance(sprite, color, count, width)
    for i in range(count):
        x = (i * 0.618 % 1 - 0.5) * width
        y = chance.uniform(-0.05, 0.2) * height
        yield Layer(sprite, over * i / count, life, x=(x, x + chance.uniform(-12, 12)),
                    y=(y, y + height * chance.uniform(0.55, 0.85)), size=size * chance.uniform(0.6, 1.15),
                    alpha=FADE_IN_OUT, color=color, glows=glows)  # fmt: skip


def heal(color=GREEN, width=130):
    """About a second long, around a figure's feet."""
    return [
        on_ground(shockwave(color, width * 1.5, 0.7), delayed(0.2, shockwave(WHITE, width * 1.2, 0.6))),
        light("glow", color, 0, 1, y=50, size=width * 1.6, alpha=(0, 0.7, 0)),
        rising("plus", color, 7, width, 150, 34, 0.35, 0.65, glows=False),
        rising("spark", WHITE, 7, width, 170, 20, 0.35, 0.65),
    ]


def level_up(color=GOLD, width=180):
    """About a second long, around a figure's feet."""
    hoops = (
        group(light("ring", color, start, 0.6, size=(width * 1.2, width * 0.7), tall=0.3, y=ease_out(0, width * 1.2),
                    alpha=FADE_IN_OUT))
        for start in (0, 0.15, 0.3)
    )  # fmt: skip
    return [
        on_ground(light("rune", color, 0, 1, size=ease_out(width, width * 1.5), turn=(0, 90), alpha=FADE_IN_OUT)),
        group(beam(color, width * 0.8, width * 2, 0.9), alpha=0.6),
        hoops,
        rising("arrow", color, 6, width, width * 1.4, 34, 0.35, 0.65, glows=False),
    ]


# Things that go on. `period` is the length of the Loop that they are put in.


def rays(color, size=400, period=4):
    """Two sheaves of light that turn against each other."""
    return [
        light("glow", color, size=wave(size * 0.7, size * 0.85, max(1, round(period / 2))), alpha=0.7),
        light("rays", color, size=size, turn=(0, 45), alpha=0.8),
        light("rays", WHITE, size=size * 0.75, turn=(20, -25), alpha=0.35),
    ]


def twinkles(color, width, height, count=10, period=2, size=30):
    chance = _chance(color, width, height, count)
    for i in range(count):
        x, y = (i * 0.618 % 1 - 0.5) * width, chance.uniform(-0.5, 0.5) * height
        yield light("spark", color, period * i / count, min(0.8, period), x=x, y=y,
                    size=wave(0, size * chance.uniform(0.6, 1.2)), turn=(0, 60))  # fmt: skip


def aura(color, width=160, period=2):
    """A turning rune circle under a figure's feet."""
    return [
        on_ground(
            light("glow", color, size=width * 1.4, alpha=wave(0.5, 0.8)),
            light("rune", color, size=width, turn=(0, 60)),
            light("ring", color, size=(width * 0.5, width * 1.25), alpha=(0, 0.7, 0)),
        ),
        rising("dot", color, 9, width * 0.8, width * 0.7, 12, period, min(1.2, period)),
    ]


def _on_outline(width, height, share):
    """The point that lies that share of the way round a rectangle."""
    along = share % 1 * 2 * (width + height)
    side = 1 if along < width + height else -1
    along %= width + height
    return side * (min(along, width) - width / 2), side * (height / 2 - max(along - width, 0))


def sparkle_frame(color, width, height, size=30):
    """Two comets that chase each other round a rectangle."""
    gap = size * 0.2 / (2 * (width + height))
    for head in (0, 0.5):
        for i in range(12, -1, -1):
            lag = head - i * gap
            yield light("dot" if i else "spark", color if i else WHITE, size=size * (0.7 - i * 0.04 if i else 1.3),
                        x=lambda u, lag=lag: _on_outline(width, height, u + lag)[0],
                        y=lambda u, lag=lag: _on_outline(width, height, u + lag)[1], alpha=1 - i / 15)  # fmt: skip


def projectile(color, head="glow", size=70, period=0.4):
    """Points upwards; the game turns it to face its flight."""
    trail = (
        light("dot", color, period * i / 6, period, x=(i * 0.618 % 1 - 0.5) * size * 0.5, y=(0, -size * 1.8),
              size=(size * 0.35, 2))
        for i in range(6)
    )  # fmt: skip
    return [
        light("streak", color, size=size * 0.3, wide=3, anchor=(0.5, 0.88)),
        trail,
        light("glow", color, size=wave(size * 1.3, size * 1.6)),
        Layer(head, size=size, color=color),
        light(head, WHITE, size=size * 0.65),
    ]


def spinner(color, size=160):
    for i in range(10):
        x, y = _toward(i * 36, size * 0.42)
        behind = lambda u, i=i: (u - i / 10) % 1
        yield Layer("dot", x=x, y=y, size=lambda u, behind=behind: size * (0.3 - 0.17 * behind(u)),
                    alpha=lambda u, behind=behind: 1 - 0.75 * behind(u), color=color)  # fmt: skip


# Words and the hand.


def lettering(name, text, size=96, colors="gold"):
    """Declares word art, and gives its key."""
    word_art(f"effect.{name}", text, size, colors)
    return f"effect.{name}"


def slam(picture, duration, **tracks):
    """A picture that drops from the viewer onto the screen in 0.2 s, and stays to the clip's end."""
    return Layer(picture, scale=lambda u: _slam_scale(u * duration), alpha={0: 0, 0.1 / duration: 1}, **tracks)


def _slam_scale(seconds):
    if seconds < 0.2:
        return 3 - 2 * (seconds / 0.2) ** 2
    return 1 - 0.12 * math.sin((seconds - 0.2) * 22) * math.exp((0.2 - seconds) * 9)


def banner(picture, duration, color=GOLD, width=420):
    """Words that slam down in a spray of stars."""
    return [
        light("glow", color, 0.15, size=width * 1.3, tall=0.45, alpha=ease_out(0, 0.7)),
        delayed(0.2, group(shockwave(color, width * 1.4, 0.6), tall=0.5)),
        delayed(0.2, scatter("star", color, 16, width * 0.65, 36, 0.8, 50, 240, glows=False)),
        slam(picture, duration),
        delayed(0.2, group(flash(WHITE, width * 0.8, 0.3), tall=0.5)),
    ]


def pointing_hand(color=GOLD):
    """Taps the origin once in a loop of a second."""
    reach = {0: 22, 0.3: 2, 0.45: 2, 1: 22}
    ripples = (
        Layer("ring", start, 0.65, size=ease_out(20, 130), alpha=FADE_OUT, color=tint)
        for start, tint in ((0.3, color), (0.48, WHITE))
    )
    hand = Layer("hand", x=reach, y={at: -gap for at, gap in reach.items()}, turn=-28, anchor=(0.37, 0.95),
                 scale={0: 0.8, 0.3: 0.7, 0.45: 0.7, 1: 0.8})  # fmt: skip
    return [light("glow", color, size=wave(60, 100), alpha=0.8), ripples, hand]

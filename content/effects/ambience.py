"""What moves in the city and on the maps. The two skies are drawn around the screen's centre."""

import math

from effects.sprites import Sprite
from effects.templates import *
from effects.timeline import *

CLOUD = Sprite(
    "cloud",
    '<path d="M-70 30A22 22 0 0 1-62-12A34 34 0 0 1 2-20A28 28 0 0 1 50-6A19 19 0 1 1 66 30Z"/>', 200, 100
)
BIRD = Sprite("bird", '<path d="M-22-6Q-8-14 0 2Q8-14 22-6Q8-6 0 8Q-8-6-22-6Z"/>', 48, 32)
INKED = f'stroke="{INK}" stroke-width="3"'
FACE = (
    f'<g fill="{INK}"><ellipse cx="-13" cy="4" rx="3" ry="4.5"/><ellipse cx="3" cy="4" rx="3" ry="4.5"/></g>'
    f'<path d="M-8 12Q-5 15-2 12" fill="none" stroke="{INK}" stroke-width="2"/>'
    '<g fill="#ff8a9a" opacity=".7"><circle cx="-19" cy="12" r="3"/><circle cx="10" cy="12" r="3"/></g>'
)
SPRITE_CRESTS = (
    ("#8fe26b", '<path d="M0-14Q-16-34-20-24Q-14-14 0-14Q6-36 18-30Q16-16 0-14Z"/>'),
    ("#ffb3d9", '<path d="M-16-8Q-24-36-12-34Q-4-28-4-14M4-14Q6-36 16-33Q22-26 15-8"/>'),
    ("#ffc94d", '<path d="M-20-4L-20-26L-4-14M6-14L20-26L20-4"/><path d="M20 18Q38 18 34 0Q26 4 22 10"/>'),
    ("#7fd4ff", '<path d="M-8-13Q0-22 2-34Q12-22 10-12"/><path d="M22 14L35 4V24Z"/>'),
)


def townsfolk(pose):
    """A small round sprite of the city, facing left. The last two hop quickly, as they walk."""
    color, crest = SPRITE_CRESTS[pose]
    body = f'<g fill="{color}" {INKED}>{crest}<path d="M-25 12C-25-24 25-24 25 12C25 32-25 32-25 12Z"/></g>'
    walks = pose >= 2
    return Loop(
        0.35 if walks else 1.2,
        Layer("glow", size=70, tall=0.3, color=INK, alpha=0.6),
        Layer(Sprite(f"townsfolk_{pose}", body + FACE, 80, 76), anchor=(0.5, 0.14), scale=0.75,
              y=wave(0, 9 if walks else 0), tall=wave(0.93, 1.05), wide=wave(1.05, 0.97)),
    )  # fmt: skip


def birds_and_petals():
    for i, (lag, y) in enumerate(((0, 330), (0.5, 356), (0.8, 312))):
        yield Layer(BIRD, lag, 9, x=(-360, 360), y=(y, y + 50, y + 30), scale=0.7 - i * 0.1, tall=wave(1, -0.5, 16))
    for i in range(8):
        x = (i * 0.618 % 1 - 0.35) * 640
        yield Layer("leaf", i * 1.5, 7, x=(x, x - 40, x - 130), y=(260, -260), size=17, turn=(0, 500),
                    wide=wave(1, 0.3, 4), alpha=FADE_IN_OUT, color="#ffd0e8")  # fmt: skip


def clouds():
    for i, (y, size) in enumerate(((380, 190), (290, 130), (450, 150), (330, 170))):
        yield Layer(CLOUD, i * 20, 80, x=(-440, 440), y=y, size=size, alpha=0.8)


# A march flies along the map's diagonals: half a tile across for each quarter tile up or down.
DIAGONAL = math.degrees(math.atan2(2, 1))


def airships():
    """Two clips for each of the five vehicles: coming down the map facing left, and going up facing right. The
    map mirrors them for a march the other way."""
    for number, color in enumerate((GREEN, BLUE, VIOLET, AMBER, RED), 1):
        ship = Sprite(
            f"airship_{number}",
            f'<g {INKED}><path d="M-20 0L-62 22V36L-16 28M20 0L62 22V36L16 28M0 40L-22 68H22Z" fill="{GOLD}"/>'
            f'<ellipse rx="30" ry="58" fill="{color}"/><ellipse rx="12" ry="58" fill="#fff" fill-opacity=".4"/></g>',
            140, 144,
        )  # fmt: skip
        wake = group(rising("smoke", WHITE, 5, 16, 70, 30, 1, 0.8, glows=False), y=-60, turn=180)
        for heading in (180 + DIAGONAL, DIAGONAL):
            yield Loop(1, group(wake, Layer(ship, y=wave(-3, 3)), turn=heading))


def effects():
    yield Effect(404814, "主城飞鸟", Loop(12, birds_and_petals()))
    yield Effect(404815, "主城流云", Loop(80, clouds()))
    yield Effect(404824, "主城居民", *(townsfolk(pose) for pose in range(len(SPRITE_CRESTS))))
    yield Effect(404864, "飞艇", *airships())


publish(effects())

"""The large moments: a draw, a new level."""

from effects.sprites import Sprite
from effects.templates import *
from effects.timeline import *

EGG_OUTLINE = "M0-104C48-104 82-24 82 26C82 76 46 104 0 104S-82 76-82 26C-82-24-48-104 0-104Z"
EGG = Sprite(
    "egg",
    '<linearGradient id="shell" x2="0" y2="1"><stop stop-color="#fffdf2"/><stop offset="1" stop-color="#e9c98f"/>'
    f'</linearGradient><clipPath id="egg"><path d="{EGG_OUTLINE}"/></clipPath>'
    f'<path d="{EGG_OUTLINE}" fill="url(#shell)"/><g clip-path="url(#egg)" fill="none">'
    f'<path d="M-90 54L-56 30L-28 58L0 30L28 58L56 30L90 54" stroke="{VIOLET}" stroke-width="20"/></g>'
    f'<path d="M0-52L20-22L0 8L-20-22Z" fill="{CYAN}" stroke="{INK}" stroke-width="5"/>'
    '<ellipse cx="-38" cy="-52" rx="9" ry="22" transform="rotate(25 -38 -52)"/>'
    f'<path d="{EGG_OUTLINE}" fill="none" stroke="{INK}" stroke-width="7"/>',
    180, 224,
)  # fmt: skip


def draw():
    egg = Layer(EGG, 0, 1.5, y=-100, anchor=(0.5, 0.04), scale={0: 0, 0.12: 1.1, 0.18: 1, 0.85: 1.05, 1: 1.3},
                turn=lambda u: math.sin(u * u * 46) * 13 * u)  # fmt: skip
    return Effect(404823, "抽卡", Clip(
        2,
        on_ground(light("rune", VIOLET, size=ease_out(100, 520), turn=ease_in(0, 400)), y=-100),
        light("rays", GOLD, 0.5, size=ease_in(200, 1500), turn=(0, 70), alpha=(0, 1, 1)),
        gather(GOLD, 30, 380, 1.4, 14),
        egg,
        light("glow", WHITE, 0.8, 0.7, size=ease_in(60, 460)),
        delayed(1.45, burst(GOLD, 760, "star"), scatter("shard", "#fff3d6", 14, 380, 70, 0.55, 60, 300, glows=False)),
        events={"UP": 1.5},
    ))  # fmt: skip


def effects():
    yield draw()
    promoted = group(banner(lettering("level_up", "等级提升", 92), 1.2), y=270)
    yield Effect(404088, "升级", Clip(1.2, promoted, events={"a1": 0.5}))
    # The level's digits drop in to the right of the letters.
    vip = group(banner(lettering("vip", "VIP", 140), 1.4, width=320), x=-50, y=10)
    yield Effect(404846, "贵族升级", Clip(1.4, vip, events={"a1": 0.45, "a2": 0.7}))


publish(effects())

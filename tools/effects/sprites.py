"""The shared sprites. All but the hand are white, so that a layer can give them any colour, and point upwards."""

import math
from dataclasses import dataclass

from baker import picture


@dataclass(frozen=True)
class Sprite:
    """SVG shapes around the origin, on a canvas of `width` by `height` points."""

    name: str
    shapes: str
    width: int = 128
    height: int = 128

    @property
    def path(self):
        return f"res/effects/sprites/{self.name}.png"

    def declare(self):
        picture(self.path, self._svg())

    def _svg(self):
        box = f"{-self.width / 2} {-self.height / 2} {self.width} {self.height}"
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="{box}" fill="#fff" stroke-linejoin="round" stroke-linecap="round">{self.shapes}</svg>'
        )


def _stops(opacities):
    return "".join(f'<stop offset="{at}" stop-color="#fff" stop-opacity="{a}"/>' for at, a in opacities.items())


def _radial(radius, opacities):
    return (
        f'<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}">'
        f"{_stops(opacities)}</radialGradient>"
    )


def _disc(radius, opacities):
    return _radial(radius, opacities) + f'<circle r="{radius}" fill="url(#fade)"/>'


def _downward(opacities):
    return f'<linearGradient id="fade" x2="0" y2="1">{_stops(opacities)}</linearGradient>'


def _blurred(shapes, amount):
    return (
        '<filter id="blur" filterUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="800">'
        f'<feGaussianBlur stdDeviation="{amount}"/></filter><g filter="url(#blur)">{shapes}</g>'
    )


def _haloed(shapes, amount=4):
    return _blurred(shapes, amount) + shapes


def _stroked(shapes, width):
    return f'<g fill="none" stroke="#fff" stroke-width="{width}">{shapes}</g>'


def _around(count, shape):
    return "".join(f'<g transform="rotate({360 * i / count})">{shape(i)}</g>' for i in range(count))


def _polygon(radii, count):
    angles = (i * math.tau / count for i in range(count))
    points = (
        f"{math.sin(angle) * radii[i % len(radii)]:.1f},{-math.cos(angle) * radii[i % len(radii)]:.1f}"
        for i, angle in enumerate(angles)
    )
    return f'<polygon points="{" ".join(points)}"/>'


_GLYPHS = (
    "M-6 8L0-8L6 8M-3 2H3", "M0-8V8M-6-4L0 2L6-4", "M-5-8L5-2L-5 2L5 8", "M0-8L6 0L0 8L-6 0Z",
    "M-5 8V-8L5-3L-5 2", "M-6-7H6L-6 7H6",
)  # fmt: skip


def _rune_circle():
    glyphs = _around(18, lambda i: f'<path transform="translate(0 -101)" d="{_GLYPHS[i % len(_GLYPHS)]}"/>')
    petals = _around(6, lambda _: '<path d="M0-84Q40-42 0-22Q-40-42 0-84"/>')
    lines = _stroked('<circle r="118"/>', 3.5) + _stroked(f'<circle r="85"/><circle r="22"/>{glyphs}{petals}', 2)
    return _haloed(lines, 3)


def _rays():
    def ray(i):
        half = 17 if i % 2 else 8
        return f'<path d="M0 0L{-half} -128H{half}Z" fill="url(#fade)"/>'

    return _radial(126, {0: 1, 0.35: 0.7, 1: 0}) + _blurred(_around(16, ray), 1)


_SPARK = '<path d="M0-30Q3-3 30 0Q3 3 0 30Q-3 3-30 0Q-3-3 0-30Z"/>'
_FLAME = "M2-56C8-26 34-12 34 20C34 42 18 54 0 54S-34 42-34 20C-34 4-24-4-20-18C-14-12-12-8-10-4C-4-20-8-36 2-56Z"
_PUFFS = "".join(
    f'<circle cx="{x}" cy="{y}" r="{r}"/>'
    for x, y, r in ((-22, 8, 25), (2, -16, 28), (25, 6, 24), (2, 20, 26))
)

_HAND = Sprite(
    "hand",
    '<g stroke="#1b1433" stroke-width="4"><path d="M-26-52C-26-64-8-64-8-52V-22C-6-30 8-29 9-18C12-26 24-24 25-13'
    'C29-19 40-17 40-6V14C40 28 32 32 30 42H-14C-18 30-34 18-44 2C-50-9-36-16-26 0Z"/>'
    '<path d="M38 8C36 26 29 30 27 40H-12C8 36 30 30 38 8Z" fill="#d9d2f5" stroke="none"/>'
    '<path d="M-8-22V-6M9-18V-4M25-13V-2" fill="none" stroke-width="3"/>'
    '<rect x="-19" y="40" width="54" height="18" rx="7" fill="#ffd24a"/></g>',
    height=132,
)

SPRITES = {
    sprite.name: sprite
    for sprite in (
        _HAND,
        Sprite("glow", _disc(63, {0: 1, 0.2: 0.75, 0.5: 0.3, 0.75: 0.08, 1: 0})),
        Sprite("dot", _disc(15, {0: 1, 0.4: 1, 0.55: 0.4, 1: 0}), 32, 32),
        Sprite("ring", _disc(126, {0.55: 0, 0.84: 0.3, 0.91: 1, 0.94: 1, 1: 0}), 256, 256),
        Sprite("spark", _disc(18, {0: 0.8, 1: 0}) + _SPARK, 64, 64),
        Sprite("star", _haloed(_polygon((25, 12), 10), 2), 64, 64),
        Sprite("blast", _haloed(_polygon((58, 20, 40, 18, 52, 22, 36, 19), 24), 2)),
        Sprite("rays", _rays(), 256, 256),
        Sprite("rune", _rune_circle(), 256, 256),
        Sprite("streak", _downward({0: 1, 1: 0}) + '<path fill="url(#fade)" d="M0-62Q12-50 0 62Q-12-50 0-62"/>', 16),
        Sprite("beam", _downward({0: 0, 0.6: 0.8, 1: 1}) + _blurred('<path fill="url(#fade)" d="M-15-124H15V112H-15Z"/>', 6), 64, 256),
        Sprite("slash", _haloed('<path d="M-116 40Q0-122 116 40Q0-58-116 40Z"/>', 5), 256, 128),
        Sprite("bolt", _haloed('<path d="M10-120L-18-44L4-50L-20 30L0 22L-8 120L22 0L2 8L26-72L4-64Z"/>'), 80, 256),
        Sprite("flame", _downward({0: 0.35, 0.6: 1}) + _blurred(f'<path fill="url(#fade)" d="{_FLAME}"/>', 1.5)),
        Sprite("shard", '<path d="M0-30L12 6L0 30L-12 6Z" opacity=".7"/><path d="M0-30L12 6L0 30Z"/>', 64, 64),
        Sprite("leaf", '<path d="M0-28C22-8 18 18 0 28C-18 18-22-8 0-28Z"/><path d="M0-16V28" stroke="#aaa" stroke-width="2.5"/>', 64, 64),
        Sprite("bubble", _disc(29, {0.5: 0.08, 0.88: 0.5, 0.95: 1, 1: 0}) + '<circle cx="-10" cy="-11" r="5"/>', 64, 64),
        Sprite("smoke", _blurred(_PUFFS, 5)),
        Sprite("plus", _haloed(_stroked('<path d="M0-18V18M-18 0H18"/>', 12), 3), 64, 64),
        Sprite("arrow", _haloed('<path d="M0-24L21 0H9V24H-9V0H-21Z"/>', 2), 64, 64),
        Sprite("frame", _haloed(_stroked('<rect x="-50" y="-50" width="100" height="100" rx="16"/>', 5))),
    )
}  # fmt: skip

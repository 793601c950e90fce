"""Frames a drawn creature: as a whole figure, or as a head icon."""

from art.svg import Drawing, ellipse, lighter, polar, rect, sparkle
from creatures import beasts, birds, fishes, golems, insects, serpents
from creatures.pen import RIM, Pen

PLANS = {
    "upright": beasts.upright,
    "four_legged": beasts.four_legged,
    "perching": birds.perching,
    "wading": birds.wading,
    "swimmer": fishes.swimmer,
    "puffer": fishes.puffer,
    "ray": fishes.ray,
    "snake": serpents.snake,
    "wyrm": serpents.wyrm,
    "dragon": serpents.dragon,
    "grub": insects.grub,
    "flier": insects.flier,
    "beetle": insects.beetle,
    "scorpion": insects.scorpion,
    "golem": golems.golem,
}
HEAD_SIZE = 88
WIDEST = 1.28  # a figure's width, in heights


class Portrait:
    def __init__(self, look, stage):
        self._pen = Pen(look, stage - 1)
        PLANS[look.plan](self._pen)

    def figure(self, height):
        """At most `height` tall and cut tight, with its feet at the bottom edge."""
        xs, ys = zip(*self._pen.points)
        left, right, top, bottom = min(xs) - RIM, max(xs) + RIM, min(ys) - RIM, max(ys) + RIM / 2
        scale = min(height / (bottom - top), height * WIDEST / (right - left))
        # The feet stay near the middle, however far a tail reaches to one side.
        middle = (left + right) / 4
        width, height = round(2 * max(middle - left, right - middle) * scale), round((bottom - top) * scale)
        drawing = Drawing(width, height, origin=(width / 2, height))
        if self._pen.growth >= 3:
            self._halo(drawing, min(width, height) / 2)
        with drawing.at(-middle * scale, -bottom * scale, scale):
            self._pen.put_on(drawing)
        return drawing

    def head(self):
        x, y, radius = self._pen.face
        scale = HEAD_SIZE / 2 / radius
        drawing = Drawing(HEAD_SIZE)
        with drawing.inside(rect(0, 0, HEAD_SIZE, HEAD_SIZE, 12)):
            with drawing.at(HEAD_SIZE / 2 - x * scale, HEAD_SIZE / 2 - y * scale, scale):
                self._pen.put_on(drawing)
        return drawing

    def _halo(self, drawing, radius):
        """The ring of glyphs behind a final form."""
        light, dark = self._pen.accent
        with drawing.at(0, radius - drawing.height):
            drawing.glow(0, 0, radius, dark, 0.75)
            drawing.line(ellipse(0, 0, radius - 6), light, 2.5, 0.8)
            drawing.line(ellipse(0, 0, radius - 30), light, 1.5, 0.6)
            for angle in range(-120, 121, 30):
                with drawing.at(*polar(0, 0, radius - 18, angle), 0.62, angle):
                    drawing.line(self._pen.element.glyph, lighter(light), 3.2, 0.9)
                drawing.flat(sparkle(*polar(0, 0, radius - 18, angle + 15), 4), light)

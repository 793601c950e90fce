"""A drawing that shades its parts, rims them with one bold outline and knows how large it has grown."""

import contextlib
import math

from art.svg import INK, Drawing, palette
from creatures.elements import ELEMENTS
from creatures.paths import points_on

LINE, RIM = 2.8, 7
EVERYWHERE = "M-900 -900H900V900H-900Z"


class Pen(Drawing):
    """The origin is between the creature's feet. `growth` counts its stages from 0."""

    def __init__(self, look, growth):
        super().__init__(0, ink=LINE)
        self.look, self.growth = look, growth
        self.element = ELEMENTS[look.element]
        self.accent = palette(look.accent or self.element.colors)
        self.points = []
        self.face = None  # the middle and the radius of what the head icon shows
        self._rims = []
        self._matrix = (1, 0, 0, 1, 0, 0)

    def grown(self, first, last):
        """A measure that goes from `first` to `last` over the stages."""
        return first + (last - first) * self.growth / 3

    @property
    def zoom(self):
        return math.hypot(*self._matrix[:2])

    def placed(self, x, y):
        a, b, c, d, e, f = self._matrix
        return a * x + c * y + e, b * x + d * y + f

    @contextlib.contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, flip=False, opacity=1):
        outer = a, b, c, d, _, _ = self._matrix
        cos, sin = (scale * part(math.radians(turn)) for part in (math.cos, math.sin))
        side = -1 if flip else 1
        across = side * (a * cos + c * sin), side * (b * cos + d * sin)
        self._matrix = (*across, c * cos - a * sin, d * cos - b * sin, *self.placed(x, y))
        with super().at(x, y, scale, turn, flip, opacity):
            yield
        self._matrix = outer

    def mark_face(self, x, y, radius):
        self.face = (*self.placed(x, y), radius * self.zoom)

    def stroke(self, path, color=INK, width=LINE, opacity=1):
        """A line that is as thick however its surroundings are scaled."""
        self.line(path, color, width / self.zoom, opacity)

    def inlay(self, path, fill):
        """A small outlined shape on top of a part."""
        self.shape(path, fill, ink=0.8 * LINE / self.zoom)

    @contextlib.contextmanager
    def marked(self, path, fill, depth=7):
        """A part of the body. What is drawn inside the `with` is cut to it and lies under its shadow."""
        self.points += [self.placed(*point) for point in points_on(path)]
        matrix = " ".join(f"{value:.3f}" for value in self._matrix)
        self._rims.append(
            f'<path d="{path}" transform="matrix({matrix})" stroke-width="{RIM / self.zoom:.2f}"/>'
        )
        self.raw(f'<path d="{path}" fill="{self.paint(fill)}"/>')
        with self.inside(path):
            yield
            self._crescent(path, -0.6 * depth, -depth, "#2b1670", 0.2)
            self._crescent(path, 1.5, 4, "#ffffff", 0.35)
        self.stroke(path)

    def part(self, path, fill, depth=6):
        with self.marked(path, fill, depth):
            pass

    def _crescent(self, path, dx, dy, color, opacity):
        """Tints what the path uncovers when it moves by (dx, dy) on the page."""
        a, b, c, d, _, _ = self._matrix
        area = a * d - b * c
        with super().at((d * dx - c * dy) / area, (a * dy - b * dx) / area):
            self.flat(EVERYWHERE + path, color, opacity)

    def put_on(self, drawing):
        definitions = "".join(text.replace("@", name, 1) for text, name in self._definitions.items())
        markup = f'<defs>{definitions}</defs><g fill="{INK}" stroke="{INK}">{"".join(self._rims)}</g>'
        # The drawing numbers its own definitions from d0 too.
        drawing.raw((markup + "".join(self._body)).replace('id="d', 'id="p').replace("url(#d", "url(#p"))

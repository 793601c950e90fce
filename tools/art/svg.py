"""Drawing in the game's style: an ink outline, one vertical gradient and one highlight a shape.

Shapes are SVG path texts; the functions below make the common ones. The y axis points down.
"""

import contextlib
import math
from xml.sax.saxutils import escape

INK = "#1b1433"
FONTS = {"text": "Noto Sans CJK SC", "title": "Smiley Sans"}

# Each is a light and a dark colour: the top and the bottom of a gradient.
PALETTES = {
    "gold": ("#fff0a0", "#e8961a"),
    "orange": ("#ffb35c", "#e8532a"),
    "red": ("#ff8f7d", "#d42a48"),
    "pink": ("#ffc6e2", "#ee5fa4"),
    "purple": ("#e2b0ff", "#8b3fe0"),
    "indigo": ("#8f84f0", "#3b3196"),
    "blue": ("#8fdcff", "#2f7ce6"),
    "ice": ("#f0fcff", "#7cc6f2"),
    "teal": ("#8ff5df", "#17a398"),
    "green": ("#b6f07a", "#2f9e52"),
    "yellow": ("#fffbb5", "#f7cb1e"),
    "cream": ("#fffaf0", "#e9cf9f"),
    "wood": ("#d59a58", "#7d4620"),
    "bronze": ("#f0b98a", "#9c5a2c"),
    "silver": ("#ffffff", "#98a5c6"),
    "stone": ("#c6c4d6", "#6f6c88"),
    "dark": ("#6a6390", "#2a2448"),
}
QUALITY_COLORS = ["#c8cad8", "#4fd04f", "#38b2ff", "#c356ff", "#ff8a1f", "#f03c3c", "#ffe22e"]


def mix(first, second, share):
    a, b = (bytes.fromhex(color[1:7]) for color in (first, second))
    return "#" + bytes(round(x + (y - x) * share) for x, y in zip(a, b)).hex()


def lighter(color, share=0.4):
    return mix(color, "#ffffff", share)


def darker(color, share=0.3):
    return mix(color, INK, share)


def palette(name):
    """The two colours of a palette's name, of a single colour, or of a pair as it is."""
    if not isinstance(name, str):
        return tuple(name)
    return (lighter(name), darker(name, 0.15)) if name.startswith("#") else PALETTES[name]


def rect(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    corner = f"a{r:g} {r:g} 0 0 1 "
    return (
        f"M{x + r:g} {y:g}H{x + width - r:g}{corner}{r:g} {r:g}V{y + height - r:g}{corner}{-r:g} {r:g}"
        f"H{x + r:g}{corner}{-r:g} {-r:g}V{y + r:g}{corner}{r:g} {-r:g}Z"
    )


def ellipse(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 1 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 1 {-2 * rx:g} 0Z"


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(x, y, radius, degrees):
    """The point that lies `degrees` clockwise from straight above (x, y)."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, points=5, turn=0):
    return polygon(polar(x, y, inner if i % 2 else outer, turn + i * 180 / points) for i in range(2 * points))


def sparkle(x, y, radius):
    tips = [polar(x, y, radius, angle) for angle in (90, 180, 270, 360)]
    return f"M{x:g} {y - radius:g}" + "".join(f"Q{x:g} {y:g} {tx:.1f} {ty:.1f}" for tx, ty in tips) + "Z"


def blob(points):
    """A smooth closed curve around the points."""
    middles = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(points, [*points[1:], points[0]])]
    curves = "".join(f"Q{x:.1f} {y:.1f} {mx:.1f} {my:.1f}" for (x, y), (mx, my) in zip(points, middles))
    return f"M{middles[-1][0]:.1f} {middles[-1][1]:.1f}{curves}Z"


class Drawing:
    """An SVG being drawn. `origin` is where (0, 0) lies in it; `ink` is the usual width of outlines."""

    def __init__(self, width, height=None, *, origin=(0, 0), ink=3):
        self.width, self.height = width, height or width
        self.origin, self.ink = origin, ink
        self._definitions = {}
        self._body = []

    def __str__(self):
        x, y = self.origin
        definitions = "".join(text.replace("@", name, 1) for text, name in self._definitions.items())
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width:g}" height="{self.height:g}" '
            f'viewBox="{-x:g} {-y:g} {self.width:g} {self.height:g}" stroke-linejoin="round" '
            f'stroke-linecap="round"><defs>{definitions}</defs>{"".join(self._body)}</svg>'
        )

    def raw(self, markup):
        self._body.append(markup)

    def define(self, markup):
        """Adds a definition whose id is written "@", and returns the url that names it."""
        return f"url(#{self._definitions.setdefault(markup, f'd{len(self._definitions)}')})"

    def gradient(self, colors, *, across=False, radial=False):
        """Colours are spread evenly; "#rrggbbaa" has an opacity."""
        stops = "".join(
            f'<stop offset="{i / (len(colors) - 1):.3f}" stop-color="{color[:7]}" '
            f'stop-opacity="{int(color[7:] or "ff", 16) / 255:.3f}"/>'
            for i, color in enumerate(colors)
        )
        if radial:
            return self.define(f'<radialGradient id="@">{stops}</radialGradient>')
        return self.define(f'<linearGradient id="@" x2="{int(across)}" y2="{int(not across)}">{stops}</linearGradient>')

    def paint(self, fill):
        """A colour, "none" or a url as it is; a palette's name or several colours as a gradient."""
        if isinstance(fill, str) and fill not in PALETTES:
            return fill
        return self.gradient(palette(fill))

    def shape(self, path, fill, *, ink=None, line=INK, opacity=1):
        ink = self.ink if ink is None else ink
        stroke = f' stroke="{self.paint(line)}" stroke-width="{ink:g}"' if ink else ""
        faded = f' opacity="{opacity:g}"' if opacity < 1 else ""
        self.raw(f'<path d="{path}" fill="{self.paint(fill)}" fill-rule="evenodd"{stroke}{faded}/>')

    def flat(self, path, fill, opacity=1):
        self.shape(path, fill, ink=0, opacity=opacity)

    def shine(self, path, opacity=0.45):
        self.flat(path, "#ffffff", opacity)

    def line(self, path, color=INK, width=None, opacity=1):
        self.shape(path, "none", ink=width or self.ink, line=color, opacity=opacity)

    def rope(self, path, color, width):
        """A thick line with an ink outline."""
        self.line(path, INK, width + 2 * self.ink)
        self.line(path, color, width)

    def glow(self, x, y, radius, color, opacity=0.8, ry=None):
        self.flat(ellipse(x, y, radius, ry), self.gradient([color, color + "70", color + "00"], radial=True), opacity)

    def text(self, words, x, y, size, fill="#ffffff", *, font="title", ink=None, line=INK):
        """Centred on (x, y)."""
        ink = self.ink if ink is None else ink
        weight = "bold" if font == "text" else "normal"
        start = (
            f'<text x="{x:g}" y="{y + size * 0.37:g}" font-family="{FONTS[font]}" font-weight="{weight}" '
            f'font-size="{size:g}" text-anchor="middle"'
        )
        if ink:
            self.raw(f'{start} fill="{line}" stroke="{line}" stroke-width="{2 * ink:g}">{escape(words)}</text>')
        self.raw(f'{start} fill="{self.paint(fill)}">{escape(words)}</text>')

    @contextlib.contextmanager
    def group(self, attributes):
        self.raw(f"<g {attributes}>")
        yield
        self.raw("</g>")

    def at(self, x=0, y=0, scale=1, turn=0, flip=False, opacity=1):
        """`with drawing.at(...)` moves, turns (clockwise), scales and mirrors what is drawn inside."""
        across = -scale if flip else scale
        faded = f' opacity="{opacity:g}"' if opacity < 1 else ""
        return self.group(f'transform="translate({x:g} {y:g}) rotate({turn:g}) scale({across:g} {scale:g})"{faded}')

    def inside(self, path):
        clip = self.define(f'<clipPath id="@"><path d="{path}"/></clipPath>')
        return self.group(f'clip-path="{clip}"')

    def both_sides(self):
        """`for _ in drawing.both_sides()` draws its body twice, the second time mirrored about x = 0."""
        for flip in (False, True):
            with self.at(flip=flip):
                yield flip

"""Icons: a drawn motif in a palette, with a mark on it if need be."""

from baker import picture

from art.motifs import MOTIFS
from art.svg import Drawing, ellipse, sparkle, star

SIDE = 100
PUZZLE_PIECE = "M-12 -8H-4A5 5 0 1 1 4 -8H12V-1A5 5 0 1 1 12 7V14H-12V7A4 4 0 1 0 -12 -1Z"


def draw_motif(drawing, motif, colors=None):
    """About 88 wide and high, around (0, 0). Without `colors` it has its usual ones."""
    draw, usual = MOTIFS[motif]
    draw(drawing, colors or usual)


def draw_fragment_mark(drawing):
    with drawing.at(-28, -29, turn=-12):
        drawing.shape(PUZZLE_PIECE, "teal")


def icon_drawing(motif, colors=None, size=80, *, pips=0, glyph=None, fragment=False, shining=False):
    drawing = Drawing(size, origin=(size / 2, size / 2), ink=3.5)
    with drawing.at(scale=size / SIDE):
        if shining:
            drawing.glow(0, 0, 50, "#fff3b0", 0.7)
        draw_motif(drawing, motif, colors)
        for x, y, radius in ((34, -33, 12), (-36, 22, 8)) if shining else ():
            drawing.shine(sparkle(x, y, radius), 1)
        for index in range(pips):
            drawing.shape(star(-36, 34 - 17 * index, 10, 5), "gold", ink=2.5)
        if glyph:
            drawing.shape(ellipse(28, -28, 18), "indigo")
            drawing.text(str(glyph), 28, -29, 24 if len(str(glyph)) == 1 else 18, font="text", ink=0)
        if fragment:
            draw_fragment_mark(drawing)
    return drawing


def icon(name, motif, colors=None, size=80, *, path=None, density=2, **marks):
    """Marks: `pips` (small stars), `glyph` (a character in a corner), `fragment` and `shining`."""
    picture(name, icon_drawing(motif, colors, size, **marks), path=path, density=density)


def item_icon(src, motif, colors=None, *, density=2, **marks):
    """The icon of the items whose row has this `src`."""
    icon(f"res/itemicon/{src}.png", motif, colors, density=density, **marks)

"""The picture on the screen of the rune totals."""

from art.icons import draw_motif
from art.svg import Drawing
from baker import picture
from world.runes import ATTRIBUTES

drawing = Drawing(440, 96, origin=(220, 48))
drawing.glow(0, 0, 220, "#8f84f0", 0.7, ry=48)
for place, attribute in enumerate(ATTRIBUTES[:6]):
    with drawing.at((place - 2.5) * 70, 8 if place % 2 else -8, 0.7):
        draw_motif(drawing, "rune", attribute.colors)
picture("other.RUNE_PRO", drawing)

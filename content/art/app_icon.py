"""The window's icon."""

from art.icons import draw_motif
from art.svg import Drawing, rect
from baker import picture

drawing = Drawing(64, origin=(32, 32))
drawing.shape(rect(-30, -30, 60, 60, 14), "indigo")
with drawing.at(scale=0.52):
    draw_motif(drawing, "paw")
picture("res/icon.png", drawing)

"""The golden egg, whole and broken, and the hammer that strikes it."""

from art.icons import icon
from art.svg import Drawing, ellipse, sparkle
from baker import alias, picture

SHELL = "M0 -82C40 -82 64 -16 64 20C64 60 36 80 0 80C-36 80 -64 60 -64 20C-64 -16 -40 -82 0 -82Z"
BAND = "M-72 0L-36 24L0 -4L36 24L72 0V32L36 56L0 28L-36 56L-72 32Z"


def whole():
    drawing = Drawing(180, 200, origin=(90, 104))
    drawing.flat(ellipse(0, 84, 62, 12), "#1b143355")
    drawing.shape(SHELL, ("#fff2b0", "#e0a21e"))
    with drawing.inside(SHELL):
        drawing.flat(BAND, ("#ff8a5c", "#d9403a"))
        drawing.flat(ellipse(20, -38, 12), "#ffffff66")
    drawing.line(SHELL)
    drawing.shine(ellipse(-24, -40, 8, 18), 0.9)
    for x, y, r in ((-58, -50, 9), (60, -20, 7), (40, -78, 6)):
        drawing.flat(sparkle(x, y, r), "#ffffff")
    return drawing


def broken():
    drawing = Drawing(200, 200, origin=(100, 104))
    drawing.flat(ellipse(0, 84, 66, 12), "#1b143355")
    bottom = "M-64 20L-44 4L-24 22L-4 0L16 22L36 2L52 20L64 12C64 60 36 80 0 80C-36 80 -64 60 -64 20Z"
    drawing.shape(bottom, ("#fff2b0", "#e0a21e"))
    with drawing.inside(bottom):
        drawing.flat(BAND, ("#ff8a5c", "#d9403a"))
    drawing.glow(0, 6, 46, "#ffe889", 0.9, ry=20)
    with drawing.at(-34, -46, turn=-28):
        top = "M-34 30L-20 14L-4 30L14 10L34 28C30 -20 18 -44 0 -44C-18 -44 -30 -20 -34 30Z"
        drawing.shape(top, ("#fff2b0", "#e0a21e"))
    for x, y, r in ((-10, -30, 12), (30, -50, 9), (56, -10, 8), (-60, -4, 7)):
        drawing.flat(sparkle(x, y, r), "#fff6c8")
    return drawing


picture("image.EGG_WHOLE", whole())
picture("image.EGG_BROKEN", broken())
icon("image.EGG_HAMMER", "hammer", "silver", 120)
icon("ui.hammer", "hammer", "silver", 40)

# The rank pictures that the praise ranks and the guild competition name by path.
for rank in range(1, 4):
    alias(f"res/views/ui_res/icon/icon_rank{rank}.png", f"icon.RANK.{rank}")

"""The four eggs of the hatching event: their pictures, name plates, level badges and titles, and the
badge that tells whether a recharge doubles their rewards."""

from art.svg import Drawing, ellipse, sparkle, star
from art.words import word_art
from baker import picture

SHELL = "M0 -58C28 -58 46 -12 46 14C46 42 26 56 0 56C-26 56 -46 42 -46 14C-46 -12 -28 -58 0 -58Z"
# Name, shell colours, spots and a title colour, from the plainest egg to the richest.
EGGS = [
    ("普通灵蛋", ("#f4f1ff", "#b9b3d8"), "#8f86c4", "silver"),
    ("精良灵蛋", ("#c8f5ff", "#3fa7e0"), "#1f6fb8", "blue"),
    ("稀有灵蛋", ("#f2d2ff", "#a24fe0"), "#6d2aa8", "purple"),
    ("传说灵蛋", ("#fff2b0", "#e0a21e"), "#d9403a", "gold"),
]


def egg(grade, shell, spots):
    drawing = Drawing(128, 128, origin=(64, 66))
    drawing.flat(ellipse(0, 56, 40, 7), "#1b143355")
    if grade:
        drawing.glow(0, 4, 60, shell[0], 0.35 + 0.15 * grade)
    drawing.shape(SHELL, shell)
    with drawing.inside(SHELL):
        for x, y, r in ((-18, -18, 9), (16, 2, 12), (-10, 30, 8), (22, -32, 6)):
            drawing.flat(ellipse(x, y, r, r * 0.8), spots, 0.8)
    drawing.line(SHELL)
    drawing.shine(ellipse(-18, -30, 6, 13), 0.9)
    for i in range(grade):
        drawing.flat(sparkle(-44 + 30 * i, -50 + 14 * (i % 2), 7), "#ffffff")
    return drawing


def level_badge(level, color):
    drawing = Drawing(44, 44, origin=(22, 22))
    drawing.shape(ellipse(0, 0, 19), color)
    drawing.flat(star(0, 1, 13, 6), "#fff6c8")
    drawing.text(str(level), 0, 2, 14, "#1b1433", ink=0)
    return drawing


def double_badge(shade):
    drawing = Drawing(56, 56, origin=(28, 28))
    drawing.shape(ellipse(0, 0, 24), shade)
    drawing.text("双倍", 0, 1, 17, "#ffffff", ink=0)
    return drawing


for number, (name, shell, spots, color) in enumerate(EGGS, 1):
    picture(f"image.HATCH_EGG.{number}", egg(number - 1, shell, spots))
    word_art(f"image.HATCH_ICON.{number}", name, 24, color)
    word_art(f"image.HATCH_TITLE.{number}", name, 36, color)
    if number > 1:
        picture(f"image.HATCH_LEVEL.{number - 1}", level_badge(number, shell))
picture("image.HATCH_DOUBLE.1", double_badge(("#c8c8d0", "#6e6e7e")))
picture("image.HATCH_DOUBLE.2", double_badge(("#ffb08a", "#e0402a")))

"""The ticket lottery: its drawn balls, the mark of a prize not yet drawn, and the ticket pages' titles."""

from art.svg import Drawing, ellipse, sparkle
from art.words import word_art
from baker import picture

BALLS = (("#ff8a8a", "#d9303a"), ("#ffe889", "#e0a21e"), ("#8ad8ff", "#2a7ad9"))


def balls():
    drawing = Drawing(144, 144, origin=(72, 72))
    drawing.glow(0, 8, 64, "#ffe889", 0.5)
    for (x, y, r, number), colors in zip(((-30, 22, 30, "7"), (28, 26, 28, "3"), (0, -24, 32, "8")), BALLS):
        drawing.shape(ellipse(x, y, r), colors)
        drawing.flat(ellipse(x, y + 2, r * 0.52), "#ffffff")
        drawing.text(number, x, y + 2, r * 0.8, "#1b1433", ink=0)
        drawing.shine(ellipse(x - r * 0.4, y - r * 0.5, r * 0.28, r * 0.16), 0.8)
    drawing.flat(sparkle(52, -46, 10), "#ffffff")
    return drawing


def undrawn():
    """Six grey balls that wait for their numbers."""
    drawing = Drawing(336, 56, origin=(0, 28))
    for index in range(6):
        x = 28 + index * 56
        drawing.shape(ellipse(x, 0, 24), ("#c9c4e6", "#6f6a99"))
        drawing.text("?", x, 1, 26, "#ffffff", ink=0)
        drawing.shine(ellipse(x - 9, -11, 7, 4), 0.7)
    return drawing


def drum():
    """The glass drum that the balls are drawn from, on its stand."""
    drawing = Drawing(320, 320, origin=(160, 160))
    drawing.flat(ellipse(0, 146, 120, 14), "#1b143355")
    drawing.shape("M-70 150L-40 60H40L70 150Z", ("#ffe889", "#c9861a"))
    drawing.shape(ellipse(0, -10, 120), ("#c9f0ff88", "#6a5dc488"))
    for (x, y, r, number), colors in zip(((-46, 52, 30, "7"), (36, 58, 28, "3"), (-4, 20, 30, "8"),
                                          (60, 10, 24, "5"), (-66, 8, 24, "1")), BALLS + BALLS[:2]):
        drawing.shape(ellipse(x, y, r), colors)
        drawing.flat(ellipse(x, y + 2, r * 0.52), "#ffffff")
        drawing.text(number, x, y + 2, r * 0.8, "#1b1433", ink=0)
    drawing.shine(ellipse(-50, -70, 34, 18), 0.7)
    drawing.line(ellipse(0, -10, 120), width=4)
    drawing.shape(ellipse(0, -134, 22, 12), ("#ffe889", "#c9861a"))
    for x, y, r in ((-120, -110, 12), (128, -40, 10), (96, -128, 8)):
        drawing.flat(sparkle(x, y, r), "#ffffff")
    return drawing


picture("image.LOTTERY_BALLS", balls())
picture("image.LOTTERY_DRUM", drum())
picture("image.LOTTERY_UNDRAWN", undrawn())
for entry, (words, size, colors) in enumerate((("我的彩票", 40, "gold"), ("上期彩票", 40, "blue"),
                                               ("本期号码", 28, "cream"), ("开奖号码", 28, "cream")), 1):
    word_art(f"font.CAIPIAO.{entry}", words, size, colors)

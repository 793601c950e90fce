"""The number guessing game: its guess slots, the marks of a miss, the coin that pays for a guess."""

from art.icons import icon
from art.svg import Drawing, rect
from art.words import word_art
from baker import picture

OTHER = "res/views/ui_res/other/{}.png"


def slot(colors, mark=None):
    drawing = Drawing(96, 96)
    drawing.shape(rect(4, 4, 88, 88, 18), colors)
    drawing.flat(rect(14, 14, 68, 68, 12), "#1b143355")
    drawing.shine(rect(12, 10, 72, 14, 7), 0.5)
    if mark:
        drawing.text(mark, 48, 50, 44, "#ffffff88", ink=0)
    return drawing


def dash():
    drawing = Drawing(32, 8)
    drawing.shape(rect(1, 1, 30, 6, 3), "gold", ink=1.5)
    return drawing


picture(OTHER.format("icon_cash_1"), slot(("#4a3f9a", "#2a2166"), "?"))
picture(OTHER.format("icon_cash_2"), slot(("#fff2b0", "#e0a21e")))
# A miss: the guess was too high, or too low.
word_art(OTHER.format("font_cash_d"), "大", 36, "red")
word_art(OTHER.format("font_cash_s"), "小", 36, "blue")
picture("image.CASH_DASH", dash())
icon("image.CASH_COIN", "coin", "teal", 40)
icon("image.CASH_EMBLEM", "target", "red", 96, shining=True)
icon("image.CASH_TARGET", "target", "red", 280, shining=True)
icon("image.CASH_RANK", "trophy", "gold", 56)

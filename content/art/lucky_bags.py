"""The lucky bags: a red pouch tied with gold, the mark of one that is open, and the price line's words."""

from art.svg import INK, Drawing, ellipse, rect, sparkle
from art.words import word_art
from baker import picture

POUCH = "M-30 -26C-48 -12 -58 14 -54 36C-50 58 -28 66 0 66C28 66 50 58 54 36C58 14 48 -12 30 -26Z"
NECK = "M-22 -30C-30 -44 -34 -58 -24 -62C-14 -56 -6 -60 0 -64C6 -60 14 -56 24 -62C34 -58 30 -44 22 -30Z"


def bag():
    drawing = Drawing(132, 144, origin=(66, 70))
    drawing.flat(ellipse(0, 66, 46, 8), "#1b143355")
    drawing.shape(POUCH, ("#ff6b5c", "#b8202e"))
    with drawing.inside(POUCH):
        drawing.flat(ellipse(-22, 4, 14, 30), "#ffffff22")
    drawing.shape(NECK, ("#ff8a6c", "#c8303a"))
    drawing.shape(rect(-30, -34, 60, 12, 6), ("#fff2b0", "#c9861a"))
    drawing.shape(ellipse(0, -28, 9, 8), ("#ffe889", "#c9861a"))
    drawing.shape(rect(-20, 2, 40, 40, 8), ("#ffe889", "#e0a21e"), ink=2)
    drawing.text("福", 0, 22, 30, "#b8202e", ink=0)
    drawing.shine(ellipse(-28, 10, 6, 14), 0.7)
    drawing.flat(sparkle(40, -40, 8), "#ffffff")
    return drawing


def opened():
    drawing = Drawing(120, 72, origin=(60, 36))
    with drawing.at(turn=-10):
        drawing.shape(rect(-52, -21, 104, 42, 21), INK, line="#ffd34d", ink=4, opacity=0.9)
        drawing.text("已开启", 0, 0, 28, "#ffe889", ink=0)
    return drawing


picture("image.LUCKY_BAG", bag())
picture("image.BAG_OPENED", opened())
word_art("font._NEWBAG_5", "免费次数", 28, "green")
word_art("font._NEWBAG_2", "开启消耗", 28, "gold")

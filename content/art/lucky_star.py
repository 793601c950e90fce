"""The lucky star's pictures: the cards and titles of its two editions, the dial's highlight, the five
lucky boxes shut and open, the box pop-up's titles and the crown of the most praised player."""

from art.icons import draw_motif, icon
from art.svg import Drawing, ellipse, lighter, polar, rect, sparkle, star
from art.words import word_art
from baker import picture

# The boxes grow richer from the first to the fifth.
BOX_PALETTES = ["wood", "silver", "blue", "purple", "gold"]
EDITIONS = {
    1: ("res/views/ui_res/icon/lucky_card.png", "res/views/ui_res/imagefont/lucky_txt.png", "幸运星",
        ("#4a3cc0", "#1d1650"), "gold"),
    2: ("res/views/ui_res/icon/lucky_card2.png", "res/views/ui_res/imagefont/lucky_txt2.png", "豪华幸运星",
        ("#a03c9c", "#2a1050"), "orange"),
}


def card(path, colors, star_colors):
    drawing = Drawing(220, 252, origin=(110, 126))
    drawing.shape(rect(-104, -120, 208, 240, 24), ("#ffe889", "#c9861a"), ink=4)
    drawing.shape(rect(-92, -108, 184, 216, 16), colors, ink=2)
    drawing.glow(0, -10, 96, "#fff6c8", 0.45)
    for angle in range(0, 360, 30):
        x, y = polar(0, -10, 84, angle)
        drawing.flat(sparkle(x, y, 5 if angle % 60 else 8), "#fff6c8", 0.8)
    with drawing.at(0, -10, 1.3):
        draw_motif(drawing, "star", star_colors)
    drawing.flat(ellipse(0, 84, 60, 10), "#0a0620", 0.35)
    drawing.shine(rect(-84, -104, 168, 60, 14), 0.22)
    picture(path, drawing)


def highlight():
    drawing = Drawing(84, origin=(42, 42))
    drawing.glow(0, 0, 44, "#fff6a0", 0.55)
    drawing.shape(rect(-39, -39, 78, 78, 14), "none", line="#ffe889", ink=5)
    drawing.line("M-31 -39H31", "#ffffff", 2, 0.8)
    for x, y in ((-36, -36), (36, 36)):
        drawing.flat(sparkle(x, y, 7), "#ffffff", 0.95)
    picture("lucky.highlight", drawing)


def crown():
    drawing = Drawing(60, 48, origin=(30, 26))
    drawing.shape("M-24 16L-28 -14L-12 0L0 -20L12 0L28 -14L24 16Z", ("#ffe889", "#c9861a"), ink=2.5)
    for x in (-12, 0, 12):
        drawing.flat(ellipse(x, 8, 3.5), "#ff5a7a")
    drawing.shine(rect(-20, -4, 40, 6, 3), 0.4)
    picture("lucky.crown", drawing)


for number, colors in enumerate(BOX_PALETTES, 1):
    icon(f"image.LUCKY_BOX_CLOSE.{number}", "chest", colors, 80, shining=number >= 4)
    icon(f"image.LUCKY_BOX_OPEN.{number}", "chest_open", colors, 80)
for path, title, words, colors, star_colors in EDITIONS.values():
    card(path, colors, star_colors)
    word_art(title, words, 48, star_colors)
word_art("image.LUCKY_STAR_TITLE.1", "幸运宝箱", 34)
word_art("image.LUCKY_STAR_TITLE.2", "人气王", 34)
highlight()
crown()

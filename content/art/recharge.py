"""The first recharge's tier backdrops and titles, and the recharge-to-unlock gift's pictures."""

from art.icons import draw_motif
from art.svg import Drawing, ellipse, mix, rect, sparkle, star
from art.words import word_art
from baker import picture

# The backdrop of each first-recharge tier: its sky, its glow and the motif that stands in it.
TIERS = {
    1: (("#3a2f86", "#6a3fb0"), "#ffc6e2", "gift", "pink"),
    2: (("#1d3f86", "#3a7fd0"), "#c6f0ff", "chest", "blue"),
    3: (("#5a1f6a", "#b03f8a"), "#ffe889", "crown", "gold"),
    4: (("#6a2a10", "#d0661a"), "#fff0a0", "ingot", "gold"),
}
TITLES = {1: "首充6元", 2: "累充30元", 3: "累充100元", 4: "累充200元"}


def tier_backdrop(number):
    (top, bottom), glow, motif, colors = TIERS[number]
    drawing = Drawing(600, 320)
    drawing.shape(rect(2, 2, 596, 316, 28), drawing.gradient((bottom, top)), ink=3)
    drawing.glow(300, 190, 180, glow, 0.55, ry=110)
    for ray in range(12):
        drawing.flat(star(300, 190, 260, 30, 12, turn=ray * 30), mix(glow, top, 0.7), 0.08)
    drawing.flat(ellipse(300, 268, 170, 26), "#0a0620", 0.4)
    with drawing.at(300, 178, 2.2):
        draw_motif(drawing, motif, colors)
    for x, y, radius in ((90, 70, 12), (520, 90, 9), (150, 240, 7), (470, 250, 10), (330, 40, 6)):
        drawing.flat(sparkle(x, y, radius), "#ffffff", 0.9)
    return drawing


for tier in TIERS:
    picture(f"res/views/ui_res/common/shouchong_bg{tier}.png", tier_backdrop(tier))
    word_art(f"image.CZ.{tier}", TITLES[tier], 44)


def hundred_backdrop():
    drawing = Drawing(560, 300)
    drawing.shape(rect(2, 2, 556, 296, 26), drawing.gradient(("#7a1f2a", "#30276f")), ink=3)
    drawing.glow(280, 150, 170, "#ffe889", 0.5, ry=120)
    with drawing.at(280, 150, 2.4):
        draw_motif(drawing, "ingot", "gold")
    return drawing


picture("image._100RMB_E_1", hundred_backdrop())
word_art("image._100RMB_E", "百元豪礼·二", 40)

"""The marks of the shop and of the card draw, and the VIP badges."""

from art.icons import draw_motif, icon
from art.svg import Drawing, ellipse, star
from art.words import draw_words, tag, word_art
from baker import picture
from world.vip import TOP_LEVEL, colors_of_level


def vip_badge(level):
    drawing = Drawing(104, origin=(52, 56))
    drawing.shape(star(0, 4, 42, 37, 12), "gold")
    drawing.shape(ellipse(0, 4, 31), colors_of_level(level), ink=2.5)
    drawing.shine(ellipse(0, -11, 20, 10), 0.25)
    with drawing.at(0, -36, 0.44):
        draw_motif(drawing, "crown")
    draw_words(drawing, f"V{level}", -1, 6, 36)
    picture(f"icon.VIP.{level}", drawing)


def egg_cluster():
    drawing = Drawing(150, 120, origin=(75, 60))
    for x, y, scale, colors in ((-42, 14, 0.8, "blue"), (42, 14, 0.8, "red"), (0, 0, 1.2, "orange")):
        with drawing.at(x, y, scale, turn=x / 3):
            draw_motif(drawing, "egg", colors)
    picture("icon.draw.ten", drawing)


for vip_level in range(TOP_LEVEL + 1):
    vip_badge(vip_level)
for digit in range(10):
    word_art(f"font.VIP_DIGIT.{digit or 10}", str(digit), 110)
tag("icon.shop.double", "双倍")
tag("icon.shop.discount", "折扣")
tag("icon.shop.fragment", "碎片", "purple")
tag("image.MONYH_CARD", "月卡", "purple")
tag("image.MONYH_ALL_CARD", "终身卡", "purple")
tag("res/views/ui_res/imagefont/font_lucky_9zhen2.png", "九折")
icon("icon.draw.ticket", "ticket", size=120)
icon("icon.draw.single", "egg", size=120, shining=True)
egg_cluster()

"""Titles, marks and stat chips of the bag and of the pop-ups about the player."""

from art.icons import icon
from art.svg import Drawing, rect
from art.words import word_art
from baker import picture

STATS = {
    102: ("攻击", "red"),
    103: ("防御", "blue"),
    105: ("生命", "green"),
    106: ("暴击", "orange"),
    107: ("暴伤", "orange"),
    108: ("抗暴", "indigo"),
    109: ("闪避", "teal"),
    110: ("命中", "purple"),
    116: ("破甲", "bronze"),
}


def chip(name, words, colors):
    drawing = Drawing(18 * len(words) + 14, 26, ink=1.5)
    drawing.shape(rect(1, 1, drawing.width - 2, 24, 8), colors)
    drawing.text(words, drawing.width / 2, 13, 17, font="text")
    picture(name, drawing)


for stat, (words, colors) in STATS.items():
    # An id 100 higher is the same stat as a percentage.
    for property_id in (stat, stat + 100):
        chip(f"font.FW.{property_id}", words, colors)

chip("bag.worn", "已穿戴", "green")
chip("bag.fielded", "出战中", "red")
chip("bag.partner", "小伙伴", "blue")
chip("bag.crit", "暴击", "red")
chip("image.LUCKY_STAR_DOUBLE.2", "双倍", "orange")
icon("image.LUCKY_STAR_DOUBLE.1", "card", "gold", glyph=2, shining=True)

word_art("bag.rewards", "获得物品", 34)
word_art("font.GONGXIHUODE", "恭喜获得", 34)
word_art("bag.stamina", "恢复体力", 34)
word_art("font.CISHU", "恢复次数", 34, path="res/views/ui_res/imagefont/font_huifucishu.png")
word_art("font.CAHNGE_NAME.1", "角色改名", 34)
word_art("font.CAHNGE_NAME.2", "公会改名", 34)

word_art("level.word", "等级", 72)
icon("level.tickets", "compass", size=44)
for digit in range(10):
    word_art(f"other.NUMBER_LV.{digit or 10}", str(digit), 96, "orange")

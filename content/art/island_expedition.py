"""The expedition's resources, the crystal chooser's titles, the monsters that raid islands and the rescue game."""

from art.icons import draw_motif, icon
from art.svg import Drawing, ellipse, rect, star
from art.words import word_art
from baker import picture
from creatures import Look, Portrait

RESOURCES = (("coins", "gold", "金币晶石"), ("diamonds", "blue", "钻石晶石"), ("badge", "purple", "徽章晶石"))
# By the island's state: the monster that attacks it.
MONSTERS = {
    11: Look("golem", "earth", "stone", build="rock", crest="horns", mouth="visor", fierce=True),
    12: Look("snake", "water", "teal", crest="horns", marks="stripes", mouth="fangs", wings="bat", fierce=True),
    13: Look("swimmer", "water", "indigo", build="shark", marks="stripes", mouth="teeth", wings="quill", fierce=True),
    14: Look("flier", "thunder", "purple", build="bee", crest="antennae", wings="gauze", mouth="fangs", fierce=True),
}
# The rescue game's symbols: water puts out fire, leaves drink water, fire burns leaves.
SYMBOLS = (("flame", "red"), ("drop", "blue"), ("leaf", "green"))


def symbol(motif, colors):
    d = Drawing(120, origin=(60, 60))
    d.shape(rect(-56, -56, 112, 112, 22), colors)
    d.shape(rect(-46, -46, 92, 92, 16), "cream", ink=2)
    with d.at(scale=0.8):
        draw_motif(d, motif, colors)
    return d


def symbol_back():
    d = Drawing(120, origin=(60, 60))
    d.shape(rect(-56, -56, 112, 112, 22), "indigo")
    d.shape(rect(-44, -44, 88, 88, 14), "purple", ink=2)
    d.shape(star(0, 0, 30, 5), "gold")
    d.shine(ellipse(0, -30, 30, 8))
    return d


def resources():
    for number, (motif, colors, title) in enumerate(RESOURCES, 1):
        icon(f"icon.DIG_ZIYUAN.{number}", motif, colors, 96, shining=True)
        word_art(f"font.DIG_TYPE.{number}", title, 44, colors)


def monsters():
    for state, look in MONSTERS.items():
        picture(f"image.DIG_BOOS.{state}", Portrait(look, 3).figure(300))


def rescue_game():
    for number, (motif, colors) in enumerate(SYMBOLS, 1):
        picture(f"res/views/ui_res/icon/icon_dig_{number}.png", symbol(motif, colors))
    picture("res/views/ui_res/icon/icon_dig_4.png", symbol_back())


def titles():
    word_art("font.DIG_XIA_JIE", "下阶段产出", 36, "gold")
    word_art("font.DIG_LEIJI", "累计产出", 36, "gold")
    word_art("font.FUCHOU", "复仇名单", 44, "red")
    word_art("font.FRIEND", "邀请守护", 44, "blue")
    icon("icon.DIG_JIUYUAN", "heart", "red", 96, shining=True)
    icon("icon.DIG_JIUYUAN_ASK", "horn", "orange", 96, shining=True)


for draw in (resources, monsters, rescue_game, titles):
    draw()


def marks():
    word_art("font.DIG_FRIEND_TITLE", "好友列表", 44, "gold")
    icon("icon.DIG_FIRE", "flame", "red", 40)


marks()

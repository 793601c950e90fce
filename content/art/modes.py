"""The pictures of the daily dungeons, the adventure and the world boss."""

from art.icons import draw_motif, icon
from art.svg import Drawing, darker, palette, rect
from art.words import digit_strip, word_art
from baker import picture
from creatures import Look, Portrait
from scenery import battleground, vista

# tile, motif, colours, land
DUNGEONS = (
    ("jb", "coins", "orange", "desert"),
    ("zs", "diamonds", "blue", "crystal"),
    ("card", "potion", "green", "snow"),
    ("equip", "glyph_stone", "purple", "ruins"),
)
LEVELS = (("简单", "green"), ("普通", "blue"), ("困难", "purple"), ("噩梦", "orange"), ("地狱", "red"))
BLOWS = (("命中", 36, "silver"), ("暴击", 52, "yellow"), ("强力暴击", 60, "orange"), ("致命一击", 68, "red"))
ADVENTURE_BOSSES = {
    831500101: (Look("puffer", "water", "yellow", mouth="buck", marks="spots"), 2),
    831600101: (Look("upright", "shadow", "purple", ears="wide", tail="whip", wings="bat", mouth="fangs"), 2),
    831400101: (Look("beetle", "earth", "teal", crest="fork", fierce=True), 3),
    831700101: (Look("golem", "fire", "red", build="round", crest="horns", mouth="fangs", fierce=True), 3),
    831300101: (Look("dragon", "light", "gold", build="dragon", crest="ram", tail="thick", wings="bat",
                     mouth="grin"), 4),
}
WORLD_BOSSES = (
    Look("dragon", "fire", "dark", build="dragon", ears="fin", crest="horns", tail="thick", wings="bat",
         belly="red", mouth="fangs", fierce=True),
    Look("golem", "thunder", "dark", build="rock", crest="horns", belly="purple", mouth="visor", fierce=True),
)


def tile(motif, colors):
    d = Drawing(104, origin=(52, 52))
    d.shape(rect(-50, -50, 100, 100, 18), [darker(color, 0.25) for color in palette(colors or "stone")])
    d.glow(0, 0, 48, "#ffffff", 0.7 if colors else 0.15)
    with d.at(scale=0.86, opacity=1 if colors else 0.55):
        draw_motif(d, motif)
    return d


def dungeons():
    for number, (name, motif, colors, land) in enumerate(DUNGEONS, 1):
        picture(f"res/views/ui_res/icon/icon_fuben_{name}01.png", tile(motif, None))
        picture(f"res/views/ui_res/icon/icon_fuben_{name}02.png", tile(motif, colors))
        picture(f"res/maps/pic_map_{number}.png", battleground(land, seed=7), density=1.25)
        picture(f"res/views/ui_res/bg/lair_{6000 + number}.png", vista(land, seed=7), density=1.25)
    for level, (word, colors) in enumerate(LEVELS, 1):
        word_art(f"font.DAYFUBEN.{level}", word, 40, colors)


def adventure():
    for number, (look, stage) in ADVENTURE_BOSSES.items():
        picture(f"res/itemicon/{number}.png", Portrait(look, stage).figure(300))
    for number, (word, size, colors) in enumerate(BLOWS, 1):
        word_art(f"font.ADV_BAOJI.{number}", word, size, colors)
    digit_strip("font.FLOAT_NUM")
    word_art("font.REDUCE", "-", 40)
    d = Drawing(140, 84)
    d.shape("M22 2H118a20 20 0 0 1 20 20V44a20 20 0 0 1 -20 20H74L44 82L50 64"
            "H22a20 20 0 0 1 -20 -20V22a20 20 0 0 1 20 -20Z", "#fffaf0")
    picture("ui.taunt", d, slice=(80, 24, 24, 42))


def world_boss():
    for number, look in enumerate(WORLD_BOSSES, 1):
        portrait = Portrait(look, 4)
        picture(f"image.WORLD_BOSS.{number}", portrait.figure(420))
        picture(f"res/cards/{541200000 - number}.png", portrait.figure(300))
        picture(f"res/head/{541200000 - number}.png", portrait.head())
    picture("image.BOSS_IMAGE", Portrait(WORLD_BOSSES[0], 4).figure(420))
    word_art("font.BOSS_KILLED", "已击败", 110, "red")
    icon("icon.boss.rank", "trophy")
    icon("icon.boss.inspire", "horn", size=96)
    icon("icon.boss.inspire_special", "banner", size=96, shining=True)


for draw in (dungeons, adventure, world_boss):
    draw()

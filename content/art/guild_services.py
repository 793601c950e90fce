"""The guild's dungeon, prayer, tech cups and shop: boxes, plates, lands and cups."""

from art.icons import icon
from art.svg import INK, Drawing, darker, ellipse, lighter, polygon, rect, sparkle, star
from art.words import digit_strip, draw_words, word_art
from baker import picture
from scenery import battleground, interior, land_map, place

DENSITY = 1.25
CHEST_TITLES = ("青铜宝箱", "白银宝箱", "黄金宝箱", "至尊宝箱")
CHEST_COLORS = ("bronze", "silver", "gold", "red")


def sealed_gate():
    """A chapter that is not open yet: a barred gate under a cloud, with a plaque."""
    d = Drawing(300, 240)
    for x, y, r in ((70, 70, 46), (130, 48, 58), (200, 58, 50), (250, 84, 38)):
        d.flat(ellipse(x, y, r, r * 0.72), "#d8dcfa", 0.9)
    d.shape("M70 200V104Q150 34 230 104V200Z", ("#5c5080", "#34285c"))
    for x in (100, 130, 160, 190):
        d.line(f"M{x} 92V200", "#c9861a", 8)
    d.line("M78 140H222", "#c9861a", 8)
    d.shape(ellipse(150, 140, 18), "gold")
    d.shape(rect(44, 186, 212, 46, 16), ("#463b94", "#171140"), line="#ffe889")
    draw_words(d, "敬请期待", 150, 209, 30)
    return d


def open_gate():
    """A chapter's gate, open onto a glowing passage."""
    d = Drawing(280, 240)
    d.shape(rect(20, 196, 240, 36, 12), ("#8a7cc8", "#463b94"))
    d.shape("M44 200V96Q140 8 236 96V200Z", ("#6a5dc4", "#30276f"))
    d.shape("M76 200V110Q140 52 204 110V200Z", ("#ffe889", "#c9861a"), ink=0)
    d.flat("M92 200V118Q140 74 188 118V200Z", "#fff6d0", 0.8)
    for x, y in ((44, 96), (236, 96)):
        d.shape(ellipse(x, y, 16), "gold")
    d.shape(star(140, 40, 18, 8), "gold")
    d.shine(ellipse(100, 70, 30, 6))
    return d


def level_plaque():
    """The shield that the guild's level digits stand on."""
    d = Drawing(132, 96)
    d.shape("M10 16Q66 -6 122 16V52Q122 84 66 94Q10 84 10 52Z", ("#ffe889", "#c9861a"))
    d.shape("M22 24Q66 8 110 24V52Q110 76 66 84Q22 76 22 52Z", ("#463b94", "#171140"))
    d.shine(ellipse(66, 22, 38, 6))
    return d


def cup(colors):
    """A cup upside down, as the lottery hides a prize under it."""
    d = Drawing(112, 124)
    d.shape("M18 112Q14 60 30 24Q56 6 82 24Q98 60 94 112Z", colors)
    d.shape(rect(8, 104, 96, 16, 8), darker(colors[1], 0.2) if isinstance(colors, tuple) else "wood")
    d.line("M28 70Q56 80 84 70", "#ffe889", 6)
    d.shape(star(56, 48, 14, 6), "gold")
    d.shine(ellipse(40, 40, 6, 20))
    return d


def cup_group():
    """The nine cups stacked, before a round is shuffled."""
    d = Drawing(360, 300)
    for row, count in enumerate((2, 3, 4)):
        for index in range(count):
            with d.at(180 + (index - (count - 1) / 2) * 84 - 56, 20 + row * 88, 0.86):
                d.shape("M18 112Q14 60 30 24Q56 6 82 24Q98 60 94 112Z", ("#8c7cf0", "#463b94"))
                d.shape(rect(8, 104, 96, 16, 8), "#30276f")
                d.shape(star(56, 48, 14, 6), "gold")
    return d


def dungeon_land():
    """The chapter map: a dark gorge that the four chapter gates climb."""
    d = land_map("night", (640, 960), stops=[(320, 960), (250, 720), (390, 480), (250, 240), (320, 0)], seed=5)
    for x, y in ((90, 120), (560, 360), (90, 600), (560, 840)):
        place(d, "crystal:purple", x, y, 0.8)
    for x, y in ((600, 80), (40, 420), (610, 620)):
        d.flat(sparkle(x, y, 10), "#ffe889", 0.8)
    return d


def stage_land():
    """The stage screen: a cave climbing to a lair, taller than the screen so that it slides."""
    d = land_map("cave", (640, 1562), stops=[(180, 1500), (460, 1200), (180, 900), (460, 600), (300, 200)], seed=3)
    place(d, "portal:purple", 320, 180, 1.4)
    for x, y in ((80, 300), (560, 700), (90, 1100), (570, 1400)):
        place(d, "crystal", x, y, 0.7)
    return d


def figure_plinth():
    """The prayer screen's altar."""
    return interior("shrine", (640, 1422), props=[("pedestal:gold", 320, 820, 1.6), ("brazier", 120, 860, 1.2),
                                                  ("brazier", 520, 860, 1.2)])


icon("res/views/ui_res/icon/guild_box.png", "chest", "purple", 102)
icon("res/views/ui_res/icon/guild_box2.png", "chest_open", "purple", 117)
picture("res/views/ui_res/bg/guild_fb_qidai.png", sealed_gate())
picture("res/maps/pic_map_gonghui.png", battleground("cave", seed=7), density=DENSITY)
picture("res/maps/chapter_map_gonghui.png", stage_land(), density=DENSITY)
picture("scene.guild_dungeon", dungeon_land(), density=DENSITY)
picture("scene.guild_prayer", figure_plinth(), density=DENSITY)
picture("image.guild_plate", level_plaque())
picture("image.guild_gate", open_gate())
for number, (words, colors) in enumerate(zip(CHEST_TITLES, CHEST_COLORS), 1):
    word_art(f"font.XIANGZI.{number}", words, 40)
    icon(f"icon.guild.chest.{number}", "chest", colors, 72)
digit_strip("font.guild_chapter", "gold", cell=(34, 46))
digit_strip("font.guild_level", "cream", cell=(26, 34))
picture("fx.guild_cup", cup(("#8c7cf0", "#463b94")))
picture("fx.guild_cup_lying", cup(("#b4a8ff", "#6a5dc4")))
picture("image.guild_cups", cup_group())
for kind, motif, colors in ((1, "coins", "bronze"), (2, "diamond", "ice"), (3, "crown", "gold")):
    icon(f"icon.guild.prayer.{kind}", motif, colors, 96, shining=kind == 3)


def prayer_idol():
    """The guild's guardian, to whom its members pray: a winged golden beast on a stepped stone plinth,
    holding a glowing orb."""
    d = Drawing(240, origin=(120, 120))
    gold = ("#ffe889", "#c9861a")
    d.flat(ellipse(0, -34, 104), "#ffe889", 0.18)
    d.flat(ellipse(0, -34, 76), "#fff6c8", 0.16)
    for side in (-1, 1):
        d.shape(
            f"M{side * 24} -30C{side * 70} -92 {side * 112} -104 {side * 114} -52"
            f"C{side * 100} -54 {side * 96} -38 {side * 100} -22C{side * 84} -26 {side * 76} -12 {side * 78} 2"
            f"C{side * 60} -6 {side * 46} 4 {side * 30} 14Z",
            ("#fff0b0", "#d99a2a"),
            ink=3,
        )
        d.shape(polygon([(side * 16, -78), (side * 34, -118), (side * 40, -70)]), gold, ink=3)
    d.shape(rect(-92, 80, 184, 34, 10), ("#9a90d8", "#463b94"), ink=3)
    d.shape(rect(-70, 56, 140, 30, 10), ("#b4aaf0", "#5a4fb0"), ink=3)
    d.shape(ellipse(0, 18, 48, 44), gold, ink=3)
    d.shape(ellipse(0, -56, 40, 34), gold, ink=3)
    d.shape(ellipse(0, -40, 18, 12), ("#fff6c8", "#e8b020"), ink=2)
    for side in (-1, 1):
        d.flat(ellipse(side * 15, -60, 6, 8), INK)
        d.flat(ellipse(side * 13, -63, 2, 2.5), "#ffffff")
    d.shape(ellipse(0, 22, 24), ("#c8f6ff", "#2f8fd8"), ink=3)
    d.shine(ellipse(-7, 13, 9, 5), 0.7)
    d.shine(ellipse(-16, -74, 16, 8), 0.35)
    d.flat(sparkle(58, -96, 10), "#fff6c8", 0.9)
    d.flat(sparkle(-62, 40, 7), "#fff6c8", 0.7)
    picture("icon.guild.prayer.figure", d)


prayer_idol()
icon("icon.guild.rewards", "gift", "red", 64)
icon("icon.guild.fb_rank", "trophy", None, 64)
icon("icon.guild.log", "swords", None, 64)
icon("icon.guild.record", "scroll", None, 64)


def stamp_mark(name, words, color):
    d = Drawing(132, 84, origin=(66, 42))
    with d.at(turn=-12):
        d.shape(rect(-57, -24, 114, 48, 10), "#1b1433", line=color, ink=4, opacity=0.9)
        d.text(words, -1, 0, 30, lighter(color), ink=0)
    picture(name, d)


stamp_mark("font.GETFONT.WDC", "未达成", "#8a8aa8")
stamp_mark("font.GETFONT.YWC", "已领取", "#4fd04f")

"""The battle's plates, floating words, HUD and result screens."""

from art.icons import draw_motif, icon
from art.svg import INK, Drawing, ellipse, polygon, rect, sparkle
from art.words import DIGITS, draw_words, text_width, word_art
from baker import alias, picture

WORDS = "res/views/ui_res/imagefont/{}.png"
PLATE = "res/views/ui_res/bg/plate_{}.png"
BUFFS = {
    101: ("防御提升", "blue"), 104: ("眩晕", "yellow"), 105: ("中毒", "purple"), 110: ("灼烧", "orange"),
    112: ("净化", "teal"), 114: ("回复", "green"),
}
CAPTIONS = {
    1: ("战斗失败", "silver"), 2: ("惜败", "silver"), 3: ("战斗胜利", "gold"), 4: ("完美胜利", "gold"),
    5: ("险胜", "gold"), 6: ("平局", "silver"), 7: ("惨败", "silver"),
}


def bar(name, width, height, colors):
    drawing = Drawing(width, height)
    drawing.flat(rect(0, 0, width, height, height / 2), colors)
    drawing.shine(rect(3, 1, width - 6, height * 0.3, 2), 0.35)
    picture(PLATE.format(name), drawing, slice=(height / 2, 0, height / 2, 0))


def plate():
    top = Drawing(136, 48, origin=(68, 24))
    top.flat(ellipse(0, 0, 64, 20), INK, 0.4)
    top.line(ellipse(0, 0, 63, 19), "#ffe889", 2, 0.75)
    top.line(ellipse(0, 0, 52, 14), "#ffffff", 1, 0.3)
    picture(PLATE.format("top"), top)

    base = Drawing(124, 64, origin=(62, 32))
    base.shape(rect(-44, 4, 88, 14, 6), "#171140", ink=2)
    base.shape(rect(-53, 13.5, 110, 15, 7.5), "#171140", ink=2)
    base.flat(rect(-40, 7, 80, 6, 3), "#463b94")
    picture(PLATE.format("bg_1"), base)

    for name, colors in (("hp", "green"), ("hp_enemy", "red"), ("hp2", "#fff6c4"), ("hp3", "#ffa23c")):
        bar(name, 104, 10, colors)
    bar("mp", 80, 6, "gold")
    pips = Drawing(80, 8)
    pips.line("M20 0V8M40 0V8M60 0V8", "#171140", 2)
    picture(PLATE.format("pips"), pips)

    shadow = Drawing(160, 180, origin=(80, 90))
    shadow.glow(0, -54, 78, INK, 0.55, ry=30)
    picture("other.PLAYER_SHADOW", shadow)

    for anger in range(5, 10):
        badge = Drawing(34, origin=(17, 17))
        badge.shape(ellipse(0, 0, 14), "orange", ink=2.5)
        badge.text(str(anger), 0, 0, 22, ink=2)
        picture(f"res/views/ui_res/icon/nq_add{anger}.png", badge)


def pop_word(name, words, size, colors, height=None, rise=0):
    """At twice its size, to stay sharp when it swells. `rise` lifts the word off its centre."""
    drawing = Drawing(round(text_width(words, size) + size * 0.4), height or round(size * 1.4))
    draw_words(drawing, words, drawing.width / 2 - 1, drawing.height / 2 - rise, size, colors)
    picture(WORDS.format(name), drawing)


def pops():
    for entry, colors in ((1, ("#fff2e8", "#ff5a3c")), (2, "green"), (3, "gold"), (7, "blue")):
        strip = Drawing(60 * len(DIGITS), 82)
        for index, glyph in enumerate(DIGITS):
            draw_words(strip, glyph, 60 * index + 28, 40, 58, colors)
        picture(f"font.FLOAT_NUM.{entry}", strip, glyphs=DIGITS)
    # These three stand close over their number, and the restraint word clear below it.
    for name, words, colors in (("baoji", "暴击", "orange"), ("baoji2", "暴疗", "green"),
                                ("gedang", "格挡", "blue")):
        pop_word(name, words, 46, colors, 168, -50)
    pop_word("kezhi", "克制", 34, "purple", 168, -56)
    pop_word("shanbi", "闪避", 52, "teal")
    for name, words, colors in (("nuqi_2", "怒气", "green"), ("jiahao", "+", "green"), ("nuqi_1", "怒气", "red"),
                                ("jianhao", "-", "red")):
        pop_word(name, words, 42, colors)
    for show_id, (words, colors) in BUFFS.items():
        pop_word(f"buff{show_id}", words, 52, colors)


def hud():
    for speed in (1, 2, 3):
        drawing = Drawing(84, 40)
        for x in range(speed):
            drawing.shape(polygon(((10 + 9 * x, 11), (23 + 9 * x, 20), (10 + 9 * x, 29))), "#ffffff", ink=2)
        drawing.text(f"x{speed}", 50 + 4 * speed, 19, 28, ink=2.5)
        picture(f"btn.FIGHT_MUL_{speed}", drawing)

    banner = Drawing(120, 56)
    banner.shape(polygon(((24, 3), (130, 3), (130, 53), (4, 53))), ("#b45cf0", "#5a24a8"))
    picture("fight.restraint_banner", banner, slice=(30, 8, 8, 8))

    for name, colors in (("own", ("#4aa0f0", "#22307e")), ("enemy", ("#f0606a", "#701c48"))):
        frame = Drawing(216, 252)
        frame.shape(rect(3, 3, 210, 246, 22), colors, ink=4)
        frame.line(rect(9, 9, 198, 234, 17), "gold", 2.5)
        frame.glow(108, 84, 90, "#ffffff", 0.35)
        picture(f"fight.{name}_frame", frame)
    word_art("fight.versus", "VS", 104)
    word_art("fight.first_move", "先手", 44, "orange")
    for sex in (1, 2):
        alias(f"res/views/ui_res/icon/icon_jjc_tx{sex}.png", f"res/head/{sex}00.png")

    alias("texture.pic_map_1", "ground.ruins")
    alias("texture.chapter_map_1", "ground.coast")
    alias("texture.chapter_map_5", "ground.sky")


def results():
    for entry, (words, colors) in CAPTIONS.items():
        word_art(f"font.FIGHT_DEC.{entry}", words, 80, colors)
    word_art("font.FIGHR_OVER", "战斗结束", 80)

    glow = Drawing(128)
    glow.glow(64, 64, 64, "#ffffff", 0.55)
    picture("fight.glow", glow)

    back = Drawing(160, 208, origin=(80, 104))
    back.shape(rect(-77, -101, 154, 202, 16), "indigo", ink=4)
    back.line(rect(-67, -91, 134, 182, 10), "gold", 3)
    back.shape(polygon(((0, -70), (52, 0), (0, 70), (-52, 0))), "dark", line="gold")
    for x, y in ((-48, -70), (48, -70), (-48, 70), (48, 70)):
        back.flat(sparkle(x, y, 11), "#ffe889")
    with back.at(scale=0.6):
        draw_motif(back, "paw", "gold")
    picture("fight.card_back", back)

    arrow = Drawing(36, 28)
    arrow.shape("M3 9H19V3L33 14L19 25V19H3Z", "green", ink=2)
    picture("fight.rank_arrow", arrow)
    for name, motif in (("points", "trophy"), ("to_draw", "egg"), ("to_beasts", "level_up"),
                        ("to_gear", "anvil")):
        icon(f"fight.{name}", motif, size=96)


plate()
pops()
hud()
results()

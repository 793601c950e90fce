"""The pictures of strengthening, refining and the compose workshop."""

from art.svg import Drawing, ellipse, polar, rect, sparkle, star
from art.words import draw_words, word_art
from baker import alias, picture
from scenery import interior, place
from scenery.halls import Hall

STAT_LABELS = {"ATK": 102, "HP": 105, "CRIT": 106, "CRIT_SH": 107, "JR": 108, "SB": 109, "MZ": 110}
PAGES = {"HE": "合成", "JIANG": "降星", "RON": "熔铸"}
WORKSHOP = Hall("#3c2c74", "#544890", "#c890ff", "furnace:purple", "barrel:indigo", "window:indigo",
                "crystal:indigo flask")


def pedestal():
    drawing = Drawing(232, 84, origin=(116, 52))
    place(drawing, "pedestal:gold", 0, 0)
    return drawing


def plus():
    drawing = Drawing(80, origin=(40, 40))
    drawing.rope("M-18 0H18M0 -18V18", "#8df06a", 10)
    return drawing


def question_mark():
    drawing = Drawing(80, origin=(40, 40))
    draw_words(drawing, "?", 0, 0, 60, "silver")
    return drawing


def compose_table():
    d = Drawing(420, origin=(210, 210))
    d.shape(ellipse(0, 0, 204), "gold")
    d.shape(ellipse(0, 0, 195), ("#2c2270", "#140e38"))
    d.line(ellipse(0, 0, 166) + ellipse(0, 0, 92) + star(0, 0, 166, 104, 10), "#7c68e0", 2.5)
    for angle in range(0, 360, 12):
        with d.at(*polar(0, 0, 180, angle), turn=angle):
            d.flat(sparkle(0, 0, 8) if angle % 24 else rect(-2, -5, 4, 10, 2), "#c9b4ff")
    return d


picture("image.pedestal", pedestal(), density=2.5)
picture("icon.add", plus())
picture("icon.unknown", question_mark())
picture("image.compose_table", compose_table())
picture("scene.compose", interior(WORKSHOP), density=1.25)
alias("image.BG.1", "scene.forge")
alias("image.BG.2", "scene.shrine")

word_art("font.STRONG", "强化", 32)
# What one step gave: a plain level, or a critical one that gave several, or multiplied a prize elsewhere.
word_art("font.EQUIPQH.1", "+1", 36, "green")
for times, colors in enumerate(("blue", "orange", "red"), 2):
    word_art(f"font.EQUIPQH.{times}", f"暴击×{times}", 32 + 4 * times, colors)
for key, stat in STAT_LABELS.items():
    alias(f"font.{key}", f"font.FW.{stat}")
for key, words in PAGES.items():
    word_art(f"font.COMPOSE_{key}", words, 48)
    word_art(f"btn.COMPOSE_{key}", words, 30, "silver")

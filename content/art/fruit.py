"""The fruit tree: its crown and trunk, its boughs and its fruit."""

import random

from art.icons import item_icon
from art.svg import INK, Drawing, ellipse, rect
from art.words import digit_strip, word_art
from baker import picture

STEPS = 10
# By page: the motif, and a palette for every two steps.
FRUIT = (("fruit", ("green", "yellow", "orange", "red", "purple")), ("heart", ("green", "teal", "blue", "pink", "red")))
LEAF = "M0 0Q14 -16 34 0Q14 16 0 0Z"


def tree():
    d = Drawing(640, 1422)
    d.flat(rect(0, 0, 640, 1422), d.gradient(("#5fc48a", "#2a8a66", "#174a50")))
    scatter = random.Random(2)
    for _ in range(90):
        place = scatter.randrange(640), scatter.randrange(1422), scatter.randrange(40, 100)
        d.flat(ellipse(*place), scatter.choice(("#8fe08a", "#1f6f58", "#3fa874")), 0.35)
    d.shape("M10 -10C40 400 0 900 -30 1432H190C130 1000 140 400 104 -10Z", d.gradient(("#6d3c1c", "#b9793f"), across=True))
    for y in range(40, 1422, 130):
        d.line(f"M{scatter.randrange(40, 100)} {y}q8 40 0 80", INK, 3, 0.25)
    return d


def bough():
    d = Drawing(608, 48)
    d.shape("M84 12Q330 18 600 8Q604 14 598 18Q330 36 84 40Z", "wood")
    for x, turn in ((170, 50), (300, 130), (420, 40), (560, 30)):
        with d.at(x, 22, 0.8, turn):
            d.shape(LEAF, "green")
    return d


picture("scene.fruit_tree", tree(), density=1.25)
picture("image.FRUIT_BOUGH", bough())
digit_strip("res/views/ui_res/imagefont/font_fruit_num.png", cell=(26, 45))
word_art("res/views/ui_res/imagefont/font_fruit_step.png", "阶", 30)
for page, (motif, palettes) in enumerate(FRUIT, 1):
    for step in range(1, STEPS + 1):
        item_icon(1_000_000 + page * 100 + step, motif, palettes[(step - 1) // 2], shining=step % 2 == 0)

"""The hub's tiles, and the pictures that announce an unlocked feature."""

import random

from art.icons import draw_motif
from art.svg import INK, Drawing, darker, ellipse, mix, palette, polar, polygon, rect, sparkle
from art.words import draw_words, text_width, word_art
from baker import picture

FOLDER = "res/views/ui_res/bg"

# The title, the line below it, the colours, the skyline and the three motifs.
MODES = {
    "arean": ("竞技场", "挑战对手，争夺排名", "red", "walls", ("swords", "shield", "badge")),
    "shuadashang": ("驯兽师大赛", "群雄逐鹿，谁能夺冠", "orange", "walls", ("trophy", "paw", "star")),
    "jiujidazhan": ("究极大战", "两大阵营，一决胜负", "blue", "peaks", ("banner", "axe", "helmet")),
    "shijieboss": ("世界BOSS", "全服合力，讨伐巨兽", "pink", "peaks", ("boss", "flame", "fang")),
    "wakuang": ("海岛探险", "派出灵纹兽，满载而归", "teal", "hills", ("island", "chest_open", "crystal")),
    "wujing": ("无尽深渊", "层层深入，挑战极限", "purple", "peaks", ("tower", "orb", "swirl")),
    "xunbao": ("新大陆寻宝", "每天都有不同的宝藏", "green", "hills", ("chest_open", "compass", "key")),
    "lingwenzhanzheng": ("灵纹战争", "开疆拓土，抢占宝地", "bronze", "hills", ("castle", "banner", "target")),
    "kuafupaiwei": ("跨服排位赛", "跨服较量，冲击段位", "indigo", "walls", ("badge", "wings", "sword")),
    "tongzhizhe": ("统治者之争", "王座之上，只有一人", "gold", "walls", ("crown", "staff", "gem")),
}
UNLOCKS = {
    1: ("探险", "击退魔物，赢取战利品", "green", "hills", ("compass", "coins", "sword")),
    3: MODES["wujing"],
    4: MODES["shuadashang"],
    5: MODES["wakuang"],
}


def skyline(kind, width, base, height, scatter):
    path = f"M0 {base + 200}V{base}"
    for x in range(0, width, 76):
        top = base - height * scatter.uniform(0.45, 1)
        if kind == "peaks":
            path += f"L{x + scatter.randint(26, 50)} {top:.0f}L{x + 76} {base}"
        elif kind == "hills":
            path += f"C{x + 20} {top:.0f} {x + 56} {top:.0f} {x + 76} {base}"
        else:
            path += f"H{x + 18}V{top:.0f}h9v7h8v-7h9v7h8v-7h9V{base}H{x + 76}"
    return path + f"V{base + 200}Z"


def backdrop(d, colors, land, focus):
    light, dark = palette(colors)
    scatter = random.Random(colors)
    d.flat(rect(0, 0, d.width, d.height), d.gradient([darker(dark, 0.6), dark, mix(dark, light, 0.6)], across=True))
    for angle in range(0, 360, 30):
        d.shine(polygon([focus, polar(*focus, 330, angle), polar(*focus, 330, angle + 13)]), 0.09)
    d.flat(skyline(land, d.width, d.height - 34, 60, scatter), darker(dark, 0.35), 0.6)
    with d.at(-30):
        d.flat(skyline(land, d.width + 76, d.height - 12, 30, scatter), darker(dark, 0.65), 0.9)
    d.glow(*focus, 110, light, 0.8)
    for _ in range(9):
        d.shine(sparkle(scatter.randrange(d.width // 2, d.width), scatter.randrange(d.height), scatter.randint(4, 9)), 0.8)


def poster(name, size, scale, title, line, colors, land, motifs):
    width, height = size
    d = Drawing(width, height)
    x, y = width - 100 * scale, height / 2
    outline = rect(2, 2, width - 4, height - 4, 20)
    with d.inside(outline):
        backdrop(d, colors, land, (x, y))
        d.flat(ellipse(x, y + 44 * scale, 80 * scale, 9 * scale), INK, 0.35)
        for motif, side, share in zip(reversed(motifs), (1, -1, 0), (0.52, 0.52, 1)):
            with d.at(x + side * 64 * scale, y + abs(side) * 20 * scale, scale * share, turn=side * 12):
                draw_motif(d, motif)
    d.line(outline, INK, 4)
    d.line(rect(5, 5, width - 10, height - 10, 17), "gold", 2.5)
    draw_words(d, title, 32 + text_width(title, 50) / 2, y - 20, 50)
    d.text(line, 34 + len(line) * 10, y + 34, 20, font="text", ink=2.5)
    picture(f"{FOLDER}/{name}.png", d)


for mode, look in MODES.items():
    poster(f"bg_{mode}", (608, 164), 1.4, *look)
for number, look in UNLOCKS.items():
    poster(f"bg_func_{number}", (524, 260), 1.35, *look)
word_art("font.FUBENSUO", "未解锁", 36, "silver", path="res/views/ui_res/imagefont/font_weijiesuo.png")

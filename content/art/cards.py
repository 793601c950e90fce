"""The titles and icons of the card screens."""

from art.icons import draw_motif
from art.svg import Drawing, ellipse
from art.words import draw_words, word_art
from baker import alias, picture
from scenery import vista

SECTION_TITLES = {1: "属性克制", 4: "传承天赋", 5: "融合天赋", 6: "技能", 7: "基因觉醒"}
TYPE_TITLES = (("火系", "orange"), ("木系", "green"), ("水系", "blue"))
GENES = (
    ("力量", "sword", "red"), ("狂怒", "flame", "orange"), ("生命", "heart", "green"), ("坚壁", "shield", "blue"),
    ("锐眼", "target", "teal"), ("迅影", "feather", "indigo"), ("致命", "fang", "purple"), ("始源", "gene", "gold"),
)  # fmt: skip


def gene_disc(name, colors, motif, opacity=1):
    disc = Drawing(72, origin=(36, 36))
    disc.shape(ellipse(0, 0, 33), colors)
    disc.flat(ellipse(0, 0, 27), "#1b1433", 0.5)
    with disc.at(scale=0.58, opacity=opacity):
        draw_motif(disc, motif)
    picture(name, disc)


for number, title in SECTION_TITLES.items():
    word_art(f"font.MESSAGE.{number}", title, 28)
word_art("font.TIANFU", "天赋", 28)
word_art("font.TIANFU_7S", "究极天赋", 28)
for number, (name, colors) in enumerate(TYPE_TITLES, 1):
    word_art(f"font.PET_TYPE.{number}", f"{name}灵纹兽", 28, colors)
word_art("font.PRO_LV_UP.1", "完美形态", 56)
word_art("font.PRO_LV_UP.2", "融合圆满", 56)
word_art("font.DEC_LV", "等级", 40, "green")
word_art("font.PLUS", "+", 40, "green")

for slot, (name, motif, colors) in enumerate(GENES, 1):
    gene_disc(f"icon.GENE_IMG.{slot}", colors, motif)
    word_art(f"font.GENE_FONT.{slot}", f"{name}基因", 28, colors)
gene_disc("icon.GENE_AWAKEN.LOCKBG", "indigo", "gene", 0.25)
gene_disc("icon.GENE_AWAKEN.FENGYIN", "dark", "swirl", 0.3)
alias("icon.GENE_AWAKEN.LOCK", "ui.lock")
word_art("font.GENE_FULL", "完全觉醒", 56)

poster = vista("night", (640, 1138))
draw_words(poster, "灵纹觉醒", 320, 480, 96)
picture("res/video/lingwenshou.png", poster, density=1)

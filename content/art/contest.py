"""The tournament's stage: the seats' pedestals and lights, the silhouettes, the sign-up plate and the titles;
the marks of its bets, videos and shop."""

from art.svg import Drawing, ellipse, polygon, rect
from art.words import digit_strip, draw_words, tag, word_art
from baker import alias, picture
from world.contest_shop import SHARES

# The sign-up button's caption, white on its gold face as on every button, and once signed up on grey.
word_art("image.CONTEST_BAOMING.1", "报名", 44, ("#ffffff", "#f0a040"))
word_art("image.CONTEST_BAOMING.2", "已报名", 44, ("#ffffff", "#9a98b0"))
word_art("image.CONTESTVIEW.1", "半决赛", 56, "gold")
word_art("image.CONTESTVIEW.2", "决赛", 56, "gold")
word_art("image.CONTEST_VS", "VS", 72, "red")
word_art("image.CONTEST_WENHAO.1", "?", 64, "gold")
word_art("image.CONTEST_WENHAO.2", "?", 48, "silver")

for number, (top, rim) in ((1, ("#3b3f8f", "#6f76d8")), (2, ("#8a5a17", "#f0c35a"))):
    stand = Drawing(200, 70)
    stand.flat(ellipse(100, 40, 96, 28), "#1a1438", opacity=0.7)
    stand.flat(ellipse(100, 34, 92, 26), rim)
    stand.flat(ellipse(100, 30, 80, 20), top)
    picture(f"image.CONTEST_DIZUO.{number}", stand)

for number, color in ((1, "#ffe27a"), (2, "#9fd8ff")):
    light = Drawing(200, 260)
    light.flat(rect(40, 0, 120, 260, 60), color, opacity=0.18)
    light.flat(rect(70, 0, 60, 260, 30), color, opacity=0.22)
    picture(f"image.CONTEST_GUANG.{number}", light)

# Silhouettes: 1 and 2 a boy's, 3 and 4 a girl's with long hair; the odd ones stand at the front.
for number in range(1, 5):
    shade = Drawing(132, 180)
    colors = ("#3a3170", "#141028") if number % 2 else ("#463b94", "#241c48")
    if number >= 3:
        shade.shape(rect(36, 30, 60, 70, 26), colors, ink=3)
    shade.shape(rect(26, 72, 80, 104, 34), colors, ink=3)
    shade.shape(ellipse(66, 40, 28, 30), colors, ink=3)
    shade.shine(ellipse(56, 26, 12, 8), 0.18)
    picture(f"image.CONTEST_ROLE.{number}", shade)

word_art("image.XUNSHOUSHIWANG", "驯兽师之王", 44, "gold")
plate = Drawing(120, 56)
plate.shape(rect(3, 3, 114, 50, 18), "indigo")
picture("image.CONTEST_PLATE", plate, slice=18)
# The places on the reward list's medals: the champion's in large gold digits, the runner-up's in small silver.
digit_strip("font.FLOAT_NUM.5", "gold", cell=(31, 38))
digit_strip("font.FLOAT_NUM.6", "silver", cell=(19, 21))

# The bet: the side buttons, the arrow over the side chosen, and the stamp on a side bet on.
for name, words, colors in (("image.YAZHU", "押注", "gold"), ("image.JIANTOU", "已选", "green")):
    plate = Drawing(168, 72)
    plate.shape(rect(4, 4, 160, 64, 30), colors)
    plate.shine(ellipse(84, 20, 62, 10), 0.35)
    if name == "image.JIANTOU":
        plate.shape(polygon([(26, 44), (40, 26), (54, 44), (46, 44), (46, 56), (34, 56), (34, 44)]), "cream", ink=2)
        draw_words(plate, words, 100, 36, 36, "cream")
    else:
        draw_words(plate, words, 84, 36, 36, "cream")
    picture(name, plate)

stamp = Drawing(112, 112, origin=(56, 56))
with stamp.at(0, 0, 1, turn=-14):
    stamp.shape(ellipse(0, 0, 50), "#fff4e0", line="#e8383d", ink=5)
    stamp.line(ellipse(0, 0, 41), "#e8383d", 2)
    stamp.text("已押注", 0, 0, 26, "#e8383d", ink=0)
picture("image.YIDOUZHU", stamp)

# The portraits of the players of a bet.
alias("image.ROLE_ICON.BOY", "res/head/100.png")
alias("image.ROLE_ICON.GRIL", "res/head/200.png")

# A video's two sides.
word_art("image.WIN", "胜", 40, "gold")
word_art("image.LOSE", "负", 40, "silver")

# The shop: its captions, and the discount of each shop on its goods.
for number, words in enumerate(("冠军商店", "亚军商店", "4强商店", "8强商店", "参与商店"), start=5):
    word_art(f"res/views/ui_res/imagefont/font_xss_{number}.png", words, 24, "cream")
for shop, share in SHARES.items():
    tag(f"image.CONTEST_SHOP_ZHE.{shop}", f"{share // 10}折", "red" if shop < 3 else "orange")

"""The tournament's stage: the seats' pedestals and lights, the silhouettes, the sign-up plate and the titles."""

from art.svg import Drawing, ellipse, rect
from art.words import word_art
from baker import picture

word_art("image.CONTEST_BAOMING.1", "报名", 56, "gold")
word_art("image.CONTEST_BAOMING.2", "已报名", 56, "silver")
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
    color = "#141028" if number % 2 else "#241c48"
    shade.flat(ellipse(66, 40, 28, 30), color)
    if number >= 3:
        shade.flat(rect(36, 30, 60, 70, 26), color)
    shade.flat(rect(26, 72, 80, 108, 34), color)
    picture(f"image.CONTEST_ROLE.{number}", shade)

word_art("image.XUNSHOUSHIWANG", "驯兽师之王", 44, "gold")
plate = Drawing(120, 56)
plate.shape(rect(3, 3, 114, 50, 18), "indigo")
picture("image.CONTEST_PLATE", plate, slice=18)

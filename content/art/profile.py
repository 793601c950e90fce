"""The emblems of the titles, and the icons of the profile's counters."""

from art.icons import draw_motif, icon
from art.svg import Drawing
from art.words import draw_words
from baker import picture

for name, words, motif, colors in (
    ("xunsoushi", "驯兽师之王", "trophy", "blue"),
    ("zuiqiangxunshoushi", "最强驯兽师", "swords", "purple"),
    ("shijietongzhizhe", "世界统治者", "crown", "red"),
):
    emblem = Drawing(188, 56, ink=2.5)
    emblem.shape("M26 10H185L172 29L185 48H26Z", colors)
    emblem.line("M40 15H174M40 43H174", "#ffe889", 1.5)
    with emblem.at(28, 28, 0.58):
        draw_motif(emblem, motif)
    draw_words(emblem, words, 110, 28, 27)
    picture(f"res/views/ui_res/imagefont/{name}.png", emblem)

icon("profile.arena", "swords", size=44)

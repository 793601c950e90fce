"""The champion's corner: his throne room, his figures, the like button, the menu icons and the division
badges beside portraits."""

from art.icons import draw_motif, icon
from art.svg import Drawing, ellipse, star
from art.tamers import Tamer, draw_tamer
from art.words import draw_words
from baker import picture
from scenery import interior
from scenery.halls import Hall

THRONE = Hall("#5a2a5e", "#7a4a6c", "#ffe08a", "banner:gold", "column:stone", "banner:red",
              "brazier:gold flowerpot", "#c8344c")
picture("scene.throne", interior(THRONE), density=1.25)

# The two players of the city in the champion's crown and colours.
CHAMPIONS = {
    1: Tamer("spiky", "#b8672e", "blue", "red", trim="gold", hat="crown", stern=True),
    2: Tamer("tails", "#ff7fae", "purple", "gold", trim="red", skirt=True, hat="crown"),
}
for number, tamer in CHAMPIONS.items():
    drawing = Drawing(360, 520, origin=(180, 518), ink=4.5)
    drawing.glow(0, -250, 210, "#fff1a8", 0.55)
    drawing.flat(ellipse(0, -4, 150, 22), "#1b1433", opacity=0.35)
    draw_tamer(drawing, tamer)
    picture(f"icon.CONTEST_WIN_ROLE.{number}", drawing)

# The like button: a heart on a gold coin while it can be pressed, a grey one once it has been.
for number, (rim, heart, words) in enumerate((("gold", "red", "点赞"), ("stone", "silver", "已赞")), 1):
    button = Drawing(112, origin=(56, 56), ink=3.5)
    button.shape(ellipse(0, 0, 52), rim)
    button.shape(ellipse(0, 0, 42), "indigo" if number == 1 else "dark", ink=2.5)
    with button.at(y=-8, scale=0.55):
        draw_motif(button, "heart", heart)
    button.shine(ellipse(-14, -30, 20, 8))
    draw_words(button, words, 0, 30, 24, "gold" if number == 1 else "silver")
    picture(f"font.DIANZHAN.{number}", button)

icon("icon.contest.champions", "trophy", "gold", 72)
icon("icon.contest.shop", "shop", "purple", 72)
icon("icon.contest.settings", "crown", "gold", 72)
for number, colors in enumerate(("silver", "blue", "gold"), 1):
    icon(f"icon.contest.payout{number}", "coins", colors, 64, pips=number)

# Divisions 16 to 30 of the cross-server ladder: a star badge, its colour by group of five, its points by rank.
for division in range(16, 31):
    group, rank = divmod(division - 16, 5)
    colors = ("teal", "purple", "red")[group]
    badge = Drawing(44, origin=(22, 22), ink=2.5)
    badge.shape(star(0, 0, 21, 12, 5 + rank), colors)
    badge.shape(ellipse(0, 0, 8), "gold", ink=2)
    picture(f"icon.DW_ICON.{division}", badge)

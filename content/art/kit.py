"""The surfaces and controls that every screen is made of."""

from art.svg import INK, QUALITY_COLORS, Drawing, darker, ellipse, lighter, mix, polar, polygon, rect, sparkle, star
from art.words import digit_strip, word_art
from baker import alias, picture

TRIM = ("#ffe889", "#c9861a")
BUTTONS = {
    "gold": ("#ffe98c", "#f59e1f"),
    "blue": ("#86d8ff", "#2c78e4"),
    "green": ("#a8f078", "#2fa04c"),
    "red": ("#ff9a88", "#d92f48"),
    "grey": ("#c9c9d6", "#77778e"),
}


def surface(name, fill, edge, radius, *, edge_width=2, opacity=1, **options):
    side = 2 * radius + 32
    drawing = Drawing(side)
    outline = rect(edge_width / 2, edge_width / 2, side - edge_width, side - edge_width, radius)
    drawing.flat(outline, fill, opacity)
    drawing.line(outline, edge, edge_width)
    picture(name, drawing, slice=radius + 2, **options)


def surfaces():
    surface("ui.panel", "#171140", "#51459f", 22, edge_width=3, opacity=0.94)
    surface("ui.card", ("#463b94", "#30276f"), "#6a5dc4", 16)
    surface("ui.card_lit", ("#6a4fae", "#43307f"), TRIM, 16, edge_width=3)
    surface("ui.inset", "#120d33", "#392f7c", 14, opacity=0.85)
    surface("ui.inset_lit", "#120d33", TRIM, 14, edge_width=3, opacity=0.85)
    surface("ui.pill", "#0f0b2b", "#51459f", 15, opacity=0.85)
    surface("ui.bubble", "cream", INK, 16, edge_width=3)
    surface("other.TISHI", "#120d33", "#e6b84c", 26, opacity=0.94)
    surface("ui.toast", ("#2b2268", "#120d33"), "#e6b84c", 26, edge_width=3)
    surface("ui.ticker", ("#2b2268", "#120d33"), "#e6b84c", 12, edge_width=3)
    surface("image.LONGDI", ("#463b94", "#1d1650"), TRIM, 24, edge_width=3)


def dialog():
    drawing = Drawing(160, 240)
    drawing.shape(rect(2, 2, 156, 236, 30), TRIM)
    drawing.shape(rect(8, 8, 144, 224, 24), ("#3b3184", "#1d1650"), ink=2)
    drawing.line(rect(14, 14, 132, 212, 19), "#6a5dc4", 1.5, 0.6)
    for x, y in ((26, 26), (134, 26), (26, 214), (134, 214)):
        drawing.flat(sparkle(x, y, 7), "#ffe889", 0.7)
    picture("ui.dialog", drawing, slice=40)

    ribbon = Drawing(360, 68, origin=(180, 0))
    for _ in ribbon.both_sides():
        ribbon.shape("M120 18H177L163 41L177 64H120Z", ("#8d4be0", "#4a2399"))
        ribbon.shape("M128 54H146L128 64Z", "#2a1466", ink=2)
    ribbon.shape(rect(-146, 3, 292, 53, 12), TRIM)
    ribbon.shape(rect(-141, 8, 282, 43, 8), ("#a565f5", "#5a2cb8"), ink=1.5)
    ribbon.shine(rect(-136, 11, 272, 15, 6), 0.2)
    picture("ui.ribbon", ribbon, slice=(70, 0, 70, 0))

    bar = Drawing(64, 108)
    bar.flat(rect(0, 0, 64, 108), ("#332a73", "#1b1545"))
    bar.flat(rect(0, 104, 64, 4), TRIM)
    picture("ui.top_bar", bar, slice=(8, 8, 8, 8))
    bar = Drawing(64, 108)
    bar.flat(rect(0, 0, 64, 108), ("#332a73", "#150f38"))
    bar.flat(rect(0, 0, 64, 4), TRIM)
    picture("ui.bottom_bar", bar, slice=(8, 8, 8, 8))

    divider = Drawing(240, 4)
    divider.flat(rect(0, 1, 240, 2), divider.gradient(["#6a5dc400", "#8f82e8", "#6a5dc400"], across=True))
    picture("ui.divider", divider)


def buttons():
    for name, colors in BUTTONS.items():
        drawing = Drawing(96, 64)
        drawing.flat(rect(1.5, 6, 93, 58, 19), INK, 0.6)
        drawing.shape(rect(1.5, 1.5, 93, 58, 18), colors)
        drawing.shine(rect(8, 6, 80, 21, 11), 0.36)
        picture(f"ui.button_{name}", drawing, slice=(24, 28, 24, 24))
    for key, name in {"YELLOW": "gold", "BLUE": "blue", "BLUE_BIG": "blue", "BLUE_BTN_14": "blue"}.items():
        alias(f"btn.{key}", f"ui.button_{name}")


def round_button(name, colors, stroke=None):
    drawing = Drawing(60, origin=(30, 29))
    drawing.flat(ellipse(0, 3, 27), INK, 0.6)
    drawing.shape(ellipse(0, 0, 26), BUTTONS[colors])
    drawing.shine(ellipse(0, -12, 17, 9), 0.35)
    if stroke:
        drawing.ink = 2.5
        drawing.rope(stroke, "#ffffff", 6)
    picture(name, drawing)


def small_controls():
    round_button("ui.close", "red", "M-9 -9L9 9M9 -9L-9 9")
    round_button("ui.back", "blue", "M-1 -11L-12 0L-1 11M-11 0H12")
    round_button("ui.plus", "green", "M0 -11V11M-11 0H11")
    round_button("ui.minus", "blue", "M-11 0H11")
    round_button("ui.help", "blue", "M-7 -7C-7 -16 8 -16 8 -7C8 -2 0 -2 0 4M0 14V14.1")

    disc = Drawing(80, origin=(40, 40))
    disc.shape(ellipse(0, 0, 38), TRIM, ink=2)
    disc.flat(ellipse(0, 0, 34), ("#5a4cc0", "#251c5c"))
    picture("ui.disc", disc)

    for name, flip in (("ui.arrow_right", False), ("ui.arrow_left", True)):
        arrow = Drawing(56, 72, origin=(28, 36))
        with arrow.at(flip=flip):
            arrow.shape("M-16 -30L20 0L-16 30L-6 0Z", "gold")
            arrow.shine("M-10 -21L13 -2H-3Z")
        picture(name, arrow)
    for name, turn, colors in (("ui.arrow_up", 0, "green"), ("ui.arrow_next", 90, "gold")):
        arrow = Drawing(44, origin=(22, 22))
        with arrow.at(turn=turn):
            arrow.shape("M0 -19L18 2H8V18H-8V2H-18Z", colors)
        picture(name, arrow)

    box = Drawing(40)
    box.shape(rect(2, 2, 36, 36, 9), ("#fffaf0", "#d7cdf5"), ink=2.5)
    box.shine(rect(7, 5, 26, 7, 3.5), 0.6)
    picture("ui.check_box", box)
    tick = Drawing(48, ink=2.5)
    tick.rope("M11 24L20 34L39 11", "#7df060", 7)
    picture("ui.check_tick", tick)


def bars():
    track = Drawing(48, 22)
    track.shape(rect(1, 1, 46, 20, 10), "#0f0b2b", ink=2, line="#392f7c")
    picture("ui.bar_track", track, slice=(11, 10, 11, 10))
    for name, colors in BUTTONS.items():
        fill = Drawing(48, 18)
        fill.flat(rect(0, 0, 48, 18, 9), colors)
        fill.shine(rect(5, 2, 38, 5, 2.5), 0.4)
        picture(f"ui.bar_{name}", fill, slice=(9, 8, 9, 8))


def marks():
    for name, side in (("ui.red_dot", 22), ("image.BADGE_NUM", 32)):
        dot = Drawing(side, origin=(side / 2, side / 2))
        dot.shape(ellipse(0, 0, side / 2 - 1.5), ("#ff7a6b", "#e01f3d"), ink=2, line="#ffffff")
        picture(name, dot, path="res/views/ui_res/icon/emailNUM.png" if side == 32 else None)
    alias("image.RED_PONT", "ui.red_dot")

    for name, colors in (("image.STAR", "gold"), ("ui.star_off", "dark")):
        drawing = Drawing(40, origin=(20, 21), ink=2.5)
        drawing.shape(star(0, 0, 18, 9.5), colors)
        drawing.shine("M0 -13L4 -4L-4 -2L-11 -4L-4 -5Z", 0.5 if colors == "gold" else 0.12)
        picture(name, drawing, density=4)
    alias("ui.star", "image.STAR")

    lock = Drawing(56, origin=(28, 30))
    lock.rope("M-11 -4V-13A11 11 0 0 1 11 -13V-4", "#c9cfe6", 5)
    lock.shape(rect(-19, -6, 38, 29, 7), "gold")
    lock.flat(ellipse(0, 5, 4.5), INK)
    lock.line("M0 6V14", width=4)
    picture("ui.lock", lock, density=3)
    alias("other.SUO", "ui.lock")

    # The medals of the first three places: with their numeral for the rankings, and blank for the reward
    # lists, which write the place on the medal in digits of their own.
    for rank, colors in enumerate(("gold", "silver", "bronze"), 1):
        for name, numeral in ((f"icon.RANK.{rank}", True), (f"icon.RANK_BLANK.{rank}", False)):
            medal = Drawing(72, origin=(36, 32))
            for _ in medal.both_sides():
                medal.shape("M2 10L20 6L26 35L16 31L9 38Z", "red")
            medal.shape(star(0, 0, 29, 25, 12), colors)
            medal.line(ellipse(0, 0, 19), "#ffffff", 2, 0.6)
            if numeral:
                medal.text(str(rank), -1, 0, 32)
            picture(name, medal)


def stamp(name, words, color):
    drawing = Drawing(132, 84, origin=(66, 42))
    with drawing.at(turn=-12):
        drawing.shape(rect(-57, -24, 114, 48, 10), INK, line=color, ink=4, opacity=0.9)
        drawing.text(words, -1, 0, 34, lighter(color), ink=0)
    picture(name, drawing)


def lights():
    glow = Drawing(128, origin=(64, 64))
    glow.glow(0, 0, 64, "#ffffff", 1)
    picture("ui.glow", glow, density=1)
    rays = Drawing(320, origin=(160, 160))
    fade = rays.define(
        '<radialGradient id="@" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="160"><stop stop-color="#fff"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
    )
    for angle in range(0, 360, 30):
        rays.flat(polygon([(0, 0), polar(0, 0, 165, angle - 7), polar(0, 0, 165, angle + 7)]), fade)
    picture("ui.rays", rays, density=1)
    shadow = Drawing(160, 48, origin=(80, 24))
    shadow.glow(0, 0, 80, "#0a0620", 0.8, ry=24)
    picture("image.PLAYER_SHADOW", shadow, density=1)
    picture("image.TRANSPARENT", Drawing(4))


def frames():
    for quality, color in enumerate(QUALITY_COLORS, 1):
        frame = Drawing(100)
        frame.shape(rect(1.5, 1.5, 97, 97, 19), (lighter(color, 0.25), color))
        frame.shape(rect(7, 7, 86, 86, 14), ("#241d4d", mix("#241d4d", color, 0.45), color), ink=1.5, line=darker(color, 0.6))
        if quality >= 5:
            for x, y in ((9, 9), (91, 91)) + (((91, 9), (9, 91)) if quality == 7 else ()):
                frame.flat(sparkle(x, y, 9), "#ffffff", 0.95)
        picture(f"btn.FRAME.{quality}", frame)

    for rank, colors in enumerate(("silver", "green", "blue", "purple", "gold"), 1):
        frame = Drawing(112, origin=(56, 56), ink=2.5)
        frame.shape(rect(-50, -50, 100, 100, 20) + rect(-43, -43, 86, 86, 14), colors)
        for _ in frame.both_sides() if rank >= 3 else ():
            frame.shape("M53 24Q56 56 24 53Q44 44 53 24Z", colors)
        if rank >= 2:
            frame.shape("M0 -55L9 -46L0 -38L-9 -46Z", "red" if rank == 5 else "ice", ink=2)
        picture(f"btn.ROLE_FRAME.{rank}", frame)


def numbers():
    for digit in "0123456789":
        word_art(f"numA_{digit}.png", digit, 32)
    for name, colors in {"gold": "gold", "white": "silver", "green": "green", "red": "red"}.items():
        digit_strip(f"ui.digits_{name}", colors, glyphs="+-./0123456789%x")


surfaces()
dialog()
buttons()
small_controls()
bars()
marks()
lights()
frames()
numbers()
stamp("font.WANCHENG", "已完成", "#4fd04f")
stamp("btn.YILINGQU", "已领取", "#4fd04f")
stamp("ui.sold_out", "已售罄", "#f03c3c")

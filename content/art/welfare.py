"""The welfare activities' own pictures: the prize wheel, the sign-in's cover and done mark, the double-eleven
tabs, the crystal shop's discount badge and the daily diamonds' counter digits."""

from art.icons import draw_motif, icon
from art.svg import INK, Drawing, ellipse, lighter, polar, polygon, rect, sparkle, star
from art.words import digit_strip, draw_words
from baker import picture

SECTORS = ("#463b94", "#6a3aa8", "#30276f", "#8a3d8f", "#3b4fa8", "#5a2f86")

def wheel():
    drawing = Drawing(460, origin=(230, 230))
    drawing.shape(ellipse(0, 0, 226), ("#ffe889", "#c9861a"), ink=4)
    for index, color in enumerate(SECTORS):
        left, right = -90 + 60 * index - 30, -90 + 60 * index + 30
        points = [(0, 0)] + [polar(0, 0, 206, left + step * 6) for step in range(11)]
        drawing.shape(polygon(points), (lighter(color, 0.2), color), ink=2)
    for angle in range(0, 360, 15):
        x, y = polar(0, 0, 216, angle)
        drawing.flat(ellipse(x, y, 4), "#fff6c8", 0.9)
    drawing.shape(ellipse(0, 0, 46), ("#ffe889", "#c9861a"), ink=3)
    drawing.flat(star(0, 0, 30, 14, 6), "#fff6c8", 0.9)
    drawing.shine(ellipse(0, -120, 150, 60), 0.18)
    picture("ui.wheel", drawing)

def pointer():
    drawing = Drawing(72, 96, origin=(36, 40))
    drawing.shape("M0 54L-26 -6Q-30 -34 0 -36Q30 -34 26 -6Z", ("#ff8a8a", "#c4283c"), ink=3)
    drawing.flat(ellipse(0, -12, 10), "#fff6c8")
    picture("ui.wheel_pointer", drawing)

def sign_cover():
    drawing = Drawing(100)
    drawing.flat(rect(2, 2, 96, 96, 18), "#0a0620", 0.55)
    drawing.flat(sparkle(78, 22, 8), "#ffffff", 0.6)
    picture("ui.sign_cover", drawing)

def done_mark():
    drawing = Drawing(124, 72, origin=(62, 36))
    with drawing.at(turn=-12):
        drawing.shape(rect(-54, -22, 108, 44, 10), INK, line="#4fd04f", ink=4, opacity=0.92)
        drawing.text("已签到", -1, 0, 30, lighter("#4fd04f"), ink=0)
    picture("font.GETDONE", drawing)

def double_tab(number, motif, words, colors):
    drawing = Drawing(196, 72, origin=(98, 36))
    drawing.shape(rect(-94, -32, 188, 64, 22), ("#86d8ff", "#2c78e4"), ink=3)
    drawing.shine(rect(-84, -28, 168, 20, 10), 0.3)
    with drawing.at(-62, 0, 0.42):
        draw_motif(drawing, motif, colors)
    draw_words(drawing, words, 22, 2, 28)
    picture(f"image.DOUBLE_11.{number}", drawing)

def discount_badge(tenths):
    drawing = Drawing(84, origin=(42, 42))
    drawing.shape(star(0, 0, 40, 33, 14), ("#ff7a7a", "#c4283c"), ink=2.5)
    draw_words(drawing, f"{tenths}折", 0, 2, 28)
    picture(f"res/views/ui_res/imagefont/youhui_{tenths}.png", drawing)

wheel()
pointer()
sign_cover()
done_mark()
for tab, (motif, words, colors) in enumerate(
    (("diamonds", "充值", "blue"), ("calendar", "签到", "green"), ("compass", "转盘", "gold")), 1
):
    double_tab(tab, motif, words, colors)
for tenths in range(1, 10):
    discount_badge(tenths)
digit_strip("font.TIANZS_DIGITS", "ice")
icon("image.JIFEN", "badge", "blue", 40)
icon("image.CRYSTAL", "crystal", "teal", 40)

"""The prize wheels' own pictures: the treasure pot's dial, needle and digits, the red packet, shut and
opened, and its reels' windows and digits."""

from art.svg import INK, Drawing, darker, ellipse, lighter, polar, polygon, rect, sparkle, star
from art.words import digit_strip, draw_words
from baker import picture

POT_SECTORS = ("#463b94", "#6a3aa8", "#30276f", "#8a3d8f")


def pot_dial():
    """Eight sectors, the first straight up and the others 45 degrees on, anticlockwise; a pot in the middle."""
    drawing = Drawing(440, origin=(220, 220))
    drawing.shape(ellipse(0, 0, 216), ("#ffe889", "#c9861a"), ink=4)
    for index in range(8):
        middle = -45 * index
        points = [(0, 0)] + [polar(0, 0, 198, middle - 22.5 + step * 4.5) for step in range(11)]
        color = POT_SECTORS[index % len(POT_SECTORS)]
        drawing.shape(polygon(points), (lighter(color, 0.2), color), ink=2)
    for angle in range(0, 360, 15):
        x, y = polar(0, 0, 207, angle + 7.5)
        drawing.flat(ellipse(x, y, 3.5), "#fff6c8", 0.9)
    # The pot itself: a round belly, a rim and the coins heaped in it.
    drawing.shape(ellipse(0, 18, 78, 62), ("#ffd36a", "#b86a12"), ink=3)
    drawing.shape(rect(-66, -40, 132, 26, 12), ("#ffe889", "#c9861a"), ink=3)
    for x, y in ((-34, -50), (0, -60), (34, -50), (-16, -70), (18, -72)):
        drawing.shape(ellipse(x, y, 18, 10), ("#fff6c8", "#e8b020"), ink=2)
    drawing.flat(star(0, 22, 22, 10, 5), "#fff6c8", 0.85)
    drawing.shine(ellipse(-26, 6, 26, 14), 0.3)
    drawing.shine(ellipse(0, -110, 150, 60), 0.12)
    picture("ui.pot_dial", drawing)


def pot_needle():
    """Turns about its middle; points straight up at rest."""
    drawing = Drawing(64, 256, origin=(32, 128))
    drawing.shape("M0 -124L16 -20L6 28L-6 28L-16 -20Z", ("#ff8a8a", "#c4283c"), ink=3)
    drawing.shine("M0 -112L8 -24L0 -24Z", 0.35)
    drawing.shape(ellipse(0, 0, 18), ("#ffe889", "#c9861a"), ink=3)
    drawing.flat(ellipse(0, 0, 6), "#fff6c8")
    picture("ui.pot_needle", drawing)


def reel_window():
    drawing = Drawing(104, 136)
    drawing.shape(rect(2, 2, 100, 132, 14), ("#0a0620", "#30276f"), line="#ffe889", ink=3)
    drawing.flat(rect(8, 8, 88, 28, 10), "#ffffff", 0.08)
    drawing.flat(rect(8, 100, 88, 28, 10), INK, 0.35)
    picture("ui.reel_window", drawing)


def red_packet(number, opened):
    drawing = Drawing(240, 300, origin=(120, 150))
    body = ("#a83a46", "#6a1e2c") if opened else ("#ff6f62", "#c41e3a")
    drawing.shape(rect(-106, -136, 212, 276, 26), body, ink=4)
    if opened:
        drawing.shape("M-106 -70Q0 -150 106 -70L106 -110Q0 -190 -106 -110Z", ("#d05a5a", "#8a2a36"), ink=3)
        drawing.flat(ellipse(0, -40, 60, 24), INK, 0.35)
        draw_words(drawing, "已拆开", 0, 60, 34, "silver")
    else:
        drawing.shape("M-106 -136H106V-80Q0 -10 -106 -80Z", ("#ff8f7d", "#d42a48"), ink=3)
        drawing.shape(ellipse(0, -36, 44), ("#fff0a0", "#e8961a"), ink=3)
        draw_words(drawing, "开", 0, -36, 48, "red")
        drawing.flat(sparkle(74, 82, 12), "#fff6c8", 0.8)
        drawing.flat(sparkle(-70, 40, 8), "#fff6c8", 0.6)
        drawing.shine(rect(-92, -126, 184, 28, 14), 0.22)
    for x in (-78, 78):
        drawing.flat(ellipse(x, 112, 8), darker("#e8961a", 0.1), 0.9 if not opened else 0.4)
    picture(f"font.NEWRED.{number}", drawing)


pot_dial()
pot_needle()
reel_window()
red_packet(1, opened=False)
red_packet(2, opened=True)
digit_strip("font.POT_DIGITS", "gold", cell=(20, 34))
digit_strip("font.NEWRED_DIGITS", "gold", cell=(60, 84))

"""Those who speak in the guide and the plots, and the device that wakes a creature's glyph."""

from art.svg import Drawing, ellipse, rect, sparkle
from art.tamers import BOY, GIRL, Tamer, draw_tamer
from baker import picture

SPEAKERS = {
    2: Tamer("swept", "silver", "teal", "cream", trim="blue", hat="wizard", beard=True),
    3: Tamer("spiky", "#3d4a8c", "orange", "green", trim="gold", stern=True),
    699999993: Tamer("long", "dark", "red", "dark", trim="purple", hat="horns", stern=True),
    699999995: Tamer("bob", "#ffb347", "green", "teal", trim="gold", skirt=True, hat="bow"),
}


def bust(tamer):
    """Cut at the knees, where the speech box begins."""
    d = Drawing(280, 352, origin=(140, 404), ink=4.5)
    with d.at(scale=0.78):
        draw_tamer(d, tamer)
    return d


def device():
    d = Drawing(120, 148, origin=(60, 80))
    d.glow(0, 0, 60, "#7ff3ff")
    d.shape(ellipse(0, -62, 12), "none", ink=9)
    d.line(ellipse(0, -62, 12), "#ffd95e", 4)
    d.shape(rect(-42, -54, 84, 110, 30), "gold")
    d.shape(ellipse(0, -8, 32), "indigo")
    d.glow(0, -8, 28, "#7ff3ff", 1)
    d.flat(sparkle(0, -8, 22), "#ffffff")
    for x, colors in ((-18, "red"), (0, "green"), (18, "blue")):
        d.shape(ellipse(x, 38, 6), colors, ink=2)
    return d


for number, tamer in SPEAKERS.items():
    picture(f"res/cards/{number}.png", bust(tamer))
picture("res/views/ui_res/bg/plot_role_1.png", bust(BOY))
picture("res/views/ui_res/bg/plot_role_0.png", bust(GIRL))
picture("image.BG_XINGQIJI", device())

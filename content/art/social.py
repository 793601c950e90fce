"""Chat, friends, red packets and mail: the faces of chat, the red packets and the marks of the rows."""

from art.icons import icon
from art.svg import INK, Drawing, ellipse, rect, star
from art.words import tag
from baker import picture

def surface(name, fill, edge, radius, edge_width=2):
    """A nine-slice plate, as the kit makes them."""
    side = 2 * radius + 32
    drawing = Drawing(side)
    outline = rect(edge_width / 2, edge_width / 2, side - edge_width, side - edge_width, radius)
    drawing.flat(outline, fill)
    drawing.line(outline, edge, edge_width)
    picture(name, drawing, slice=radius + 2)


# Skin, eyes, mouth and an extra, for faces 01 to 32. Each reads at a glance as a different mood.
SKINS = {"sun": ("#fff08a", "#f7b733"), "red": ("#ffb0a0", "#e84a4a"), "blue": ("#bfe6ff", "#5aa0f0"),
         "green": ("#d6f7a0", "#7cc85a"), "pink": ("#ffd0ea", "#f07ab8")}
FACES = [
    ("sun", "dots", "smile", ""), ("sun", "happy", "grin", ""), ("sun", "dots", "open", "blush"),
    ("sun", "wink", "smile", ""), ("pink", "hearts", "smile", "blush"), ("sun", "stars", "grin", ""),
    ("sun", "happy", "tongue", ""), ("sun", "dots", "flat", ""), ("blue", "sad", "frown", "tear"),
    ("blue", "dots", "frown", "sweat"), ("red", "angry", "frown", "vein"), ("red", "angry", "flat", ""),
    ("sun", "wide", "o", ""), ("sun", "x", "flat", ""), ("green", "dots", "wave", "sweat"),
    ("sun", "closed", "o", "zzz"), ("sun", "happy", "smile", "blush"), ("pink", "wink", "tongue", "blush"),
    ("sun", "wide", "grin", "sweat"), ("blue", "closed", "frown", "tear"), ("sun", "dots", "smirk", ""),
    ("sun", "shades", "smile", ""), ("red", "wide", "open", "vein"), ("green", "x", "wave", ""),
    ("sun", "happy", "open", ""), ("pink", "hearts", "o", ""), ("sun", "stars", "open", "blush"),
    ("blue", "wide", "o", "sweat"), ("sun", "closed", "smile", ""), ("sun", "dots", "o", "blush"),
    ("red", "angry", "grin", ""), ("sun", "wink", "grin", "blush"),
]


def eyes(d, kind):
    for side in (-1, 1):
        x, y = 15 * side, -6
        if kind == "dots":
            d.flat(ellipse(x, y, 4.5, 6), INK)
        elif kind == "happy" or (kind == "wink" and side == 1):
            d.line(f"M{x - 6} {y + 2}Q{x} {y - 7} {x + 6} {y + 2}", INK, 3.5)
        elif kind == "wink":
            d.flat(ellipse(x, y, 4.5, 6), INK)
        elif kind == "hearts":
            d.flat(f"M{x} {y + 7}L{x - 7} {y - 1}A4 4 0 0 1 {x} {y - 5}A4 4 0 0 1 {x + 7} {y - 1}Z", "#e8344c")
        elif kind == "stars":
            d.shape(star(x, y, 7.5, 3.2), "#ffe889", ink=1.5)
        elif kind == "sad":
            d.flat(ellipse(x, y + 1, 4, 5), INK)
            d.line(f"M{x - 6 * side} {y - 10}L{x + 5 * side} {y - 7}", INK, 3)
        elif kind == "angry":
            d.flat(ellipse(x, y + 1, 4, 5), INK)
            d.line(f"M{x - 7 * side} {y - 10}L{x + 5 * side} {y - 5}", INK, 3.5)
        elif kind == "wide":
            d.shape(ellipse(x, y, 7, 8), "#ffffff", ink=2)
            d.flat(ellipse(x, y + 1, 3.5), INK)
        elif kind == "x":
            d.line(f"M{x - 5} {y - 5}L{x + 5} {y + 5}M{x + 5} {y - 5}L{x - 5} {y + 5}", INK, 3.5)
        elif kind == "closed":
            d.line(f"M{x - 6} {y}Q{x} {y + 6} {x + 6} {y}", INK, 3.5)
        elif kind == "shades":
            d.shape(rect(x - 10, y - 6, 20, 12, 5), "#2a2a44", ink=2)
    if kind == "shades":
        d.line("M-5 -6H5", INK, 3)


def mouth(d, kind):
    if kind == "smile":
        d.line("M-11 10Q0 20 11 10", INK, 3.5)
    elif kind == "grin":
        d.shape("M-13 8H13Q13 22 0 22Q-13 22 -13 8Z", "#ffffff", ink=2.5)
    elif kind == "open":
        d.shape("M-10 9Q0 7 10 9Q9 24 0 24Q-9 24 -10 9Z", "#b8283c", ink=2.5)
    elif kind == "tongue":
        d.line("M-11 10Q0 18 11 10", INK, 3.5)
        d.shape("M-5 14Q0 24 5 14Z", "#f06a7a", ink=2)
    elif kind == "flat":
        d.line("M-9 14H9", INK, 3.5)
    elif kind == "frown":
        d.line("M-10 18Q0 8 10 18", INK, 3.5)
    elif kind == "o":
        d.shape(ellipse(0, 14, 5, 6), "#8a2034", ink=2.5)
    elif kind == "wave":
        d.line("M-12 14Q-6 9 0 14Q6 19 12 14", INK, 3)
    elif kind == "smirk":
        d.line("M-8 15Q4 16 11 8", INK, 3.5)


def extra(d, kind):
    if kind == "blush":
        for side in (-1, 1):
            d.flat(ellipse(22 * side, 6, 6, 3.5), "#ff7aa0", 0.7)
    elif kind == "tear":
        d.shape("M18 2Q22 10 18 14Q14 10 18 2Z", "#6ac8ff", ink=1.5)
    elif kind == "sweat":
        d.shape("M24 -20Q29 -11 24 -7Q19 -11 24 -20Z", "#8ad8ff", ink=1.5)
    elif kind == "vein":
        d.line("M16 -26L22 -20M22 -26L16 -20M19 -29V-17", "#e8344c", 3)
    elif kind == "zzz":
        d.text("z", 24, -24, 16, "#ffffff", font="text", ink=1.5)


def face(number, skin, eye, mouth_kind, mark):
    d = Drawing(64, origin=(32, 32), ink=3)
    d.shape(ellipse(0, 0, 28), SKINS[skin])
    d.shine(ellipse(-9, -17, 12, 5), 0.5)
    eyes(d, eye)
    mouth(d, mouth_kind)
    extra(d, mark)
    picture(f"face.{number:02}", d)


def red_packets():
    # By money type: gold, diamonds, badges, guild contribution.
    for kind, (trim, seal) in enumerate(
            (("#ffe889", "#f59e1f"), ("#c8f4ff", "#4aa8f0"), ("#f0d0ff", "#a050e0"), ("#d6ffc0", "#4cb860")), 1):
        d = Drawing(120, origin=(60, 60), ink=3.5)
        d.shape(rect(-34, -46, 68, 92, 12), ("#ff6a5a", "#c81e3c"))
        d.shape("M-34 -30Q0 -6 34 -30V-34Q34 -46 22 -46H-22Q-34 -46 -34 -34Z", ("#ff8a6a", "#e0344c"), ink=2.5)
        d.shape(ellipse(0, -14, 13), (trim[0], seal), ink=2.5)
        d.text("福", 0, -14, 16, "#c81e3c", font="text", ink=0)
        d.line("M-26 36H26", trim[0], 3, 0.8)
        d.shine(rect(-28, -40, 10, 56, 5), 0.25)
        picture(f"RED_BAG_ICON.{kind}", d)


def marks():
    icon("icon.chat.horn", "horn")
    icon("icon.chat.red_packet", "red_packet")
    icon("icon.chat.best_share", "crown", "gold")
    icon("icon.chat.power", "burst", "orange")
    icon("icon.chat.stamina", "bolt", "yellow")
    icon("icon.chat.mail", "mail")
    tag("icon.chat.new_mail", "新")
    # Done, whether given or claimed: a tick on a grey plate.
    given = Drawing(112, 60, ink=2.5)
    given.shape(rect(3, 3, 106, 54, 18), ("#c9c9d6", "#77778e"))
    given.rope("M40 31L51 42L72 20", "#ffffff", 6)
    picture("ISGiVEN_BTN", given)
    surface("ui.bubble_own", ("#fff6c4", "#ffd98a"), INK, 16, edge_width=3)
    surface("ui.red_packet_card", ("#ff7a66", "#c8243e"), "#ffe889", 18, edge_width=3)


for number, look in enumerate(FACES, 1):
    face(number, *look)
red_packets()
marks()

"""The four stars of the science core: their cores, titles and boxes."""

from art.icons import icon
from art.svg import Drawing, ellipse, palette, polar, polygon, rect, sparkle, star
from art.words import word_art
from baker import picture

STARS = (("量子力场", "purple"), ("元素解构", "orange"), ("基因秘匙", "red"), ("永恒奇点", "gold"))


def atom(d):
    for turn in (0, 60, 120):
        with d.at(turn=turn):
            d.line(ellipse(0, 0, 62, 22), "#ffffff", 5)
    d.shape(ellipse(0, 0, 15), "ice")


def elements(d):
    for angle, colors in ((0, "red"), (120, "blue"), (240, "green")):
        x, y = polar(0, 0, 42, angle)
        d.rope(f"M0 0L{x:.0f} {y:.0f}", "#ffffff", 6)
        d.shape(ellipse(x, y, 22), colors)
    d.shape(ellipse(0, 0, 14), "silver")


def helix(d):
    for y, half in ((-56, 18), (-28, 14), (-14, 22), (14, 22), (28, 14), (56, 18)):
        d.line(f"M{-half} {y}H{half}", "#ffe889", 5)
    for _ in d.both_sides():
        d.rope("M-26 -62C-26 -34 26 -34 26 0S-26 34 -26 62", "#ffffff", 7)


def singularity(d):
    d.shape(star(0, 0, 68, 30, 8), "cream")
    d.shape(ellipse(0, 0, 26), "dark")
    d.flat(sparkle(0, 0, 20), "#ffffff")


def core(number, colors, size):
    d = Drawing(size, origin=(size / 2, size / 2), ink=4.5)
    with d.at(scale=size / 300):
        d.glow(0, 0, 150, palette(colors)[0], 0.9)
        d.shape(star(0, 0, 132, 104, 2 + 2 * number), "dark")
        d.shape(polygon(polar(0, 0, 114, 22.5 + 45 * corner) for corner in range(8)), "silver")
        for angle in range(0, 360, 45):
            d.shape(ellipse(*polar(0, 0, 96, angle), 5), colors, ink=2)
        d.shape(ellipse(0, 0, 86), colors)
        d.shine(ellipse(-28, -50, 34, 18), 0.35)
        (atom, elements, helix, singularity)[number - 1](d)
    return d


def chains():
    d = Drawing(380, origin=(190, 190))
    for turn in (45, -45):
        with d.at(turn=turn):
            for x in range(-220, 220, 34):
                d.rope(rect(x, -11, 40, 22, 11), "#98a5c6", 5)
    return d


def padlock():
    d = Drawing(96, 112, origin=(48, 64), ink=4)
    d.rope("M-22 -8V-28A22 22 0 0 1 22 -28V-8", "#c9cfe6", 10)
    d.shape(rect(-40, -14, 80, 58, 12), "gold")
    d.shape("M-5 30L-3 16A8 8 0 1 1 3 16L5 30Z", "dark", ink=0)
    return d


for number, (name, colors) in enumerate(STARS, 1):
    picture(f"kjhx.LISTITEM1.{number}", core(number, colors, 96))
    picture(f"kjhx.LISTITEM2.{number}", core(number, "stone", 96))
    picture(f"kjhx.LISTITEM3.{number}", core(number, colors, 300))
    word_art(f"kjhx.LISTITEM4.{number}", name, 38, colors)
    icon(f"kjhx.BOX1.{number}", "chest", colors, 92)
    icon(f"kjhx.BOX.{number}", "chest_open", colors, 92)
picture("kjhx.SUO.1", padlock())
picture("kjhx.SUO.2", chains())

plus = Drawing(64, origin=(32, 32))
plus.shape("M-8 -26H8V-8H26V8H8V26H-8V8H-26V-8H-8Z", "green")
picture("ui.slot_plus", plus)

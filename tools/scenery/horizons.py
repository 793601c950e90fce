"""Skies and far shapes. Each painter gets the drawing, the horizon's y, its colours and a random source."""

from art.svg import darker, ellipse, lighter, mix, polygon, rect, sparkle
from creatures.paths import fluff


def across(d, step, scatter):
    """Uneven places from beyond the left edge to beyond the right one."""
    return [x + scatter.uniform(-step, step) / 4 for x in range(-step // 2, int(d.width) + step, step)]


def cloud(d, x, y, scale, color="#ffffff", opacity=0.9):
    with d.at(x, y, scale, opacity=opacity):
        d.flat(rect(-80, -14, 160, 30, 15), color)
        for cx, cy, radius in ((-38, -14, 25), (2, -27, 35), (42, -11, 23)):
            d.flat(ellipse(cx, cy, radius), color)
        d.flat(rect(-70, 7, 140, 9, 4), mix(color, "#6a8fe0", 0.25))


def stars(d, bottom, scatter):
    for _ in range(int(d.width * bottom / 4500)):
        x, y = scatter.uniform(0, d.width), scatter.uniform(0, bottom)
        d.shine(sparkle(x, y, scatter.choice((2.5, 3, 4, 8))), scatter.uniform(0.4, 1))


def rolling(d, y, rise, step, scatter):
    """Land whose top swells and dips around y."""
    tops = [(x, y + (rise if i % 2 else -rise) * scatter.uniform(0.4, 1)) for i,
            x in enumerate(across(d, step, scatter))]
    tops = [(-step, y), *tops, (d.width + 2 * step, y)]
    curves = (f"Q{x:.0f} {y:.0f} {(x + nx) / 2:.0f} {(y + ny) / 2:.0f}" for (x, y),
              (nx, ny) in zip(tops, tops[1:]))
    return f"M{-step} {d.height + 9}V{y:.0f}{''.join(curves)}V{d.height + 9}Z"


def hills(d, y, colors, scatter):
    d.flat(rolling(d, y - 70, 90, 190, scatter), mix(*colors, 0.65))
    d.flat(rolling(d, y - 30, 50, 230, scatter), mix(*colors, 0.25))


def peaks(d, y, colors, scatter):
    for haze, tall, step in ((0.55, 230, 210), (0.1, 140, 250)):
        for x in across(d, step, scatter):
            height = tall * scatter.uniform(0.7, 1.1)
            with d.at(x, y + 30, height / 100):
                outline = "M-96 0L-40 -58L-30 -62L-5 -98Q0 -103 5 -98L44 -52L54 -50L100 0Z"
                d.flat(outline, (mix(*colors, haze), mix(*colors, haze + 0.35)))
                with d.inside(outline):
                    d.shine("M-40 -58L-18 -68L-10 -58L2 -70L14 -60L20 -70L40 -56V-110H-40Z", 0.85 - haze / 2)
                    d.flat("M0 -104L8 -66L-2 -44L20 0H110V-104Z", darker(colors[0], 0.4), 0.16)


def woods(d, y, colors, scatter):
    for haze, tall in ((0.75, 330), (0.45, 240), (0.1, 140)):
        color = mix(*colors, haze)
        for x in across(d, 120, scatter):
            top = y - tall * scatter.uniform(0.75, 1)
            d.flat(polygon([(x - 7, top), (x + 7, top), (x + 13, y + 30), (x - 13, y + 30)]), color)
            d.flat(fluff(x, top, 66, 48, 9), color)
            d.flat(fluff(x - 12, top - 16, 38, 22, 7), lighter(color, 0.14))


def mesas(d, y, colors, scatter):
    for x in across(d, 250, scatter):
        with d.at(x, y, scatter.uniform(1, 1.8)):
            outline = "M-76 10L-46 -34L-40 -92L-8 -98L0 -76L30 -78L38 -30L76 10Z"
            d.flat(outline, (mix(*colors, 0.2), mix(*colors, 0.7)))
            with d.inside(outline):
                d.line("M-60 -66H60M-60 -46H60", colors[1], 5, 0.35)
                d.flat("M10 -100L16 -30L34 10H90V-100Z", darker(colors[0]), 0.18)
    d.flat(rolling(d, y - 14, 36, 210, scatter), mix(*colors, 0.8))


def volcano(d, y, colors, scatter):
    with d.at(d.width * 0.42, y + 20, min(1, y / 330)):
        for step in range(4):
            d.flat(fluff(14 * step**2, -290 - 48 * step, 36 + 20 * step, 24 + 8 * step, 8), colors[0],
                   0.6 - 0.12 * step)
        d.glow(0, -250, 170, "#ff9a3c", 0.9)
        d.flat("M-300 0Q-110 -90 -52 -250Q0 -236 52 -250Q110 -90 300 0Z", colors)
        lava = (
            "M-52 -250Q0 -266 52 -250L62 -216Q44 -230 40 -190Q52 -130 32 -110"
            "Q22 -160 14 -206Q0 -220 -12 -190Q-14 -140 -40 -70Q-30 -160 -38 -212L-62 -218Z"
        )
        d.flat(lava, ("#ffe66a", "#ff4a24"))
    d.flat(rolling(d, y - 26, 60, 110, scatter), darker(colors[0], 0.2))


def sea(d, y, colors, scatter):
    level = y - min(130, y / 3)
    for x in across(d, 420, scatter):
        d.flat(f"M{x - 100:.0f} {level}q50 -76 96 -40q40 -20 100 40Z", "#6db8c4")
    d.flat(rect(0, level, d.width, y - level + 60), colors)
    for _ in range(int(d.width / 24)):
        d.line(f"M{scatter.uniform(0, d.width):.0f} {scatter.uniform(level + 8, y):.0f}"
               f"h{scatter.randrange(12, 44)}", "#ffffff", 2.5, 0.55)
    d.flat(rolling(d, y - 14, 14, 70, scatter), "#ffffff", 0.85)


def isles(d, y, colors, scatter):
    for x in across(d, 200, scatter):
        with d.at(x, y - scatter.uniform(0.2, 0.55) * y, scatter.uniform(0.5, 1)):
            d.flat("M-70 0L-44 40L-26 36L-4 86L24 42L40 46L70 0Z", colors)
            d.flat(rect(14, 0, 12, 130), ("#ffffff", "#ffffff00"))
            d.flat(ellipse(0, 0, 73, 14), "#a5e6a8")
            d.flat(fluff(-24, -22, 20, 16, 7), "#7fd0a0")
    for x in across(d, 110, scatter):
        cloud(d, x, y - scatter.uniform(0, 36), 1.2, opacity=1)


def skyline(d, y, colors, scatter):
    hills(d, y, (mix(*colors, 0.5), colors[1]), scatter)
    color = mix(*colors, 0.2)
    for x in across(d, 170, scatter):
        with d.at(x, y + 10, scatter.uniform(0.9, 1.6)):
            for left, height in ((-48, 110), (-12, 110), (24, scatter.randrange(40, 90))):
                d.flat(rect(left, -height, 17, height), color)
            d.flat("M-56 -108V-122L-20 -140L4 -128L0 -120L14 -108Z", color)


def cavern(d, y, colors, scatter):
    for haze, reach in ((0.7, 0.75), (0.35, 0.55), (0, 0.35)):
        color = mix(*colors, haze)
        for x in across(d, 84, scatter):
            drop, rise = (y * reach * scatter.uniform(0.35, 1) for _ in range(2))
            d.flat(f"M{x - 70:.0f} 0Q{x - 16:.0f} {drop / 2:.0f} {x:.0f} {drop:.0f}"
                   f"Q{x + 16:.0f} {drop / 2:.0f} {x + 70:.0f} 0Z", color)
            d.flat(f"M{x - 20:.0f} {y + 30}q40 -20 54 {-rise / 2 - 30:.0f}"
                   f"q14 {rise / 2 + 10:.0f} 54 {rise / 2 + 30:.0f}Z", color)


def sun(d, x, y):
    d.glow(x, y, 260, "#fff3c4", 0.85)
    d.flat(ellipse(x, y, 38), "#fffdf0", 0.9)


def moon(d, x, y):
    d.glow(x, y, 200, "#b9c6ff", 0.6)
    d.flat(ellipse(x, y, 48), "#fff8dc")
    d.flat(ellipse(x - 16, y - 10, 10) + ellipse(x + 16, y + 16, 7) + ellipse(x + 12, y - 22, 5), "#e8dcb4")

"""Menu entries, stats and elements."""

from art.motifs.gear import sword
from art.motifs.registry import motif
from art.svg import INK, ellipse, polar, polygon, rect, sparkle
from art.svg import star as star_path


@motif("cream")
def castle(d, c):
    d.rope("M0 -20V-41", "#fffaf0", 1)
    d.shape("M1 -42L19 -35L1 -28Z", "red", ink=2.5)
    d.shape("M-38 38V-26H-29V-17H-23V-26H-14V-6H-8V-18H8V-6H14V-26H23V-17H29V-26H38V38Z", c)
    d.shape("M-11 38V20A11 11 0 0 1 11 20V38Z", "indigo")
    for _ in d.both_sides():
        d.flat(rect(23, -4, 7, 14, 3), INK)


@motif("gold")
def paw(d, c):
    d.shape("M0 -2C14 -2 18 10 25 18C34 34 16 41 0 35C-16 41 -34 34 -25 18C-18 10 -14 -2 0 -2Z", c)
    for _ in d.both_sides():
        d.shape(ellipse(13, -24, 10, 14), c)
        d.shape(ellipse(33, -4, 9, 12), c)


@motif("gold")
def compass(d, c):
    d.shape(ellipse(0, 0, 39), c)
    d.shape(ellipse(0, 0, 29), "cream", ink=2.5)
    with d.at(turn=40):
        d.shape("M0 -26L9 0H-9Z", "red", ink=2.5)
        d.shape("M0 26L9 0H-9Z", "blue", ink=2.5)


@motif("red")
def tent(d, c):
    d.shape("M-31 0H31L35 38H-35Z", "cream")
    d.shape("M0 6L15 38H-15Z", "purple")
    d.shape("M0 -42L16 -36L0 -30Z", "gold", ink=2.5)
    d.shape("M0 -31Q16 -10 42 -2Q32 14 21 3Q10 14 0 3Q-10 14 -21 3Q-32 14 -42 -2Q-16 -10 0 -31Z", c)
    d.shine("M0 -26L12 2Q4 8 0 0Q-4 8 -12 2Z", 0.7)


@motif("wood")
def task(d, c):
    d.shape(rect(-32, -35, 64, 76, 8), c)
    d.shape(rect(-24, -27, 48, 60, 3), "cream", ink=2)
    d.shape(rect(-14, -42, 28, 16, 5), "silver", ink=3)
    for y in (-12, 4, 20):
        d.line(f"M-17 {y}l4 4l7 -8", "#2f9e52", 4)
        d.line(f"M1 {y}H17", "#9a7442", 4)


@motif("gold")
def trophy(d, c):
    for _ in d.both_sides():
        d.rope("M22 -27H36Q38 -2 14 0", "#ffd95e", 4)
    d.shape("M-25 -38H25C25 -6 18 6 6 10V22L16 28H-16L-6 22V10C-18 6 -25 -6 -25 -38Z", c)
    d.shape(rect(-23, 27, 46, 13, 4), "wood")
    d.shine(star_path(0, -16, 13, 6), 0.95)


@motif("cream")
def mail(d, c):
    d.shape(rect(-40, -28, 80, 57, 7), c)
    d.line("M-38 -25L0 6L38 -25")
    d.shape(ellipse(0, 6, 10), "red", ink=3)


@motif("red")
def calendar(d, c):
    d.shape(rect(-36, -32, 72, 70, 9), "cream")
    d.shape("M-36 -12V-23Q-36 -32 -27 -32H27Q36 -32 36 -23V-12Z", c)
    d.rope("M-18 -39V-27M18 -39V-27", "#ffffff", 3)
    d.line("M-16 12L-4 24L18 0", "#2f9e52", 8)


@motif("red")
def shop(d, c):
    d.shape(rect(-32, -6, 64, 44, 3), "cream")
    d.shape(rect(5, 12, 18, 26, 2), "wood", ink=3)
    d.shape(rect(-23, 12, 20, 15, 2), "blue", ink=3)
    for index in (0, 4, 1, 3, 2):
        top, bottom = -30 + 12 * index, -41 + 16.4 * index
        d.shape(f"M{top} -35h12L{bottom + 16.4} -6a8.2 9 0 0 1 -16.4 0Z", "cream" if index % 2 else c, ink=3)


@motif("blue")
def friends(d, c):
    for x, y, colors in ((16, -6, "pink"), (-13, 2, c)):
        d.shape(f"M{x - 26} {y + 36}C{x - 26} {y - 2} {x + 26} {y - 2} {x + 26} {y + 36}Z", colors)
        d.shape(ellipse(x, y - 12, 17), "cream")
        d.flat(ellipse(x - 6, y - 12, 2.5) + ellipse(x + 6, y - 12, 2.5), INK)


@motif("ice")
def chat(d, c):
    d.shape("M-20 -32H20Q41 -32 41 -6T20 20H-2L-24 39L-20 20Q-41 20 -41 -6T-20 -32Z", c)
    d.flat("".join(ellipse(x, -6, 5.5) for x in (-19, 0, 19)), "#3b3196")


@motif("silver")
def cog(d, c):
    teeth = ((30, -15), (41, -10), (41, 10), (30, 15))
    outline = polygon(polar(0, 0, radius, angle + turn) for angle in range(0, 360, 45) for radius, turn in teeth)
    d.shape(outline + ellipse(0, 0, 13), c)


@motif("blue")
def banner(d, c):
    d.shape("M-27 -32H27V40L0 24L-27 40Z", c)
    d.shape(rect(-37, -40, 74, 11, 5), "gold")
    d.shape(star_path(0, -3, 18, 9), "gold", ink=2.5)


@motif("silver")
def swords(d, c):
    for _ in d.both_sides():
        with d.at(scale=0.92):
            sword(d, c)


@motif("purple")
def tower(d, c):
    d.shape("M-17 -10H17L23 41H-23Z", "stone")
    d.shape(rect(-24, -16, 48, 13, 3), "stone")
    d.shape("M0 -45L27 -16H-27Z", c)
    d.shape("M-8 41V29A8 8 0 0 1 8 29V41Z", "dark", ink=2.5)
    d.shape(rect(-4, 3, 8, 12, 4), "yellow", ink=2.5)


@motif("red")
def boss(d, c):
    for _ in d.both_sides():
        d.shape("M14 -20Q32 -22 34 -43Q50 -14 27 -2Z", "cream")
    d.shape("M0 -27C40 -27 38 12 24 24L16 39H-16L-24 24C-38 12 -40 -27 0 -27Z", c)
    for _ in d.both_sides():
        d.shape("M5 4L24 -7Q24 12 5 4Z", "yellow", ink=2.5)
    d.shape("M-15 20H15L11 31L6 24L0 31L-6 24L-11 31Z", "#ffffff", ink=2.5)


@motif("cream")
def chart(d, c):
    d.shape("M-40 -26L-14 -35L14 -26L40 -35V27L14 36L-14 27L-40 36Z", c)
    d.flat("M-14 -33L14 -24V34L-14 25Z", INK, 0.12)
    d.line("M-29 20Q-18 -8 -2 6T18 -4", "#2f9e52", 4)
    d.line("M19 -20L31 -8M31 -20L19 -8", "#d42a48", 5)


@motif("stone")
def anvil(d, c):
    d.shape("M-43 -12H38V2Q16 4 14 18L28 28V38H-24V28L-10 18Q-12 6 -22 5Q-38 2 -43 -12Z", c)
    d.line("M-28 -6H30", "#ffffff", 3, 0.6)
    for x, y, radius in ((0, -29, 15), (24, -27, 9), (-21, -25, 8)):
        d.shape(sparkle(x, y, radius), "gold", ink=2)


@motif("gold")
def crown(d, c):
    d.shape("M-31 24L-39 -20L-17 -2L0 -32L17 -2L39 -20L31 24Z", c)
    d.shape(rect(-34, 20, 68, 14, 5), c)
    for x, y in ((-38, -22), (0, -33), (38, -22)):
        d.shape(ellipse(x, y, 6), "ice", ink=2.5)
    d.shape("M0 -5L8 6L0 16L-8 6Z", "red", ink=2.5)


@motif("green")
def island(d, c):
    d.shape("M-40 14H40L20 30L2 43L-18 30Z", "wood")
    d.shape(ellipse(0, 14, 41, 11), c)
    d.rope("M-2 12Q6 -6 2 -22", "#b97a3c", 5)
    for turn in (-75, -25, 25, 75):
        with d.at(2, -22, turn=turn):
            d.shape("M0 0Q-12 -16 0 -26Q12 -16 0 0Z", c, ink=2.5)


@motif("cream")
def dice(d, c):
    with d.at(turn=14):
        d.shape(rect(-32, -32, 64, 64, 14), c)
        d.flat("".join(ellipse(x, y, 6) for x in (-16, 16) for y in (-16, 16)), INK)
        d.flat(ellipse(0, 0, 7), "#d42a48")


@motif("gold")
def star(d, c):
    d.shape(star_path(0, 3, 43, 22), c)
    d.shine("M0 -28L8 -10L-8 -4L-27 -7L-9 -11Z", 0.55)


@motif("red")
def heart(d, c):
    d.shape("M0 -18C16 -50 58 -24 34 8Q22 24 0 38Q-22 24 -34 8C-58 -24 -16 -50 0 -18Z", c)
    d.shine(ellipse(-22, -15, 8, 6), 0.65)


@motif("red")
def target(d, c):
    for radius, colors in ((39, c), (27, "cream"), (14, c)):
        d.shape(ellipse(0, 0, radius), colors, ink=3)


@motif("orange")
def burst(d, c):
    d.shape(star_path(0, 0, 44, 22, 8), c)
    d.flat(star_path(0, 0, 24, 12, 8, 22), "#fff6c0")


@motif("teal")
def swirl(d, c):
    d.rope("M-36 -10H10A14 14 0 1 0 -3 -28M-28 8H24A13 13 0 1 1 13 26M-36 26H-10", c, 7)


@motif("orange")
def flame(d, c):
    d.shape("M2 -43C8 -22 33 -14 33 12C33 50 -33 50 -33 12Q-33 -4 -21 -16Q-19 -6 -13 -4C-16 -20 -8 -34 2 -43Z", c)
    d.flat("M1 -2C6 10 16 12 16 23C16 41 -16 41 -16 23C-16 12 -4 10 1 -2Z", "yellow")


@motif("blue")
def drop(d, c):
    d.shape("M0 -42C12 -18 31 -6 31 13C31 50 -31 50 -31 13C-31 -6 -12 -18 0 -42Z", c)
    d.line("M-18 10Q-19 24 -7 29", "#ffffff", 5, 0.7)


@motif("green")
def level_up(d, c):
    d.shape("M0 -41L36 -2H16V16H-16V-2H-36Z", c)
    d.shape(rect(-16, 24, 32, 13, 3), c)
    d.shine("M0 -32L-23 -7H-8Z", 0.5)

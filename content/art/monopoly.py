"""The dice board: its three kinds of page with the path through their cells, the cells' icons by kind, the
die's six faces, the two pieces and the board's buttons."""

import math

from art.icons import draw_motif, icon
from art.svg import INK, Drawing, darker, ellipse, lighter, rect
from art.tamers import BOY, GIRL, draw_tamer
from baker import picture
from creatures.paths import spine
from scenery.lands import Land
from scenery.props import place

WIDTH, HEIGHT = 640, 1280
# A page is as wide as the screen, and is read at the backdrops' density in two fifths of the time that the
# usual one would take, and shown without shrinking on most screens.
PAGE_DENSITY = 1.25
# The board shows a piece at a little over a quarter of its drawing's size, 96 units wide; this is twice that.
PIECE_DENSITY = 0.55

# The cells' places on a page, from the bottom left, as the board sets them.
FIRST = [(267.04, 150), (383.25, 276), (416.27, 402), (347, 526), (268.42, 648), (200.62, 769), (292.82, 880),
         (387.49, 995), (448.76, 1116.52), (382.96, 1232.72)]  # fmt: skip
MIDDLE = [(264.28, 69.99), (304.04, 198.47), (401.24, 328.96), (416.28, 458.45), (320.5, 586.94),
          (224.43, 712.42), (238.62, 840.91), (358.24, 969.4), (429, 1097.88), (412.15, 1226.37)]  # fmt: skip
LAST = [(278.31, 64), (298.05, 190.05), (398.26, 308.1), (415.27, 429.15), (347, 550.29), (264.43, 669.25),
        (203.62, 790.3), (297.32, 906.35), (401, 1017.4), (441.15, 1135.45)]  # fmt: skip


def crossing(below, above):
    """Where the path from the top cell of one page to the first of the next crosses their border."""
    (x1, y1), (x2, y2) = below, (above[0], above[1] + HEIGHT)
    return x1 + (HEIGHT - y1) / (y2 - y1) * (x2 - x1)


def page(cells, seed, enters, leaves):
    land = Land("meadow", (WIDTH, HEIGHT), 0, seed)
    d = land.d
    # One even ground, so that the pages join without a seam; soft patches give it some play.
    grass = land.biome.ground
    d.flat(rect(0, 0, WIDTH, HEIGHT), grass[1])
    for _ in range(14):
        x, y = land.spot()
        d.flat(land.patch(x, y, land.scatter.uniform(90, 160), land.scatter.uniform(40, 70)), grass[0], 0.35)
    land.litter()
    points = [(x, HEIGHT - y) for x, y in cells]
    if enters is not None:
        points.insert(0, (enters, HEIGHT + 30))
    if leaves is not None:
        points.append((leaves, -30))
    road = [sample[:2] for sample in spine([(*point, 0) for point in points], 12)]
    for index in range(70):
        x, y = land.spot()
        if all(math.dist((x, y - 20), other) > 96 for other in road):
            land.stand(x, y, land.scatter.uniform(0.6, 0.9))
    path = "M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in road)
    d.line(path, darker("#f0d9a4", 0.35), 64)
    d.line(path, "#f0d9a4", 52)
    d.line(path, lighter("#f0d9a4", 0.4), 8, 0.6)
    for x, y in points[1 if enters is not None else 0 : len(points) - (leaves is not None)]:
        d.flat(ellipse(x, y + 10, 50, 20), INK, 0.25)
        d.shape(ellipse(x, y + 4, 48, 24), ("#fff6d8", "#d8b878"))
    # Without the scene's vignette, so that the pages join without a seam.
    for y, x, name, scale in sorted(land.standing):
        place(d, name, x, y, scale, flip=x > WIDTH / 2)
    return d


def cell_icon(motif, colors, rim):
    d = Drawing(84, origin=(42, 42), ink=3)
    d.shape(ellipse(0, 4, 38, 36), (darker(rim, 0.1), darker(rim, 0.45)))
    d.shape(ellipse(0, 0, 36, 34), (lighter(rim, 0.45), rim))
    d.shine(ellipse(-10, -18, 16, 6), 0.5)
    with d.at(scale=0.56):
        draw_motif(d, motif, colors)
    return d


def die_face(face):
    d = Drawing(120, origin=(60, 60), ink=4)
    d.flat(rect(-50, -42, 104, 104, 22), INK, 0.25)
    d.shape(rect(-52, -52, 104, 104, 22), ("#ffffff", "#d9d2f2"))
    d.shine(rect(-40, -44, 80, 18, 9), 0.7)
    spots = {1: [(0, 0)], 2: [(-22, -22), (22, 22)], 3: [(-24, -24), (0, 0), (24, 24)],
             4: [(-22, -22), (22, -22), (-22, 22), (22, 22)],
             5: [(-24, -24), (24, -24), (0, 0), (-24, 24), (24, 24)],
             6: [(-22, -26), (22, -26), (-22, 0), (22, 0), (-22, 26), (22, 26)]}  # fmt: skip
    for x, y in spots[face]:
        d.flat(ellipse(x, y, 11 if face == 1 else 9), "#d9403a" if face == 1 else INK)
    return d


def piece(tamer, ring):
    """A player standing on a disc, as tall as the figures of the story."""
    d = Drawing(360, 520, origin=(180, 498), ink=4.5)
    d.flat(ellipse(0, 6, 120, 30), INK, 0.3)
    d.shape(ellipse(0, 0, 110, 26), (lighter(ring, 0.4), ring))
    with d.at(y=-4, scale=0.92):
        draw_tamer(d, tamer)
    return d


picture("image.MONO_PAGE.1", page(FIRST, 1, None, crossing(FIRST[-1], MIDDLE[0])), density=PAGE_DENSITY)
picture("image.MONO_PAGE.2", page(MIDDLE, 2, crossing(MIDDLE[-1], MIDDLE[0]), crossing(MIDDLE[-1], MIDDLE[0])),
        density=PAGE_DENSITY)
picture("image.MONO_PAGE.3", page(LAST, 3, crossing(MIDDLE[-1], LAST[0]), None), density=PAGE_DENSITY)

# By kind: a lucky die, goods, a free roll, a little and a lot of money, a further move, the shop.
KINDS = [("dice", "gold", "#ffb638"), ("chest", None, "#5aa8ff"), ("star", "yellow", "#4cd08a"),
         ("coins", None, "#7f6cf0"), ("diamonds", None, "#ff6fa8"), ("swirl", "teal", "#36c0d8"),
         ("shop", None, "#ff8a3c")]  # fmt: skip
for kind, (motif, colors, rim) in enumerate(KINDS, 1):
    picture(f"image.monopoly.{kind}", cell_icon(motif, colors, rim))

for face in range(1, 7):
    picture(f"image.dice.{face}", die_face(face))

picture("image.ROLE_BG.1", piece(BOY, "#5aa8ff"), density=PIECE_DENSITY)
picture("image.ROLE_BG.2", piece(GIRL, "#ff7fae"), density=PIECE_DENSITY)

icon("icon.MONO_RANK", "trophy", "gold", 64)
icon("icon.MONO_TOUR", "banner", "red", 64)
icon("icon.MONO_RULES", "scroll", "blue", 64)
icon("icon.MONO_LUCKY", "dice", "gold", 64, shining=True)
icon("icon.MONO_SHOP", "shop", "purple", 64)

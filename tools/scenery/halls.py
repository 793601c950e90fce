"""Indoor scenes: a wall between pillars, a tiled floor, and furniture."""

import random
from dataclasses import dataclass

from art.svg import INK, Drawing, darker, lighter, mix, polygon, rect
from scenery.lands import SCREEN, magic_circle, motes
from scenery.props import arch, place


@dataclass(frozen=True)
class Hall:
    """The props of a pair stand on both sides."""

    wall: str
    floor: str
    light: str
    centre: str  # against the middle of the wall
    side_pair: str  # against the wall
    high_pair: str  # hung above them
    floor_pairs: str  # from the back forwards
    carpet: str = ""


# fmt: off
HALLS = {
    "hall": Hall("#4a3c9c", "#6a5cb8", "#ffe6a8", "window:blue", "banner", "window", "brazier flowerpot",
                 "#c8344c"),
    "forge": Hall("#54384c", "#6a4c54", "#ff9a48", "furnace", "barrel", "banner:orange",
                  "anvil crystal:orange"),
    "library": Hall("#4c3460", "#8a5a48", "#ffdc98", "window:gold", "bookcase", "banner:teal", "orb books",
                    "#2a7a84"),
    "shrine": Hall("#2c3484", "#4c58ac", "#8cf0ff", "portal", "obelisk", "banner:blue",
                   "brazier:blue crystal:blue"),
    "market": Hall("#7a4458", "#b07c54", "#ffd890", "stall", "stall:blue", "lantern", "crate barrel",
                   "#d0503c"),
    "vault": Hall("#3c3460", "#5c5080", "#ffdc68", "strong_door", "hoard", "banner:purple", "chest hoard",
                  "#8a34a0"),
    "laboratory": Hall("#22486c", "#3c6c8c", "#7cffe0", "tank", "tank:purple", "window:teal",
                       "orb:green flask"),
    "tower": Hall("#34285c", "#504480", "#dca0ff", "portal:purple", "column:stone", "window:indigo",
                  "brazier:purple obelisk:purple"),
    "greenhouse": Hall("#4ca49c", "#8cac6c", "#faffc0", "tree:pink", "palm", "window", "flowerpot bush",
                       "#e6d4a4"),
}
# fmt: on


def wall(d, hall, foot, zoom):
    d.flat(rect(0, 0, d.width, foot), (darker(hall.wall, 0.6), hall.wall, lighter(hall.wall, 0.08)))
    for row, y in enumerate(range(foot, 0, -44)):
        joints = "".join(f"M{x} {y}v-44" for x in range(row % 2 * 44, int(d.width), 88))
        d.line(f"M0 {y}H{d.width}{joints}", INK, 2, 0.14)
    middle = d.width / 2
    d.shape(arch(middle, foot, 300 * zoom, 450 * zoom), (lighter(hall.wall, 0.25), hall.wall),
            line=darker(hall.wall, 0.6))
    d.flat(arch(middle, foot, 264 * zoom, 432 * zoom), (darker(hall.wall, 0.55), darker(hall.wall, 0.2)))
    d.glow(middle, foot - 170 * zoom, 300 * zoom, hall.light, 0.4)
    d.shape(rect(-5, foot - 22, d.width + 10, 22), darker(hall.wall, 0.3), line=darker(hall.wall, 0.6))


def pillar(d, hall, x, foot, zoom):
    stone = d.gradient((hall.wall, lighter(hall.wall, 0.35), darker(hall.wall, 0.35)), across=True)
    edge = darker(hall.wall, 0.7)
    with d.at(x, foot + 12, zoom):
        d.shape(rect(-18, -foot / zoom - 20, 36, foot / zoom + 20), stone, line=edge)
        for y in (-26, -330):
            d.shape(rect(-25, y, 50, 28, 5), stone, line=edge)
            d.shape(rect(-22, y - 7, 44, 8, 3), "gold", line=edge, ink=2)


def floor(d, hall, foot):
    depth, middle = d.height - foot, d.width / 2
    d.flat(rect(0, foot, d.width, depth), (lighter(hall.floor, 0.1), hall.floor, darker(hall.floor, 0.6)))

    def corner(column, row):
        share = (row / 10) ** 1.7
        return middle + column * 64 * (1 + 2.4 * share), foot + depth * share

    columns = int(d.width / 128) + 1
    for row in range(10):
        for column in range(row % 2 - columns, columns, 2):
            tile = [corner(column + u, row + v) for u, v in ((0, 0), (1, 0), (1, 1), (0, 1))]
            d.flat(polygon(tile), INK, 0.13)
    if hall.carpet:
        runner = polygon([corner(-1.2, 0), corner(1.2, 0), corner(1.2, 10.1), corner(-1.2, 10.1)])
        d.flat(runner, (hall.carpet, darker(hall.carpet, 0.5)))
        for side in (-1.08, 1.08):
            d.line(polygon([corner(side, 0.3), corner(side, 10)]), "#ffd95e", 3, 0.7)
    else:
        magic_circle(d, middle, foot + depth * 0.24, min(230, depth), min(66, depth / 6), hall.light)
    d.glow(middle, foot + depth * 0.16, 320, hall.light, 0.35, ry=depth * 0.2)


def interior(hall, size=SCREEN, *, horizon=0.46, props=()):
    """`hall` is a name or a Hall. The wall ends at `horizon`; `props` are more (name, x, y, scale)."""
    hall = HALLS.get(hall, hall)
    d = Drawing(*size)
    foot, middle = round(d.height * horizon), d.width / 2
    zoom, depth = min(1, foot / 440), d.height - foot
    wall(d, hall, foot, zoom)
    floor(d, hall, foot)
    hung = ("window", "banner")
    place(d, hall.centre, middle, foot + (-70 if hall.centre.startswith(hung) else 10) * zoom, 1.9 * zoom)
    for side in (-1, 1):
        pillar(d, hall, middle + side * 166 * zoom, foot, zoom)
        x = middle + side * d.width * 0.395
        place(d, hall.high_pair, x, foot - 240 * zoom, 1.3 * zoom)
        place(d, hall.side_pair, x, foot + (-60 if hall.side_pair.startswith(hung) else 20) * zoom,
              1.4 * zoom, side > 0)
        for index, name in enumerate(hall.floor_pairs.split()):
            x = middle + side * d.width * (0.38 + 0.05 * index)
            place(d, name, x, foot + depth * (0.2 + 0.36 * index), (1.35 + 0.5 * index) * zoom, side > 0)
    for name, x, y, scale in props:
        place(d, name, x, y, scale)
    beam = polygon([(middle - 60, 0), (middle + 60, 0), (middle + 230, foot + depth * 0.3),
                    (middle - 230, foot + depth * 0.3)])
    d.flat(beam, (hall.light + "30", hall.light + "18", hall.light + "00"))
    motes(d, mix(hall.light, "#ffffff", 0.3), random.Random(hall.wall))
    d.flat(rect(0, 0, d.width, d.height), (INK + "70", *[INK + "00"] * 3, INK + "70"))
    return d

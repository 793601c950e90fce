"""The cards that the science core collects, and what each of their slots gives."""

from itertools import accumulate

from world.roster import KINDS, SUCCESSORS

ATTACK, HIT_POINTS = 102, 105
GEAR_CHEST, DIAMONDS = 221023009, 221051002
# By quality: how many kinds are listed, a slot's attack or hit points, the box's chests and diamonds.
TIERS = {
    1: (3, 42, 330, 1, 20),
    2: (3, 72, 570, 1, 50),
    3: (3, 112, 882, 2, 80),
    4: (6, 180, 1420, 2, 120),
    5: (15, 320, 2560, 3, 200),
    6: (15, 900, 7200, 4, 400),
    7: (6, 2400, 19200, 5, 800),
}
FOUR_SLOTS_FROM = 5


def row_of(kind):
    _, attack, hit_points, chests, diamonds = TIERS[kind.quality]
    stat, value = (ATTACK, attack) if kind.serial % 2 else (HIT_POINTS, hit_points)
    stages = range(4 if kind.quality >= FOUR_SLOTS_FROM else 1)
    gains = [value * (stage + 1) for stage in stages]
    return {
        "id": kind.item_id, "cons": list(stages), "group": [max(kind.quality - 3, 1), kind.quality],
        "property": [[[stat, total]] for total in accumulate(gains)],
        "property_before": [[[stat, gain]] for gain in gains],
        "award": [[GEAR_CHEST, chests], [DIAMONDS, diamonds]],
    }


def rows():
    for quality, (count, *_) in TIERS.items():
        kinds = [kind for kind in KINDS if kind.quality == quality and kind.item_id not in SUCCESSORS.values()]
        yield from map(row_of, kinds[:count])

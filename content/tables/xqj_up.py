"""The levels of the two inheriting lines. Each step gives, and costs, a little more than the last."""

DEVICE = 101
ATTACK, LIFE = 102, 105
TOP_LEVEL = 200
BADGES = 3
LIFE_PER_ATTACK = 8
# Attack and price at the levels that were tuned by hand.
TUNED = {0: (0, 349), 1: (27, 701), 2: (82, 1052), 10: (1520, 3857), 18: (4726, 6663)}


def row_of(attribute, level):
    attack, price = TUNED.get(level) or (round(13.82 * level * (level + 1)), round(349 + 350.8 * level))
    row = {"id": (DEVICE * 1000 + attribute) * 1000 + level, "power": 3 * attack,
           f"att_{attribute}": attack * (LIFE_PER_ATTACK if attribute == LIFE else 1)}
    return row | ({"cost_type": [[BADGES, price]]} if level < TOP_LEVEL else {})


def rows():
    return [row_of(attribute, level) for attribute in (ATTACK, LIFE) for level in range(TOP_LEVEL + 1)]

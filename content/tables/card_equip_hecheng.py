"""The gold that composing costs, and what may go in, by quality."""

from world.equipment import equipment_of
from world.roster import cards_of

RECIPES = [
    (1000, equipment_of, [30, 153, 1533, 7668, 38343, 191717]),
    (3000, cards_of, [100, 500, 5000, 25000, 125000, 625000]),
]


def rows():
    return [
        {"id": base + quality, "money_jb": cost, "items": [[item, 10] for item in items_of(quality)]}
        for base, items_of, costs in RECIPES
        for quality, cost in enumerate(costs, 1)
    ]

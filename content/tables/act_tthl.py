"""The daily gift's days. Days 3 and 7 are the rich ones."""

from world.items import GOLD

CARD_CHEST, EQUIPMENT_CHEST = 221023003, 221023010
DAY_BAGS = {1: 221023167, 2: 221023168, 7: 221023170}


def rows():
    return [
        {"id": day, "gifts": [[GOLD, 40000 + 40000 * day], [CARD_CHEST, 2 if day == 7 else 1],
                              [EQUIPMENT_CHEST, 2 if day == 1 else 3], [DAY_BAGS.get(day, 221023169), 1]]}
        for day in range(1, 8)
    ]

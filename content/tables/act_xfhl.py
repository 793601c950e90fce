"""The daily spend gifts: a tier for each threshold of diamonds spent in a day, from 2000 up by 3000."""

from world.items import GOLD

CARD_CHEST, EQUIPMENT_CHEST = 221023003, 221023010
TIERS = 14


def rows():
    first = {"id": 1, "quota": 2000, "gifts": [[CARD_CHEST, 2], [EQUIPMENT_CHEST, 1], [GOLD, 112000]]}
    return [first] + [
        {"id": tier, "quota": 2000 + 3000 * (tier - 1), "gifts": [[CARD_CHEST, 2], [EQUIPMENT_CHEST, 3], [GOLD, 294000]]}
        for tier in range(2, TIERS + 1)
    ]

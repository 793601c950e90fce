"""The double-eleven event's recharge tiers: a recharge total in tenths of a yuan, and up to three gifts."""

from world.items import GOLD

CARD_CHEST, EQUIPMENT_CHEST = 221023003, 221023010
TIERS = [
    (1001, 60, 80000, 1, 2),
    (1002, 300, 161000, 1, 2),
    (1003, 500, 226000, 1, 3),
    (1004, 1000, 292000, 2, 3),
    (1005, 2000, 584000, 4, 6),
    (1006, 5000, 1750000, 12, 18),
    (1007, 10000, 2920000, 20, 30),
]


def rows():
    return [
        {"id": tier, "quota": quota, "count": 1,
         "gifts": [[GOLD, gold], [CARD_CHEST, cards], [EQUIPMENT_CHEST, equipment]]}
        for tier, quota, gold, cards, equipment in TIERS
    ]

"""The two update gifts, each unlocked by a recharge."""

from world.items import DIAMONDS, GOLD


def rows():
    return [
        {"id": 1, "quota": 60, "gifts": [[DIAMONDS, 60], [GOLD, 100000], [221015059, 1]]},
        {"id": 2, "quota": 300, "gifts": [[DIAMONDS, 100], [GOLD, 200000], [221023004, 1]]},
    ]

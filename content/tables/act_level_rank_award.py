"""The final places of the level ranking (401 to 406) and of the power ranking (501 to 506)."""

from world.items import DIAMONDS

LEVEL_PRIZES = [(221023011, 2), (221023011, 1), (221023010, 2), (221023010, 1), (221023010, 1), (221023010, 1)]
POWER_PRIZES = [(221023004, 2), (221023004, 1), (221023003, 2), (221023003, 1), (221023003, 1), (221023003, 1)]
DIAMONDS_BY_PLACE = [1000, 1000, 1000, 1000, 900, 800]


def rows():
    return [
        {"id": base + place, "awardList": [[DIAMONDS, DIAMONDS_BY_PLACE[place - 1]], list(prizes[place - 1])]}
        for base, prizes in ((400, LEVEL_PRIZES), (500, POWER_PRIZES))
        for place in range(1, 7)
    ]

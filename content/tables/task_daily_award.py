"""What a daily task pays, by task id * 1000 + the player's level."""

from world.items import BADGES, DIAMONDS, GOLD

EXP_STONE = 221061001
TOP_LEVEL = 120
LEVELS_PER_STEP = 20

# By task number: the awards, and the experience as a share of the first task's.
PAY = {
    1: ([[GOLD, 15750]], 1),
    2: ([[GOLD, 5000], [EXP_STONE, 2]], 0.2),
    3: ([[GOLD, 6000]], 0.2),
    4: ([[GOLD, 5000]], 0.2),
    5: ([[GOLD, 6000], [BADGES, 20]], 0.2),
    6: ([[GOLD, 9000], [DIAMONDS, 10]], 0.5),
    7: ([[DIAMONDS, 20]], 0.3),
    8: ([[GOLD, 12000], [BADGES, 40]], 0.6),
    9: ([[DIAMONDS, 20]], 0.3),
    10: ([[BADGES, 80]], 0.6),
    11: ([[DIAMONDS, 30]], 0.2),
    12: ([[GOLD, 10000], [BADGES, 50]], 0.5),
    13: ([[GOLD, 10000], [DIAMONDS, 15]], 0.5),
}


def rows():
    table = {}
    for number, (awards, share) in PAY.items():
        for level in range(1, TOP_LEVEL + 1):
            key = (310000 + number) * 1000 + level
            experience = 3000 + 3420 * ((level - 1) // LEVELS_PER_STEP)
            table[key] = {"id": key, "awards": awards, "exp": round(experience * share)}
    return table

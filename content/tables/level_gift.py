"""The level gift: a bundle at level 16, 20, every 5 up to 150 and every 10 up to 200."""

from world.items import BADGES, DIAMONDS, GOLD

LEVELS = [16, 20, *range(25, 151, 5), *range(160, 201, 10)]
TELLING = {
    1: [[221023006, 1], [DIAMONDS, 50], [221015002, 1]],
    2: [[231004001, 1], [GOLD, 20000], [221015003, 1]],
    4: [[221015001, 2], [BADGES, 1000], [221011003, 1]],
    10: [[221023007, 4], [221033001, 40], [221011008, 1]],
    33: [[221023005, 1], [221033001, 120], [221011004, 1]],
}
# By the row's place, for the rows that the table does not spell out.
CHESTS = [221023006, 221023007, 221023009, 221023003, 221023010, 221023004, 221023011]


def bundle(id, level):
    if id in TELLING:
        return TELLING[id]
    chest = CHESTS[min(level // 30, len(CHESTS) - 1)]
    return [[chest, 1 + id // 12], [DIAMONDS if id % 2 else GOLD, 20 * level if id % 2 else 1000 * level],
            [221033001, 10 + 4 * (id // 3)]]


def rows():
    return [{"id": id, "level": level, "count": 1, "gifts": bundle(id, level)} for id, level in enumerate(LEVELS, 1)]

"""What the guild competition pays its first ten guilds."""

from world.items import DIAMONDS

CARD_CHEST, MYTH_CARD_CHEST, EQUIPMENT_CHEST = 221023003, 221023004, 221023011
EXTRAS = {1: [[MYTH_CARD_CHEST, 1], [EQUIPMENT_CHEST, 2]], 2: [[CARD_CHEST, 1], [EQUIPMENT_CHEST, 2]],
          3: [[CARD_CHEST, 1]]}


def rows():
    return [{"id": rank, "gifts": [[DIAMONDS, min(1000, 1400 - 100 * rank)]] + EXTRAS.get(rank, [])}
            for rank in range(1, 11)]

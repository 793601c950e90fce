"""Fusion evolution: from quality 5 on, a card may devour its own kind and one other."""

from world.roster import KINDS, cards_of

# Keys pass 32 bits, so the id column holds the largest number that does not.
CLAMPED_ID = 2**31 - 1
# By quality: the base keys of the stat rows for the card's own kind and for the other.
SUFFIXES = {5: [6000, 7000], 6: [10000, 11000], 7: [12000, 13000]}
FEEDS_PER_STAGE = 10
FIRST_TALENTS = [413001, 413005]


def row_of(kind, stage):
    others = [card for card in cards_of(kind.quality) if card != kind.item_id]
    return {
        "id": CLAMPED_ID,
        "cost_card_ids": [kind.item_id, others[kind.serial % len(others)]],
        "max_level": [FEEDS_PER_STAGE * stage] * 2,
        "talent": [[[FEEDS_PER_STAGE * (i + 1), first + i] for i in range(stage)] for first in FIRST_TALENTS],
        "att_suffix": SUFFIXES[kind.quality],
    }


def rows():
    return {
        kind.item_id * 10 + stage: row_of(kind, stage)
        for kind in KINDS
        if kind.quality in SUFFIXES
        for stage in range(1, 4 if kind.quality == 5 else 5)
    }

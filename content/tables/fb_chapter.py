"""The campaign's chapters, in each of the three difficulties."""

from world.campaign import CHAPTERS, ELITE, NIGHTMARE, NORMAL
from world.items import DIAMONDS, GOLD

DRAW_TICKET, RARE_CARD_CHEST, RARE_GEAR_CHEST, LEGENDARY_GEAR_CHEST = 221015001, 221023003, 221023010, 221023011
WORTH = {NORMAL: 1, ELITE: 2, NIGHTMARE: 3}


def star_chest(chapter, difficulty):
    prize = {
        NORMAL: RARE_CARD_CHEST if chapter.number % 5 == 0 else DRAW_TICKET,
        ELITE: RARE_GEAR_CHEST,
        NIGHTMARE: LEGENDARY_GEAR_CHEST,
    }[difficulty]
    worth = WORTH[difficulty]
    return [[DIAMONDS, 100 * worth], [GOLD, 10000 * chapter.number * worth], [prize, 1]]


def rows():
    return [
        {
            "id": chapter.id(difficulty),
            "title": f"第{chapter.number}章",
            "name": chapter.name,
            "mapid": f"ground_{chapter.region.biome}",
            "mapid2": f"land_{chapter.region.biome}",
            "award": star_chest(chapter, difficulty),
            "levels": chapter.stage_ids(difficulty),
        }
        for difficulty in WORTH
        for chapter in CHAPTERS
    ]

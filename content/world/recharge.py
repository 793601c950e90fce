"""The recharge reward tiers, which the main hub's and the limited editions share."""

from world.items import GOLD

CARD_CHEST, EQUIPMENT_CHEST = 221023003, 221023010
SINGLE_GIFT, GRAND_SINGLE_GIFT, LIMITED_GIFT = 221023141, 221023146, 221023147

CUMULATIVE_QUOTAS = [300, 500, 1000, 2000, 5000, 10000, *range(15000, 50001, 5000)]
# Gold, card chests and equipment chests of the tiers below 1000 yuan; the richest pays from there on.
CUMULATIVE_LOWER = [(161000, 1, 2), (300000, 2, 4), (600000, 4, 6), (1000000, 6, 10), (1800000, 10, 15)]
CUMULATIVE_RICHEST = (2920000, 20, 30)

SINGLE_QUOTAS = [300, 500, 1000, 2000, 5000, 10000]
SINGLE_CHESTS = [(1, 2), (2, 4), (4, 6), (8, 12), (20, 30), (40, 60)]
# The last single tier can be claimed this often.
REPEATED = 4


def cumulative_gifts(place):
    gold, cards, equipment = CUMULATIVE_LOWER[place] if place < len(CUMULATIVE_LOWER) else CUMULATIVE_RICHEST
    return [[GOLD, gold], [CARD_CHEST, cards], [EQUIPMENT_CHEST, equipment]]


def single_gifts(place):
    cards, equipment = SINGLE_CHESTS[place]
    bonus = [GRAND_SINGLE_GIFT, 1] if place == len(SINGLE_QUOTAS) - 1 else [SINGLE_GIFT, 1 + place]
    return [[CARD_CHEST, cards], [EQUIPMENT_CHEST, equipment], bonus]


def cumulative_rows(first_id):
    return [{"id": first_id + place, "quota": quota, "count": 1, "gifts": cumulative_gifts(place)}
            for place, quota in enumerate(CUMULATIVE_QUOTAS)]


def single_rows(first_id):
    last = len(SINGLE_QUOTAS) - 1
    return [{"id": first_id + place, "quota": quota, "count": REPEATED if place == last else 1, "min": quota,
             "max": quota, "gifts": single_gifts(place)} for place, quota in enumerate(SINGLE_QUOTAS)]


def limited_single_rows():
    """A 6-yuan tier, then those of the main hub."""
    first = {"id": 2001, "quota": 60, "count": 1, "min": 60, "max": 60,
             "gifts": [[CARD_CHEST, 1], [EQUIPMENT_CHEST, 2], [LIMITED_GIFT, 1]]}
    return [first, *single_rows(2002)]


def limited_cumulative_rows():
    first = {"id": 1001, "quota": 60, "count": 1, "gifts": [[CARD_CHEST, 1], [EQUIPMENT_CHEST, 1], [LIMITED_GIFT, 1]]}
    return [first, *cumulative_rows(1002)]

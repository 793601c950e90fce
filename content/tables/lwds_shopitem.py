"""The tournament shop: the same eight goods in each of its five tabs, cheaper the better the final place."""

PAID_IN_BADGES = 3
# sort: item, the old price, and the price in the tabs of the champion, the runner-up, the last four, the
# last eight and the other entrants, each the tab's share of the old price (world.contest_shop).
GOODS = {
    1: (221023004, 42600, [21300, 25560, 29820, 34080, 38340]),
    2: (221023003, 8400, [4200, 5040, 5880, 6720, 7560]),
    3: (221023002, 1700, [850, 1020, 1190, 1360, 1530]),
    4: (221023011, 10000, [5000, 6000, 7000, 8000, 9000]),
    5: (221023010, 2000, [1000, 1200, 1400, 1600, 1800]),
    6: (221023009, 400, [200, 240, 280, 320, 360]),
    7: (221015054, 6000, [3000, 3600, 4200, 4800, 5400]),
    8: (221015064, 6000, [3000, 3600, 4200, 4800, 5400]),
}
SHOPS = 5


def rows():
    return [
        {"id": (shop - 1) * len(GOODS) + sort, "shopid": shop, "sort": sort, "itemid": item, "num": 1,
         "type": PAID_IN_BADGES, "oldprice": old, "buyprice": prices[shop - 1]}
        for shop in range(1, SHOPS + 1)
        for sort, (item, old, prices) in GOODS.items()
    ]

"""The guild shop's goods: page 1 sells props, page 2 card fragments in six tiers."""

PAGE_1 = {
    1: (221015056, 5, 1, 1000), 2: (221015051, 10, 1, 1000), 3: (221023006, 10, 1, 400),
    4: (221023002, 10, 1, 1650), 5: (221015057, 2, 2, 2000), 7: (221015052, 3, 2, 2000),
    8: (221015007, 3, 2, 200), 9: (221015058, 2, 3, 4000), 10: (221015053, 3, 3, 4000),
    11: (221015066, 2, 3, 1120), 12: (221015067, 2, 3, 2120), 13: (221015059, 2, 4, 6000),
    14: (221015054, 3, 4, 6000), 15: (221015068, 2, 4, 3680), 16: (221015069, 2, 4, 2800),
    17: (221023007, 10, 5, 1220), 18: (221015064, 3, 5, 4000), 19: (221015070, 2, 6, 5300),
    20: (221015071, 2, 6, 9200), 45: (221051007, 5, 3, 400),
}
# Guild level, purchase limit and contribution of each tier.
TIERS = [(2, 6, 1000), (2, 4, 900), (3, 2, 850), (5, 2, 800), (7, 2, 750), (9, 2, 700)]
FIRST_IDS = {221077001: 21, 221077002: 27, 221077003: 33, 221077004: 39, 221077005: 46, 221077006: 52}


def good(id_, page, item, limit, level, price):
    return {"id": id_, "page": page, "item_id": item, "amount": 1, "buy_count": limit, "guild_level": level,
            "money_gx": price}


def rows():
    goods = [good(id_, 1, *columns) for id_, columns in PAGE_1.items()]
    goods += [good(first + i, 2, item, limit, level, price)
              for item, first in FIRST_IDS.items() for i, (level, limit, price) in enumerate(TIERS)]
    return sorted(goods, key=lambda row: row["id"])

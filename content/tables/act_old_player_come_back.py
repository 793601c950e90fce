"""The returning player's seven days of rewards."""

from world.items import DIAMONDS


def rows():
    days = [[[221023004, 1], [DIAMONDS, 200 + 50 * day], [221023011, 1]] for day in range(1, 7)]
    days.append([[221023005, 1], [DIAMONDS, 600], [221023012, 1]])
    return [{"id": day, "day": day, "itemList": items} for day, items in enumerate(days, 1)]

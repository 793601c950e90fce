"""The dice board's mysterious shop: five chests, each at half of what it is worth."""

from world.prices import WORTH

# The chest and the score that a purchase earns.
GOODS = [(221023003, 2), (221023011, 3), (221023004, 10), (221023012, 13), (221023005, 52)]


def rows():
    return [{"id": 1001 + i, "itemId": item, "amount": 1, "count": 1, "price": round(WORTH[item]) // 2,
             "original_price": round(WORTH[item]), "score": score, "gailv": 10000, "bd": 1, "fdb": 0}
            for i, (item, score) in enumerate(GOODS)]

"""The goods that each VIP level may buy once, for one diamond."""

DIAMOND_PRICE = {"amount": 1, "money_type": 2, "money_price": 1}

# By VIP level: the items, with their former prices.
GOODS = {
    1: {221023034: 2, 221023035: 100},
    2: {221011003: 61, 221023002: 150, 221023009: 150, 221015101: 10},
    3: {221011009: 40, 221023007: 100, 221015001: 250, 221023126: 90},
    4: {221063001: 16, 221023002: 300, 221023010: 430, 221023007: 200, 221015001: 270},
    5: {221064001: 46, 221023010: 400, 221023003: 1280, 221033002: 510, 221023183: 550},
    6: {221065001: 90, 221023010: 520, 221023004: 2560, 221033003: 970, 221023011: 1010},
    7: {221023126: 180, 221023003: 1280},
    **{level: {221023011: 200 * level, 221023004: 400 * level} for level in range(8, 18)},
}


def rows():
    goods = [(level, item, price) for level, items in GOODS.items() for item, price in items.items()]
    return [
        {"id": number, "vip": level, "mid": item, "old_price": price, **DIAMOND_PRICE}
        for number, (level, item, price) in enumerate(goods, 1)
    ]

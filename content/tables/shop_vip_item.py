"""The goods that each VIP level may buy once, for one diamond, beside what they are worth."""

from world.prices import WORTH

DIAMOND_PRICE = {"amount": 1, "money_type": 2, "money_price": 1}

# By VIP level, the items.
GOODS = {
    1: [221023034, 221023035],
    2: [221011003, 221023002, 221023009, 221015101],
    3: [221011009, 221023007, 221015001, 221023126],
    4: [221063001, 221023002, 221015021, 221015012, 221015001],
    5: [221064001, 221011021, 221023003, 221015022, 221023183],
    6: [221065001, 221015023, 221023004, 221015033, 221023011],
    7: [221015011, 221023003],
    **{level: [221023011, 221023004] for level in range(8, 18)},
}


def rows():
    goods = [(level, item) for level, items in GOODS.items() for item in items]
    return [
        {"id": number, "vip": level, "mid": item, "old_price": WORTH[item], **DIAMOND_PRICE}
        for number, (level, item) in enumerate(goods, 1)
    ]

"""What the point shop may put on its shelves."""

ACTIVITY_COINS = 6
PRICES = {
    221011002: 10, 221011003: 20, 221011004: 40, 221011005: 15, 221011008: 10, 221011009: 20,
    221061001: 5, 221062001: 10, 221063001: 25, 221064001: 50, 221015001: 60, 221015101: 10,
}


def rows():
    return {
        number: {"id": number, "mid": item, "amount": 1, "money_type": ACTIVITY_COINS, "money_price": price,
                 "gailv": 600 // price}
        for number, (item, price) in enumerate(PRICES.items(), 1)
    }

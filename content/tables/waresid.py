"""Each channel's ids for the recharge tiers. A column's number is the price in tenths of a yuan."""

ANDROID_PRICES = (60, 300, 500, 1000, 2000, 5000, 10000)
IOS_PRICES = (60, 300, 980, 1980, 3280, 6480)


def row(channel, prices, products):
    return {"id": channel, "channel_id": channel} | {f"price{p}": w for p, w in zip(prices, products, strict=True)}


def rows():
    yield row(517, ANDROID_PRICES, (101943, *range(102401, 102407)))
    yield row(520, ANDROID_PRICES, range(12498, 12505))
    for channel in (522, 534, 551, 554, 555):
        yield row(channel, ANDROID_PRICES, range(1, 8))
    yield row(801, IOS_PRICES, (f"com.veltrano.lwxq.ios.{tier}" for tier in range(1, 7)))

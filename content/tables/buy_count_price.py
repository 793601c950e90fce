"""The diamonds that the day's n-th purchase of each kind costs."""

from world.curves import through

LAST_PURCHASE = 106
PRICES = {
    "buy_tl": {1: 30, 10: 80},
    "buy_tx": {1: 10, 10: 50},
    "buy_jjc": {1: 50, 10: 100},
    "buy_pata_rest": {1: 0, 2: 100, 10: 500},
    "buy_guild_fb_count": {1: 20, 10: 60},
    "buy_zhaocai": {1: 2, 10: 8, 40: 14},
    "buy_dsj": {1: 50, 10: 300},
    "buy_cross": {1: 50, 10: 140, 99: 140, 100: 0},
    "buy_dayfb": {1: 75, 10: 150},
}
TOWER_CHESTS = [{1: 6, 10: 16}, {1: 13, 10: 33}, {1: 25, 10: 55}, {1: 30, 10: 70}, {1: 50, 10: 110}]


def rows():
    return [
        {
            "id": n,
            **{column: through(points, n) for column, points in PRICES.items()},
            "pata_box": [through(points, n) for points in TOWER_CHESTS],
        }
        for n in range(1, LAST_PURCHASE + 1)
    ]

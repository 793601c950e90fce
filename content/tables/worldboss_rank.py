"""What the first ten of the world boss's damage ranking earn."""

GOLD, DIAMONDS, BADGES = 221051001, 221051002, 221051003
MONEY = [[DIAMONDS, 300], [DIAMONDS, 100], [GOLD, 200000],
         *([GOLD, gold] for gold in range(150000, 89999, -10000))]
BADGE_COUNTS = (4000, 2500, 2200, 2000, 1800, 1600, 1500, 1400, 1300, 1200)


def rows():
    places = zip("一二三四五六七八九十", MONEY, BADGE_COUNTS, strict=True)
    for rank, (numeral, money, badges) in enumerate(places, 1):
        yield {"id": rank, "rank": rank, "dec": f"伤害第{numeral}", "awards": [money, [BADGES, badges]]}

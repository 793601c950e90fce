"""The arena's rewards by rank band, how far apart the rivals of a low rank stand, and its robot rivals.
Server data: the client reads nothing of it."""

from world.roster import cards_of

BADGE_BANDS = [(1, 1, 800), (2, 2, 700), (3, 3, 600), (4, 10, 500), (11, 50, 400), (51, 100, 300),
               (101, 500, 200), (501, 1000, 150), (1001, 5000, 100)]
GOLD = 221051001
LINEUP = 6


def rows():
    bands = [
        {"id": n, "type": 2, "rank_begin": first, "rank_end": last, "money_hz": badges,
         "items": [[GOLD, badges * 100, 0, 0, 0]]}
        for n, (first, last, badges) in enumerate(BADGE_BANDS, start=1)
    ]
    interval = {"id": len(bands) + 1, "type": 4, "rank_begin": 500, "rank_end": 1000, "duishou_interval": 20}
    robots = {"id": len(bands) + 2, "type": 5, "rank_begin": 0, "rank_end": 100,
              "robot_army": [[card, 2] for card in (cards_of(5) + cards_of(4))[:LINEUP]],
              "robot_formula": ["6500-(rank-1)*57", "55000-(rank-1)*477"]}
    return bands + [interval, robots]

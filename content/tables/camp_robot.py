"""The stand-ins that the camp battle's server fields when too few players have joined, by streak length.
Server data: the client reads nothing of it."""

from world.roster import cards_of

LINEUP = 6
STAGE = 2


def rows():
    pool = cards_of(4) + cards_of(5)
    return [
        {"id": n, "attri": [n * 100, n * 1000], "info": [n],
         "lineup": [[pool[(n // 10 + i) % len(pool)], STAGE] for i in range(LINEUP)]}
        for n in range(10, 91, 10)
    ]

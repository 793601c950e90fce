"""The diamonds that the first ten places of the guild dungeon's ranking earn."""

DIAMONDS = [500, 300, 200, 150, 140, 130, 120, 110, 100, 90]


def rows():
    for rank, diamonds in enumerate(DIAMONDS, 1):
        yield {"id": rank, "money_zs": diamonds, "rank_begin": rank - 1, "rank_end": rank}

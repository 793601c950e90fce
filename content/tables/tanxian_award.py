"""What a hit of the adventure gives at each player level. Only the server reads it."""


def rows():
    for level in range(1, 101):
        yield {"id": level, "exp": 1 + level // 12, "money_jb": 60 + 8 * level, "rate": 20,
               "bj_rate": [60, 30, 10]}

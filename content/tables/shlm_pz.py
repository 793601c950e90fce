"""The prize pools of the draw machine: pool 1 is the machine's own token, pools 2 to 5 runes, four or sixteen
kinds of the pool's grade."""

TOKEN = 400000000
RUNE_WEIGHT = 1000


def runes(grade, kinds):
    return [[400000000 + kind * 10000 + grade * 1000 + 1, 1, RUNE_WEIGHT] for kind in range(1, kinds + 1)]


def rows():
    pools = {1: [[TOKEN, 1, 10000]], 2: runes(2, 4), 3: runes(3, 4), 4: runes(4, 16), 5: runes(5, 16)}
    return [{"id": pool, "awards_conf": awards} for pool, awards in pools.items()]

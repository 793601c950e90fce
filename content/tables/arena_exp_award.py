"""The experience of an arena battle by the player's level: a loss pays four fifths of a win.
Server data: the client reads nothing of it."""

TOP_LEVEL = 220


def rows():
    return [{"id": n, "exp": 100 + 20 * (n - 1), "failure_exp": (100 + 20 * (n - 1)) * 4 // 5}
            for n in range(1, TOP_LEVEL + 1)]

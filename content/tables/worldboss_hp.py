"""The world boss's hit points, in percent, on each of a server's first days. The client never reads it."""


def rows():
    return [{"id": day, "day": day, "ratio": 100} for day in range(1, 9)]

"""The goods of the events' points shop."""


def rows():
    table = {n: {"id": n, "itemId": 400201000 + n, "price": [21, 25, 37, 39 + n]} for n in range(1, 8)}
    table[8] = {"id": 8, "itemId": 400201008, "price": [50], "isNoLimit": 1}
    return table

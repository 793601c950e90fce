"""The player level at which each seat of the lineup opens."""


def rows():
    return [{"id": seat, "lock_lv": level} for seat, level in enumerate((1, 1, 1, 10, 20, 30, 1), 1)]

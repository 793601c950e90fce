"""The experience of a stage's level. Only a server reads it."""


def rows():
    return [{"id": level, "exp": 10 * level} for level in range(1, 80)]

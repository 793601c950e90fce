"""Which conditions each slot of each gene family asks for."""


def conditions(family, slot):
    own = 2900 + 100 * family
    if slot == 1:
        return {1: [1001, 2001], 2: [4001]}.get(family, [4001, 3999 + family])
    return [own + 1] if slot == 2 else [own + 2 * slot - 4, own + 2 * slot - 3]


def rows():
    return [
        {"id": family * 10_000_000 + slot * 100, "task_id": conditions(family, slot)}
        for family in range(1, 7)
        for slot in range(1, 9)
    ]

"""What a breakthrough out of each stage consumes."""

STONE, CRYSTAL, CORE = 221033001, 221033002, 221033003
COSTS = {
    5000: ({STONE: 64}, {STONE: 97, CRYSTAL: 146}, {STONE: 129, CORE: 73}),
    6000: ({STONE: 713}, {STONE: 1070, CRYSTAL: 1607}, {STONE: 1427, CORE: 1168}),
    7000: ({STONE: 5612}, {STONE: 8419, CRYSTAL: 13286}, {STONE: 11225, CORE: 7665}),
    8000: ({STONE: 6692}, {STONE: 10038, CRYSTAL: 17794}, {STONE: 13383, CORE: 11634}),
}


def rows():
    for base, stages in COSTS.items():
        for stage, items in enumerate(stages):
            yield {"id": base + stage, "items": list(items.items()), "money_jb": 0}
        yield {"id": base + len(stages)}

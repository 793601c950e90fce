"""The five levels of each daily dungeon: its guards and its rewards."""

ALWAYS = 10000
STONES = (221033001, 221033002, 221033003)
REWARDS = {
    6001: [[(221051001, gold)] for gold in range(75000, 275001, 50000)],
    6002: [[(221051002, diamonds)] for diamonds in range(100, 301, 50)],
    6003: [
        [(221011000 + item, 1) for item in items]
        for items in ((3,), (3, 8), (3, 8, 5), (2, 8, 5), (2, 10, 5))
    ],
    6004: [
        list(zip(STONES, counts)) for counts in ((20,), (20, 10), (20, 10, 10), (30, 10, 10), (30, 20, 10))
    ],
}
# The boss, and the wild creature that it keeps around it.
GUARDS = {
    6001: (633501004, 632401101),
    6002: (633500204, 632400801),
    6003: (633501204, 632400601),
    6004: (633500504, 632400401),
}


def rows():
    for dungeon, levels in REWARDS.items():
        boss, minion = GUARDS[dungeon]
        for level, rewards in enumerate(levels, 1):
            flank = minion if level >= 3 else 0
            army = [minion, minion if level >= 2 else 0, minion, flank, boss, flank]
            awards = [[*reward, ALWAYS] for reward in rewards]
            yield {"id": dungeon * 100 + level, "army": army, "awards": awards}

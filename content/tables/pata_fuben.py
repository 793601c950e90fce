"""The tower: its opponents, star awards, boxes and ranking rewards."""

from baker import rows
from world.roster import KINDS

FLOORS = 100
DIFFICULTIES = {
    1: ("一", 0, 650_000), 2: ("二", 650_000, 3_000_000), 3: ("三", 3_000_000, 8_500_000),
    4: ("四", 8_500_000, 21_500_000), 5: ("五", 21_500_000, 2_000_000_000),
}
STRONGEST = 60_000_000
# By choice: its name, its share of the hard opponent's power, and its courage.
CHOICES = {1: ("容易", 0.6, 10), 2: ("普通", 0.8, 15), 3: ("困难", 1, 20)}
MATERIALS = (221033001, 221033002, 221033003)
DIAMONDS = 221051002
AWARD_AMOUNTS = {2: (2, 1, 1), 3: (4, 2, 1), 4: (5, 3, 2), 5: (6, 4, 3)}
RANK_DIAMONDS = (150, 120, 100, 90, 80, 70, 60, 50, 40, 30)
THRESHOLDS = range(15, 301, 15)
# Places on the grid, in the order in which a growing army fills them.
PLACES = (1, 0, 2, 4, 3, 5)


def hard_power(difficulty, floor):
    """A climb ends at about the top of the band of power that its difficulty is meant for."""
    _, begin, end = DIFFICULTIES[difficulty]
    step = max(518.2, begin / 150)
    steepness = (min(end, STRONGEST) - step * FLOORS) / (FLOORS - 2) ** 2
    return step * floor + steepness * max(floor - 2, 0) ** 2


def opponent(difficulty, floor, choice):
    name, share, courage = CHOICES[choice]
    quality = min(7, 1 + choice + (difficulty - 1) // 2 + floor // 30)
    kinds = [kind for kind in KINDS if kind.quality == quality]
    team = [kinds[(floor + i) % len(kinds)] for i in range(min(6, difficulty + floor // 10))]
    models = [kind.model_id(min(len(kind.names), 1 + (floor + 10 * difficulty) // 35)) for kind in team]
    army = dict(zip(PLACES, models))
    return {
        "id": 400_000 + difficulty * 10_000 + floor * 10 + choice, "name": f"第{floor}关{name}",
        "start": choice, "guts": courage, "lose_guts": 30,
        "power": int(hard_power(difficulty, floor) * share + 0.45),
        "icon": models[0], "army": [army.get(place, 0) for place in range(6)],
        "awards": [*([item, 1, chance] for item, chance in zip(MATERIALS, (2000, 1000, 500))),
                   [DIAMONDS, 1, 10000]],
    }


def star_award(difficulty, stars):
    amounts = AWARD_AMOUNTS.get(difficulty) or (1,) * (1 + (stars >= 120) + (stars >= 240))
    return [stars, *(number for pair in zip(MATERIALS, amounts) for number in pair)]


def box(difficulty, stars):
    items = [[item, difficulty * times, 4, 0, weight // times]
             for item, weight in zip(MATERIALS, (4000, 3000, 1000)) for times in (1, 2)]
    return {"id": difficulty * 10_000 + stars, "buy_max": 99, "items": items}


for difficulty, (word, begin, end) in DIFFICULTIES.items():
    rows("pata_fuben", [opponent(difficulty, floor, choice)
                        for floor in range(1, FLOORS + 1) for choice in CHOICES])
    rows("pata_config", [{"id": difficulty, "name": f"{word}星难度", "power_begin": begin, "power_end": end,
                          "start": difficulty, "type": 1,
                          "start_awards": [star_award(difficulty, stars) for stars in THRESHOLDS]}])
    rows("pata_box", [box(difficulty, stars) for stars in THRESHOLDS])
    rows("pata_award", [{"id": (difficulty - 1) * 10 + rank, "start_level": difficulty,
                         "rank_begin": rank - 1, "rank_end": rank,
                         "rank_awards": [[DIAMONDS, diamonds * difficulty]]}
                        for rank, diamonds in enumerate(RANK_DIAMONDS, 1)])

"""The year celebration's limited shop: six goods a stage, with a stock for the whole server."""

FIFTH = {1: (200, 221023339), 2: (200, 221023340), 3: (450, 221023328), 4: (200, 221023339)}


def stage_goods(stage):
    price, item = FIFTH[stage]
    return [(250, 500, 10, 221023352), (5000, 200, 2, 221023005), (1000, 200, 2, 221023012),
            (300, 200, 2, 221023331), (price, 200, 2, item), (500, 200, 2, 221023353)]


def rows():
    return [{"id": stage * 1000 + n, "gold": gold, "count": count, "person_count": person, "awardList": [[item, 1]]}
            for stage in range(1, 5)
            for n, (gold, count, person, item) in enumerate(stage_goods(stage), 1)]

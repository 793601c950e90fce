"""The awakening rewards: raising a gene of the dawn dragon to a level. Ids are 6000, tier, level."""

CARD = "曦光龙"
GENES = ["力量基因", "狂怒基因", "生命基因", "坚壁基因", "锐眼基因", "迅影基因", "致命基因", "始源基因"]
TASKS = [(1, 1, 221023004, 1), (1, 3, 221023011, 5), (2, 1, 221023004, 2), (3, 1, 221023011, 10),
         (4, 1, 221023004, 3), (5, 1, 221023011, 15), (6, 1, 221023004, 4), (7, 1, 221023011, 20),
         (8, 1, 221023005, 1), (8, 5, 221023005, 1)]


def rows():
    return [{"id": 60_000_000 + tier * 100 + level, "title": f"{CARD}的{GENES[tier - 1]}达到{level}级",
             "awardList": [[item, amount]]}
            for tier, level, item, amount in TASKS]

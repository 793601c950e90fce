"""The VIP levels: what each takes, and what it allows."""

from world.items import DIAMONDS, GOLD

THRESHOLDS = (0, 60, 300, 1000, 2000, 5000, 10000, 20000, 40000, 75000, 120000, 180000, 260000, 360000, 500000,
              700000, 1000000)

# By property id: the limit at level 1 and at level 10. It goes on rising evenly.
LIMITS = {
    40412: (15, 24), 40422: (120, 210), 40321: (10, 100), 40322: (80, 800), 40323: (400, 400), 40324: (5, 50),
    40329: (0, 5), 40328: (5, 50), 40336: (1800, 1800), 40335: (60, 60), 40337: (1800, 1800), 40432: (15, 36),
    40502: (30, 30), 40338: (1, 4), 40341: (1, 11), 40452: (3, 3), 40442: (5, 10), 40351: (5, 14), 40352: (10, 10),
    40353: (999, 999), 40354: (0, 3), 40355: (0, 3), 40356: (0, 3), 40357: (0, 3), 40358: (15, 24),
    40361: (1800, 1800), 40359: (5, 50), 40362: (1, 6), 40401: (100, 140), 40454: (3, 3),
}
STAMINA_CAP, WAREHOUSE_SIZE, WAREHOUSE_LEVEL = 40412, 40401, 8
LADDER_FIGHTS, LADDER_PURCHASES = 40358, 40359

CAPS = {40412: "体力上限提升至{}点", 40422: "探险次数上限提升至{}次", 40432: "竞技场挑战上限提升至{}次"}
PURCHASES = {40321: "每日可购买{}点体力", 40322: "每日可购买{}次探险", 40324: "每日可购买{}次竞技场挑战",
             40354: "每种寻宝每日可购买{}次"}


def numbered(lines):
    return [f"{number}. {line}" for number, line in enumerate(lines, 1)]


def level_row(level):
    limits = {key: low + (high - low) * (level - 1) // 9 for key, (low, high) in LIMITS.items()}
    categories = {
        1: [text.format(limits[key]) for key, text in PURCHASES.items() if limits[key]],
        2: [f"可在贵宾商店以1钻石购买VIP{level}礼包"],
        3: [f"开放仓库，容量{limits[WAREHOUSE_SIZE]}格"] if level >= WAREHOUSE_LEVEL else [],
    }
    reward = [[GOLD, 100000 * level if level < 10 else 1600000 * level]]
    if level >= 10:
        reward = [[DIAMONDS, 300 * level], *reward, [221023004, 2], [221023011, 4]]
    return {
        "id": level,
        "vip": level,
        "exp": THRESHOLDS[level - 1],
        "allexp": THRESHOLDS[level - 1] - THRESHOLDS[max(level - 2, 0)],
        "dec": numbered(text.format(limits[key]) for key, text in CAPS.items()),
        "dec_2": [[category, line] for category, lines in categories.items() for line in numbered(lines)],
        "reward": reward,
        "vip_affect": list(limits.items()),
    }


def rows():
    # Level 0 fights on the ladder as level 1 does, and may buy as many fights.
    ladder = [[key, LIMITS[key][0]] for key in (LADDER_FIGHTS, LADDER_PURCHASES)]
    plain = {"id": 0, "vip": 0, "allexp": 0, "dec": [], "dec_2": [], "reward": [[]],
             "vip_affect": [[STAMINA_CAP, 15], *ladder]}
    return [plain, *map(level_row, range(1, len(THRESHOLDS) + 1))]

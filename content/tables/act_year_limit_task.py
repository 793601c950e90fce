"""The year celebration's limited tasks: two kinds of target in each stage."""

MEDAL = 221023351
KINDS = {
    101: "在普通战役中获胜{}次", 102: "挑战公会副本{}次", 103: "在竞技场挑战{}次", 104: "在试炼塔累计获得{}颗星",
    105: "在精英战役中获胜{}次", 106: "参与阵营战{}次", 107: "参与世界首领挑战{}次", 108: "在大地图出征{}次",
}
STAGES = {
    1: [(103, [25, 50, 75, 100]), (108, [10, 20, 30])],
    2: [(104, [180, 360, 540, 720]), (106, [50, 100, 150])],
    3: [(105, [25, 50, 75, 100]), (102, [4, 8, 12])],
    4: [(101, [50, 100, 150, 200]), (107, [2, 4, 6])],
}


def stage_rows(stage):
    tasks = [(kind, count, count == counts[-1]) for kind, counts in STAGES[stage] for count in counts]
    return [{"id": stage * 1000 + n, "type": kind, "count": count, "title": KINDS[kind].format(count),
             "awardList": [[MEDAL, 2 if last else 1]]}
            for n, (kind, count, last) in enumerate(tasks, 1)]


def rows():
    return [row for stage in STAGES for row in stage_rows(stage)]

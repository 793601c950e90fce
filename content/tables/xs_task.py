"""The newbie tasks of a new server's first seven days. A task's id is its kind times 100 plus its number."""

from world.items import DIAMONDS, GOLD

RECHARGE, LEVEL = 101, 102
COUNTED, DONE_OR_NOT = 1, 3
GUIDES, CAMPAIGN, RECHARGES = 1, 2, 3

TO_SHOP = ["SHOP", 4]
TO_CAMPAIGN = ["COPY", 1]
TO_LINEUP = ["FORMATION", 0]

# kind: tab, ctype, the text with {} for the target, the targets, the jump.
KINDS = {
    RECHARGE: (RECHARGES, COUNTED, "累计充值{}元", [60, 300, 680, 1280, 1980, 2480, 3000], TO_SHOP),
    LEVEL: (GUIDES, DONE_OR_NOT, "角色等级达到{}级", [30, 38, 40, 42, 45, 48, 50, 55], TO_CAMPAIGN),
    103: (CAMPAIGN, COUNTED, "战役中获胜{}次", [5, 10, 20, 30, 45, 60, 80, 100], TO_CAMPAIGN),
    104: (GUIDES, COUNTED, "召唤灵纹兽{}次", [1, 5, 10, 20, 30, 50], ["LUCKYDRAW", 0]),
    106: (CAMPAIGN, COUNTED, "完成探险{}次", [1, 3, 5, 8, 12], ["ADVENTUREVIEW", 0]),
    107: (GUIDES, COUNTED, "强化装备{}次", [5, 15], TO_LINEUP),
    108: (CAMPAIGN, COUNTED, "挑战无尽深渊{}次", [1, 3, 5, 8, 10], ["FUNBENVIEW", 0, [["CLIMB_TOWER", 2]]]),
    109: (GUIDES, COUNTED, "升级灵纹兽{}次", [10, 30], TO_LINEUP),
    110: (CAMPAIGN, COUNTED, "进化灵纹兽{}次", [1, 3], TO_LINEUP),
    111: (GUIDES, DONE_OR_NOT, "战力达到{}", [20000, 30000, 40000, 50000, 60000], TO_LINEUP),
    112: (CAMPAIGN, COUNTED, "挑战世界首领{}次", [1, 3], ["FUNBENVIEW", 0, [["BOSS_MAIN", 8]]]),
    113: (RECHARGES, COUNTED, "累计消耗钻石{}", [500, 1500], ["SHOP", 1]),
}
CHESTS = [221023006, 221023007, 221023009, 221023003, 221023010, 221023004, 221023011, 221023005]


def awards(kind, n):
    if kind == RECHARGE:
        return [[GOLD, 80000 if n == 1 else 584000 if n == 7 else 80000 * n], [DIAMONDS, 50 * n], [CHESTS[n], 1]]
    if kind == LEVEL:
        return [[CHESTS[min(n, 7)], 1], [221033001, 10 * n]]
    return [[GOLD, 10000 * n + 500 * (kind - 100)], [CHESTS[min(n - 1, 7)], 1]]


def rows():
    table = []
    for kind, (tab, ctype, text, targets, url) in KINDS.items():
        for n, target in enumerate(targets, 1):
            shown = target // 10 if kind == RECHARGE else target
            table.append({"id": kind * 100 + n, "type": kind, "stype": tab, "ctype": ctype, "cons": target,
                          "desc": text.format(shown), "awards": awards(kind, n), "url": url})
    return table

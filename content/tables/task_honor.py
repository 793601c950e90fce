"""The achievements: chains of rising targets."""

from world.items import BADGES, DIAMONDS, GOLD


def chain(first_id, kind, text, icon, targets, prize, amounts, is_sum=1, color=None):
    for step, (target, amount) in enumerate(zip(targets, amounts, strict=True)):
        row = {
            "id": first_id + step,
            "type": kind,
            "total_count": target,
            "is_sum": is_sum,
            "des": text.format(target),
            "src": icon,
            "color": color or min(2 + step, 7),
            "lvl": 1,
            "award": [prize, amount],
        }
        if step > 0:
            row["pre_id"] = row["id"] - 1
        if step + 1 < len(targets):
            row["next_id"] = row["id"] + 1
        yield row


def rows():
    chains = [
        # The banners of type 125 wait until the level-up screen has closed.
        chain(410101, 125, "等级达到{}级", 310002, [10, 20, 30, 40, 60, 80], DIAMONDS,
              [20, 40, 60, 100, 200, 300], is_sum=0),
        chain(410201, 103, "获得{}金币", GOLD, [200000, 1000000, 5000000, 20000000], DIAMONDS, [10, 30, 80, 200]),
        chain(410301, 102, "获得{}钻石", DIAMONDS,
              [500, 1000, 3000, 5000, 7000, 10000, 20000, 30000, 50000, 100000], DIAMONDS,
              [10, 10, 40, 40, 40, 60, 200, 200, 400, 1000], color=1),
        chain(420101, 201, "赢得{}场战役", 310001, [10, 50, 200, 500, 2000], DIAMONDS, [10, 30, 60, 120, 300]),
        chain(420201, 202, "升级灵纹兽{}次", 310002, [5, 20, 80, 300], GOLD, [10000, 30000, 80000, 200000]),
        chain(420301, 203, "进化灵纹兽{}次", 310003, [3, 15, 60, 200], DIAMONDS, [10, 30, 80, 200]),
        chain(420401, 204, "强化装备{}次", 112027002, [10, 50, 200, 800], GOLD, [10000, 30000, 80000, 200000]),
        chain(420801, 208, "挑战无尽深渊{}次", 310008, [10, 100, 500], BADGES, [100, 400, 1200]),
        chain(420901, 209, "召唤{}次", 221015001, [10, 50, 200, 600], DIAMONDS, [20, 60, 150, 400]),
    ]
    return {row["id"]: row for members in chains for row in members}

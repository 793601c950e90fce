"""The tiers of the cross-server ladder: what each takes to climb, and what it pays. Tier 0 is the unranked player
before his placement games; from tier 26 the points have no threshold."""

GROUPS = ("青铜", "白银", "黄金", "铂金", "钻石", "王者")
STEPS = ("V", "IV", "III", "II", "I")
TOP = len(GROUPS) * len(STEPS)
OPEN_ENDED = 26
# No score reaches it, so that the top tiers never start a series.
UNREACHABLE = 99999999
PLACEMENT_GAMES = 5
# The second list of tiers as the first tier of bronze and the last of silver have it.
WIN_DW = {1: [1, 1, 1, 2, 3, 4], 10: [6, 7, 7, 8, 9, 10]}
ARMY_NAMES = ["定级试炼者", "10", "1000000"]
ARMYS = [[int(f"5215{army:02d}1{seat:02d}") for seat in range(1, 7)] for army in range(1, 6)]


def name(tier):
    group, step = divmod(tier - 1, len(STEPS))
    return GROUPS[group] + STEPS[step]


def tier_row(tier):
    group = (tier - 1) // len(STEPS)
    games = 3 if group == 0 else 5
    wins = games // 2 + 1
    after = [tier if won < wins else min(tier + 1, TOP) for won in range(games + 1)]
    after += [after[-1]] * (6 - len(after))
    win_coins = 532 + (tier - 1) * 744 // 9
    return {
        "id": tier, "name": name(tier),
        "dw_max": UNREACHABLE if tier >= OPEN_ENDED else (50, 50, 80, 80, 100)[group],
        "jjs_count": games, "jjs_win": wins, "jjs_loser_ds": 40,
        "win_ds": 10 + 5 * min(group, 2), "loser_ds": 5 + 5 * min(group, 2),
        "dw_win_shval": win_coins, "dw_loser_shval": win_coins * 7 // 10,
        "award_zs": 15 + (tier - 1) * 55 // 9,
        "lxwin_awards": [0, 0, 0, 0, 5] if group < 2 else [0, 0, 2, 4, 8],
        "jjs_dw": after, "win_dw": WIN_DW.get(tier, [max(1, min(TOP, tier - 4 + step)) for step in range(6)]),
        "army_names": ARMY_NAMES, "armys": ARMYS,
    }


def rows():
    unranked = {
        "id": 0, "name": "未定级", "dw_max": 0, "jjs_count": PLACEMENT_GAMES, "jjs_win": 0, "jjs_loser_ds": 0,
        "win_ds": 10, "loser_ds": 5, "dw_win_shval": 400, "dw_loser_shval": 280, "award_zs": 0,
        "lxwin_awards": [0, 0, 0, 0, 0], "jjs_dw": list(range(6, 12)), "win_dw": list(range(6, 12)),
        "army_names": ARMY_NAMES, "armys": ARMYS,
    }
    return [unranked, *map(tier_row, range(1, TOP + 1))]

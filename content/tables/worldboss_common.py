"""The world boss's settings. Most are the server's."""

GOLD, DIAMONDS, BADGES = 221051001, 221051002, 221051003
DRAGON, TITAN = 541199999, 541199998

SETTINGS = {
    "max_gold": 500,
    "normal_inspire_value": 1,
    "special_inspire_value": 5,
    "normal_inspire_items": [[GOLD, 80000]],
    "special_inspire_items": [[GOLD, 100000], [BADGES, 8000]],
    "limit_role_level": 30,
    "auto_battle_vip_level": 2,
    "battle_time_gap": 30,
    "max_inspire_count": 1,
    "bossIds": [[DRAGON, DRAGON, DRAGON, DRAGON, 0, DRAGON], [0, TITAN, 0, TITAN, 0, TITAN]],
    "startTimes": ["12=30", "18=30"],
    "endTimes": ["13=30", "19=30"],
    "show_ranking_count": 10,
    "normal_inspire_cost": 20,
    "special_inspire_cost": 300,
    "limit_rank": 50,
    "recent_battle_count": 10,
    "final_hit_awards": [[DIAMONDS, 200], [GOLD, 100000]],
    "join_awards": [[GOLD, 700000], [BADGES, 4000]],
    "min_gold": 100,
    "cal_gold_formula": "totalHurt/(totalHurt+100000)*500",
    "min_boss_hp": 3500000,
    "cal_metal_formula": "totalHurt/(totalHurt+100000)*5",
    "min_metal": 1,
    "max_metal": 5,
    "metal_item_id": BADGES,
    "range_arena_rank_power_average": 200,
    "cal_hp_formula": "averagePower / 2 /1.3 * 16 * 4000 * ratio * 2 * 0.01 * 0.85",
    "cal_atk_formula": "averagePower / 2 / 1.5 * 2 / 6 * 1.8",
}


def rows():
    return [{"id": number, "name": name, "value": value}
            for number, (name, value) in enumerate(SETTINGS.items(), 1)]

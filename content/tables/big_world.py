"""The big world map: its tile map, cell kinds, resource points, settings, vehicles, bosses, event templates,
quota awards and the weights that the server refreshes the map by."""

import random

from baker import data, rows
from world.items import BADGES, DIAMONDS, GOLD

WIDTH = HEIGHT = 200
FLYING_STONE, FRAGMENTS = 221051008, 221051010
# The cell kinds: tile codes 1 to 20.
GRASS, OBSTACLE, BIRTH, BOSS, STAND = 1, 2, 3, 19, 20
WEIGHTS_HIGH = [[5, 4375], [6, 4375], [7, 2500], [8, 1875], [9, 1250]]
TREASURES = {6: ("徽章", BADGES, 4), 5: ("金币", GOLD, 9), 4: ("钻石", DIAMONDS, 14)}
POINT_ART = {4: "bg_world_6", 5: "bg_world_6", 6: "bg_world_7", 7: "bg_world_8", 8: "bg_world_8",
             9: "bg_world_9", 10: "bg_world_9", 11: "bg_world_10", 12: "bg_world_11", 13: "bg_world_11",
             14: "bg_world_12", 15: "bg_world_12", 16: "bg_world_13", 17: "bg_world_14", 18: "bg_world_14"}
BOSS_NAMES = ["熔岩巨兽", "冰霜魔龙", "雷霆战狼", "深渊魔蛛", "荒原暴熊", "毒沼巨蟒", "钢铁魔像", "烈焰凤凰",
              "暗影狮鹫", "风暴海妖", "远古树精", "骸骨君王", "沙暴蝎王", "星辉麒麟", "混沌魔君"]


def kind_rows():
    kinds = [
        {"id": GRASS, "desc": "草地", "res_type": 1, "src": "bg_world_1"},
        {"id": OBSTACLE, "desc": "障碍", "res_type": 2, "src": "bg_world_15"},
        {"id": BIRTH, "desc": "出生点", "res_type": 3, "src": "bg_world_16"},
    ]
    for res_type, (word, item_id, first) in TREASURES.items():
        for step in range(5):
            levels = list(range(5, 10)) if step == 4 else [step + 1]
            weights = WEIGHTS_HIGH if step == 4 else [[step + 1, 10000]]
            name = f"{levels[0]}级以上{word}" if step == 4 else f"{step + 1}级{word}"
            kinds.append({"id": first + step, "desc": name, "res_type": res_type, "src": POINT_ART[first + step],
                          "collect_sign": 1, "refresh_num": 100, "res_id": item_id, "res_name": name,
                          "lev_range": levels, "weight": weights})
    kinds.append({"id": BOSS, "desc": "野外BOSS", "res_type": 7, "src": "bg_world_15", "collect_sign": 0,
                  "refresh_num": 5, "boss_model": list(range(1, 16))})
    kinds.append({"id": STAND, "desc": "BOSS周边"})
    return kinds


# resource id: power, collect_sum, collect_speed, sjy_percent, sjy_speed, min_num, max_num
RESOURCES = {
    10401: (400000, 1000, 463, 26607, 175, 120, 268), 10502: (1000000, 1600, 741, 28381, 262, 90, 200),
    10603: (4000000, 2400, 1111, 34831, 319, 60, 44), 10704: (10000000, 3200, 1481, 42571, 348, 38, 34),
    10805: (12000000, 4000, 1852, 49121, 378, 1, 24), 10806: (16000000, 4800, 2222, 54735, 406, 1, 14),
    10807: (20000000, 5600, 2593, 59600, 436, 1, 8), 10808: (20000000, 6400, 2963, 63857, 465, 1, 6),
    10809: (20000000, 7200, 3333, 67613, 493, 1, 4),
    10901: (400000, 100000, 46296, 3703704, 125, 120, 268), 11002: (1000000, 125000, 57870, 3094672, 187, 90, 200),
    11103: (4000000, 185000, 85648, 3756498, 228, 60, 44), 11204: (10000000, 245000, 113426, 4555258, 250, 38, 34),
    11305: (12000000, 305000, 141204, 5229767, 271, 1, 24), 11306: (16000000, 365000, 168981, 5826948, 290, 1, 14),
    11307: (20000000, 425000, 196759, 6326664, 311, 1, 8), 11308: (20000000, 485000, 224537, 6763164, 332, 1, 6),
    11309: (20000000, 545000, 252315, 7168035, 353, 1, 4),
    11401: (400000, 50, 23, 924, 249, 120, 134), 11502: (1000000, 80, 39, 1046, 373, 90, 100),
    11603: (4000000, 120, 56, 1228, 457, 60, 22), 11704: (10000000, 160, 78, 1569, 498, 38, 17),
    11805: (12000000, 200, 95, 1763, 539, 1, 12), 11806: (16000000, 240, 112, 1931, 581, 1, 7),
    11807: (20000000, 280, 134, 2158, 621, 1, 4), 11808: (20000000, 320, 150, 2262, 664, 1, 3),
    11809: (20000000, 360, 167, 2372, 705, 1, 2),
}
RESOURCE_WORDS = {range(4, 9): "徽章", range(9, 14): "金币", range(14, 19): "钻石"}


def resource_rows():
    result = []
    for resource_id, (power, total, speed, percent, sjy_speed, least, most) in RESOURCES.items():
        kind, level = resource_id // 100 % 100, resource_id % 100
        word = next(word for kinds, word in RESOURCE_WORDS.items() if kind in kinds)
        result.append({"id": resource_id, "name": f"LV{level} {word}", "power": power, "collect_sum": total,
                       "collect_speed": speed, "sjy_percent": percent, "sjy_speed": sjy_speed, "min_num": least,
                       "max_num": most, "cold_cd": 3600,
                       "attrs": [resource_id * 10 + place for place in range(1, 7)]})
    return result


SETTINGS = [
    (1, "refresh_model_ids", [4, 5, 6, 7, 8, 9, 10, 11, 12], "服务器刷新的资源种类"),
    (2, "open_lev", 48, "开放等级"),
    (3, "map_version", 2, "地图版本"),
    (4, "spy_cost", [[7, 1], [2, 30]], "侦查消耗：雷达或钻石"),
    (5, "refresh_birth_id", BIRTH, "出生点"),
    (6, "center", [100, 100], "地图中心"),
    (7, "fly_time", 3600, "飞行次数恢复时间"),
    (8, "fly_max", 4, "飞行次数上限"),
    (9, "transfer_cost", [[8, 1], [2, 1000]], "迁移消耗：飞行石或钻石"),
    (10, "plan_buy_cost", [50, 100, 150, 200, 250, 300], "购买飞行次数的价格"),
    (11, "rob_coef", 20, "掠夺资源比例"),
    (12, "first_gift", [[7, 0], [8, 1]], "首次进入赠送"),
    (13, "hurt_coef", [100, 80, 66, 50], "同时进行的任务的战力比例"),
    (14, "birth_bc", [[FLYING_STONE, 1]], "重置地图的补偿"),
    (15, "boss_max_lev", 10, "BOSS最高等级"),
    (16, "refresh_boss_time", [68400], "BOSS刷新时间"),
    (17, "boss_up_time", 18000, "BOSS升级时限"),
    (18, "rob_sjy_coef", 20, "掠夺数据源比例"),
    (19, "sled_active_cost", 200, "激活雪橇的时空碎片"),
]

PLANES = ["时光机", "星际飞艇", "银翼战机", "天穹号"]
PLANE_LEVELS = 40
SLED_LEVELS = 10


def plane_row(level):
    prcent = 100 + 5 * level
    art = level // 10 + 1
    cost = [] if level == PLANE_LEVELS - 1 else (
        [[2, 1000 * art]] if level % 10 == 9 else [[1, 300000 + 100000 * level]])
    return {"id": 101000 + level, "name": f"{PLANES[art - 1]}LV{level % 10 + 1}", "effect": 404864, "src": art,
            "speed": round(7777 * prcent / 100), "prcent": prcent, "cost_res": cost}


def sled_row(level):
    prcent = 100 + 10 * level
    row = {"id": 201000 + level, "name": f"雪橇LV{level + 1}", "effect": 404864, "src": 5,
           "speed": round(2000 * prcent / 100), "prcent": prcent,
           "cost_res": [] if level == SLED_LEVELS - 1 else [[11, 20 + 10 * level], [3, 500 * (level + 1)]]}
    if level >= 4:
        row["collect_percent"] = 5 * (level - 3)
    return row


RANK_SHARES = (5, 2.25, 1.7, 1.45, 1.32, 1.19, 1.11, 1.02, 0.95, 0.87)


def boss_rows():
    result = []
    for model, name in enumerate(BOSS_NAMES, 1):
        icons = [[1, 2, 3], [2, 3, 1], [3, 1, 2]][model % 3]
        for level in range(1, 11):
            kill, join = 50 + 5 * level, 40 + 4 * level
            result.append({
                "id": 100000 + model * 1000 + level, "name": f"LV{level} {name}", "src": f"bg_world_{24 + model}",
                "icon": icons, "atk_awards": [[DIAMONDS, kill]], "atk_ghawards": [[DIAMONDS, kill]],
                "join_awards": [[DIAMONDS, join]],
                "rank_awards": [[[DIAMONDS, int(kill * share)]] for share in RANK_SHARES],
                "attrs": [(100000 + model * 1000 + level) * 10 + place for place in range(1, 7)]})
    return result


EVENTS = [
    (60101, "抢占失败", "你#点#分试图抢占#在（#，#）的#，可惜打不过"),
    (60102, "仇人", "#试图抢占你在坐标（#，#）的#，可惜打不过你，灰溜溜走了"),
    (60103, "资源占领", "你#点#分占领了（#，#）的#"),
    (60104, "采集奖励", "你在坐标（#，#）的#在#点#分已采集完毕，获得的采集奖励已通过邮件发放"),
    (60105, "采集奖励", "你在坐标（#，#）的#在#点#分已被抢占，你在此矿点采集的奖励已通过邮件发放"),
    (60106, "占领失败", "你的时光机#点#分到达（#，#）的#，但资源已被采空，时光机已自动返回"),
    (60107, None, "恭喜你参与（#，#）的#围剿，伤害排名第#，奖励已通过奖励发放"),
    (60108, None, "恭喜你参与（#，#）的#围剿，获得参与奖励，已通过奖励发放"),
    (60109, None, "你#点#分攻打了（#，#）的#，造成#伤害！"),
    (60110, None, "你#点#分攻打了（#，#）矿点,可惜已被采空了"),
    (60111, None, "你于#点#分放弃前往攻打（#，#）#矿点"),
    (60112, None, "你于#点#分攻打（#，#）的#,可惜boss已经死亡了"),
    (60113, "放弃采集", "你#点#分放弃收集（#，#）矿点,你在此矿点采集的奖励已通过邮件发放"),
    (60201, "抢夺信息", "#在#点#分抢占了#在（#，#）的#"),
    (60202, "据点迁移", "你#点#分将据点从（#，#）迁移至（#，#）"),
    (60203, "boss击杀", "位于（#，#）的#L被#的#击杀，全公会获得击杀奖励"),
    (60204, "boss公告", "携带宝藏的野外BOSS已出现在地图中！赶紧去击杀他们，抢宝藏吧！"),
]

QUOTAS = [(1001, 1000, 4), (1002, 2000, 4), (1003, 4000, 8), (1004, 6000, 8), (1005, 8000, 8), (1006, 10000, 8),
          (1007, 12000, 8)]


def rule_rows():
    def weight(rule):
        if rule <= 13:
            return [10, 60, 25, 5]
        if rule < 100:
            return [10 - rule // 20, 60 - rule // 10, 25 + rule // 10, 5 + rule // 20]
        return [5, 55, 30, 10] if rule == 100 else [0, 30, 50, 20]
    return [{"id": rule, "weight": weight(rule)} for rule in range(1, 132)]


def tile_map():
    """Grass with lakes, birth points, treasures of every kind and level, and bosses ringed by their stands.
    Some of each lie near the centre, where the players start."""
    rng = random.Random(20260101)
    codes = [[GRASS] * WIDTH for _ in range(HEIGHT)]

    def free(x, y, margin=0):
        return all(0 <= x + dx < WIDTH and 0 <= y + dy < HEIGHT and codes[y + dy][x + dx] == GRASS
                   for dx in range(-margin, margin + 1) for dy in range(-margin, margin + 1))

    def place(code, count, near=None, spread=0, margin=0):
        placed = 0
        while placed < count:
            if near:
                x, y = near[0] + rng.randint(-spread, spread), near[1] + rng.randint(-spread, spread)
            else:
                x, y = rng.randrange(WIDTH), rng.randrange(HEIGHT)
            if free(x, y, margin):
                codes[y][x] = code
                placed += 1
                yield x, y

    centre = (100, 100)
    for x, y in list(place(BOSS, 4, centre, 20, 2)) + list(place(BOSS, 22, margin=2)):
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if dx or dy:
                    codes[y + dy][x + dx] = STAND
    for _ in range(160):  # lakes
        x, y = rng.randrange(WIDTH), rng.randrange(HEIGHT)
        for _ in range(rng.randint(3, 14)):
            if free(x, y):
                codes[y][x] = OBSTACLE
            x, y = min(WIDTH - 1, max(0, x + rng.choice((-1, 0, 1)))), min(HEIGHT - 1, max(0, y + rng.choice((-1, 0, 1))))
    list(place(BIRTH, 60, centre, 12))
    list(place(BIRTH, 700))
    for kind in range(4, 19):
        step = (kind - 4) % 5
        list(place(kind, 3, centre, 10))
        list(place(kind, [180, 120, 70, 40, 24][step]))
    return [code for row in codes for code in row]


def tile_sets():
    sets = []
    for code in range(1, 21):
        height = 220 if code == BIRTH else 128
        sets.append({"firstgid": code, "image": f"tile_{code}.png", "imagewidth": 256, "imageheight": height,
                     "margin": 0, "name": f"tile_{code}", "spacing": 0, "tilewidth": 256, "tileheight": height,
                     "tileoffset": {"x": 0, "y": 0}, "properties": {}, "tiles": {}})
    return sets


rows("grid_conf", kind_rows())
rows("grid_res_conf", resource_rows())
rows("big_world_conf", [{"id": key, "name": name, "desc": desc, "value": value} for key, name, value, desc in SETTINGS])
rows("big_world_plan", [plane_row(level) for level in range(PLANE_LEVELS)] + [sled_row(level) for level in range(SLED_LEVELS)])
rows("sub_boss", boss_rows())
rows("big_world_events", [{"id": key, "content_str": text} | ({"title": title} if title else {})
                          for key, title, text in EVENTS])
rows("big_world_sksp", [{"id": key, "quota": quota, "items": [[FRAGMENTS, amount]], "desc": f"累计获得{quota}数据源"}
                        for key, quota, amount in QUOTAS])
rows("big_world_rule", rule_rows())
data("res/conf/bigworldmap.json", {
    "version": "1.1", "orientation": "isometric", "width": WIDTH, "height": HEIGHT,
    "tilewidth": 256, "tileheight": 128, "properties": {}, "tilesets": tile_sets(),
    "layers": [{"type": "tilelayer", "name": "ground", "x": 0, "y": 0, "width": WIDTH, "height": HEIGHT,
                "visible": True, "opacity": 1, "properties": {}, "data": tile_map()}],
})

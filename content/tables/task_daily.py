"""The daily tasks."""


def card_page(page):
    return ["FORMATION", 0, [["PETDETAIL", 0], ["PROMOTE_LV", page]]]


def hub_mode(mode):
    return ["FUNBENVIEW", 0, [["ATHLETICS", mode]]]


EQUIPMENT = ["FORMATION", 0, [["EQUIPMENT_MESSAGE", 0]]]

COLUMNS = ("des", "total_count", "day_hy", "color", "src", "lvl", "viewid")
TASKS = [
    ("完成任意普通战役15次", 15, 12, 2, 310001, 1, ["COPY"]),
    ("升级1次灵纹兽", 1, 7, 3, 310002, 1, card_page(1)),
    ("进化1次灵纹兽", 1, 7, 4, 310003, 1, card_page(2)),
    ("强化1次装备", 1, 7, 5, 112027002, 1, EQUIPMENT),
    ("精炼1次装备", 1, 7, 6, 112057002, 20, EQUIPMENT),
    ("进行120次屠魔", 120, 7, 7, 310006, 12, ["ADVENTUREVIEW"]),
    ("完成5次招财", 5, 7, 1, "zhaocai", 1, ["ACTIVITY", 0, [["ACTIVITYZHAOCAI", 1]]]),
    ("挑战10次无尽深渊", 10, 12, 3, 310008, 1, hub_mode(2)),
    ("抽奖2次", 2, 12, 4, 221015001, 1, ["LUCKYDRAW"]),
    ("竞技场挑战15次", 15, 12, 6, 221051003, 10, hub_mode(1)),
    ("facebook分享奖励", 1, 10, 1, 221051003, 300, ["ACTIVITY", 0, [["INVITATEFRIEND", 9]]]),
    ("参加一次究极大战活动", 1, 10, 1, 310003, 30, hub_mode(5)),
    ("参加一次世界BOSS活动", 1, 10, 1, 310006, 30, hub_mode(8)),
]


def rows():
    return {
        310000 + number: {"id": 310000 + number, "type": 200 + number, **dict(zip(COLUMNS, task))}
        for number, task in enumerate(TASKS, 1)
    }

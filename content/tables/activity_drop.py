"""Extra battle drops of the holiday events, for the server: each row holds from `startTime` to `endTime`
and stays off for the first `openForbidDay` days of a new server. The five lists are the normal,
elite and nightmare stages, the tower and the big world's gathering, each of {item, amount, weight}."""

from datetime import datetime, timedelta, timezone

from world.items import GOLD

BEIJING = timezone(timedelta(hours=8))

GOLD_PACKET, DIAMOND_PACKET, BIG_DIAMOND_PACKET = 221015003, 221015005, 221015006
TOKEN, TOKEN_BOX = 221023350, 221023351
STAMINA, BIG_STAMINA = 221011003, 221011004
EXPERIENCE, STONE, ESSENCE, SHARDS = 221064001, 221033001, 221033002, 221051010

PACKETS = [[GOLD_PACKET, 1, 6], [DIAMOND_PACKET, 1, 3], [BIG_DIAMOND_PACKET, 1, 1]]
SUPPLIES = [[STAMINA, 1, 5], [BIG_STAMINA, 1, 2], [EXPERIENCE, 2, 3]]
MATERIALS = [[STONE, 5, 6], [ESSENCE, 2, 3], [SHARDS, 5, 1]]
TOKENS = [[TOKEN, 1, 8], [TOKEN, 3, 2], [TOKEN_BOX, 1, 1]]

# Id, name, first and last day, days a new server waits, and what each kind of battle may drop.
EVENTS = [
    (1001, "新春红包", (2025, 1, 28), (2025, 2, 7), 3,
     [PACKETS[:1], PACKETS[:2], PACKETS, PACKETS[:2], [[GOLD, 20000, 1]]]),
    (1002, "元宵灯会", (2025, 2, 12), (2025, 2, 14), 3,
     [SUPPLIES[:1], SUPPLIES, SUPPLIES, SUPPLIES[:1], [[GOLD, 10000, 1]]]),
    (1003, "五一假期", (2025, 5, 1), (2025, 5, 5), 7,
     [MATERIALS[:1], MATERIALS[:2], MATERIALS, MATERIALS[:2], MATERIALS[2:]]),
    (1004, "国庆七天乐", (2025, 10, 1), (2025, 10, 7), 7,
     [SUPPLIES[:1] + PACKETS[:1], SUPPLIES + PACKETS[:1], SUPPLIES + PACKETS[:2], MATERIALS, MATERIALS[2:]]),
    (1005, "双十一狂欢", (2025, 11, 9), (2025, 11, 11), 3,
     [PACKETS[:1], PACKETS[:2], PACKETS, PACKETS[:1], [[GOLD, 20000, 1]]]),
    (1006, "周年庆典", (2026, 6, 1), (2026, 6, 7), 7,
     [TOKENS[:1], TOKENS[:2], TOKENS, TOKENS[:2], TOKENS[:1]]),
]


def seconds(day, end=False):
    start = datetime(*day, tzinfo=BEIJING)
    return int((start + timedelta(days=1, seconds=-1) if end else start).timestamp())


def rows():
    return [{"id": id, "name": name, "startTime": seconds(first), "endTime": seconds(last, end=True),
             "openForbidDay": forbid, "pt_drop": normal, "jy_drop": elite, "em_drop": nightmare,
             "tm_drop": tower, "wj_drop": gathering}
            for id, name, first, last, forbid, (normal, elite, nightmare, tower, gathering) in EVENTS]

"""The sign-in calendar. Days 101 to 130 are a new role's first month."""

from world.items import BADGES, DIAMONDS, GOLD

HORN, RED_PACKET, TICKET = 221015002, 221015003, 221015001

# Each is a VIP level and the awards. The days that FIRST_DAYS lacks go round this cycle.
CYCLE = [
    (2, {221023006: 2, GOLD: 30000, HORN: 2}),
    (2, {221062001: 5, 221011002: 2, DIAMONDS: 50}),
    (3, {221033001: 20, BADGES: 500, RED_PACKET: 1}),
    (2, {221023009: 1, 221011009: 1, GOLD: 40000}),
    (4, {TICKET: 1, 221011006: 1, DIAMONDS: 100}),
    (2, {221023007: 1, 221063001: 3, HORN: 2}),
    (5, {221023010: 1, 221011004: 1, GOLD: 80000}),
    (2, {221015101: 3, BADGES: 800, RED_PACKET: 1}),
    (3, {221033002: 5, 221011010: 1, DIAMONDS: 80}),
    (2, {221023002: 1, 221011003: 1, HORN: 2}),
]
FIRST_DAYS = {
    101: (2, {TICKET: 2, 221023006: 2, RED_PACKET: 1}),
    102: (2, {231005007: 1, GOLD: 50000, DIAMONDS: 200}),
    103: (3, {112036002: 1, BADGES: 3000, HORN: 2}),
    104: (2, {221023007: 2, 221033001: 30, RED_PACKET: 1}),
    105: (3, {221023003: 1, 221011004: 1, DIAMONDS: 200}),
    106: (2, {221023010: 2, 221011010: 1, HORN: 2}),
    107: (4, {231006010: 1, 221011007: 1, DIAMONDS: 200}),
    108: CYCLE[0],
}


def day_row(day):
    vip, awards = FIRST_DAYS.get(day) or CYCLE[(day - 1) % len(CYCLE)]
    return {"id": day, "vip_lvl": vip, "awards": list(awards.items()), "double_awards": list(awards.items())}


def rows():
    return [day_row(day) for day in (*range(1, 31), *range(101, 131))]

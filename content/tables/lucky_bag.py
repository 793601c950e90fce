"""The prize libraries of the lucky bags, which only the server reads: a pool holds one candidate of each
library, drawn by weight, and a bag gives one of the prizes left, as likely as its library's `lib_weight`.
Rarer libraries hold richer prizes."""

from world.items import BADGES, DIAMONDS, GOLD

WEIGHT = 1000
CARD_CHEST, EQUIPMENT_CHEST, DRAW_TICKET = 221023003, 221023010, 221015001
HATCH_ORDERS = [221015028, 221015029, 221015030]
BREAKTHROUGH = [221033001, 221033002, 221033003]
EXPERIENCE = [221061001 + 1000 * grade for grade in range(5)]

# lib_weight and the candidates {item id, amount}.
LIBRARIES = [
    (40, [(GOLD, 20000), (GOLD, 30000), (221011002, 2), (EXPERIENCE[0], 5), (BADGES, 100)]),
    (30, [(GOLD, 50000), (BADGES, 300), (221011003, 2), (221011005, 2), (EXPERIENCE[1], 3), (DIAMONDS, 10)]),
    (15, [(DIAMONDS, 20), (BADGES, 600), (BREAKTHROUGH[0], 3), (HATCH_ORDERS[0], 1), (EXPERIENCE[2], 2)]),
    (10, [(DIAMONDS, 50), (BADGES, 1000), (BREAKTHROUGH[1], 2), (CARD_CHEST, 1), (HATCH_ORDERS[1], 1)]),
    (5, [(DIAMONDS, 100), (EQUIPMENT_CHEST, 1), (DRAW_TICKET, 2), (BREAKTHROUGH[2], 1)]),
    (5, [(DIAMONDS, 200), (HATCH_ORDERS[2], 1), (CARD_CHEST, 3), (DRAW_TICKET, 5), (GOLD, 500000),
         (EXPERIENCE[4], 2)]),
]


def rows():
    return [{"id": id, "lib_weight": weight, "bag_conf": [[item, amount, WEIGHT] for item, amount in prizes]}
            for id, (weight, prizes) in enumerate(LIBRARIES, 1)]

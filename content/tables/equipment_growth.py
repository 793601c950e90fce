"""The strengthening and refining rows of every line of equipment."""

from baker import rows
from world.curves import power_of, through
from world.equipment import PIECES, STRENGTH

# By part: the attack and the hit points in one point of combat power.
SHARES = {1: (0.75, 10), 2: (2, 0), 3: (0, 16), 4: (1.25, 6), 5: (0, 16), 6: (2, 0)}
# At quality 4.
POWER_A_LEVEL, POWER_A_RANK = 2.592, 60.5
LEVEL_PRICES = {0: 3, 1: 6, 2: 10, 10: 38, 25: 90, 100: 600, 200: 2400}
RANK_PRICE = 3067
LEVELS, RANKS = 200, 5

LINES = {piece.growth_line: piece for piece in PIECES if piece.growth_line}


def row(piece, step, power_a_step, power_column, price):
    strength = STRENGTH[piece.quality]
    attack, hp = (int(share * power_a_step * step * strength + 0.5) for share in SHARES[piece.part])
    columns = {"att_102": attack, "att_105": hp, power_column: power_of(attack, hp),
               "money_jb": price * strength}
    return {"id": piece.growth_line + step} | {name: value for name, value in columns.items() if value}


for piece in LINES.values():
    prices = [through(LEVEL_PRICES, level) for level in range(LEVELS + 1)]
    rows("card_equip_qianghua",
         [row(piece, n, POWER_A_LEVEL, "power", price) for n, price in enumerate(prices)])
    prices = [RANK_PRICE] * RANKS + [0]
    rows("card_equip_jinglian",
         [row(piece, n, POWER_A_RANK, "att_305", price) for n, price in enumerate(prices)])

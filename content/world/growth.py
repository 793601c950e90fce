"""The growth lines of cards: how strong each is beside line 10000, and how it shares that out."""

from fractions import Fraction
from math import floor

from world.roster import GROWTH_LINES, ROLE_SHARES

EVEN = (1, 1)
# By base key: the line's strength, then its shares of attack and of hit points.
LINES = {
    2000: (Fraction(1, 250), *EVEN),
    3000: (Fraction(1, 125), *EVEN),
    4000: (Fraction(1, 60), *EVEN),
    5000: (Fraction(1, 25), *EVEN),
    6000: (Fraction(1, 5), *EVEN),
    7000: (1, *EVEN),
} | {
    base: (1, *(Fraction(str(share)) for share in ROLE_SHARES[role]))
    for by_role in GROWTH_LINES.values()
    for role, base in by_role.items()
}
EVOLVING_LINES = [base for base in LINES if base >= 5000]
STEP_PRICE = 625_000


def nearest(number):
    return floor(number + Fraction(1, 2))


def bonus(base, count, attack, hp, power):
    """The stat columns after `count` steps, from what one step gives on line 10000."""
    strength, attack_share, hp_share = LINES[base]
    _, usual_attack, usual_hp = LINES[10000]
    units = {
        "att_102": Fraction(attack) * attack_share / usual_attack,
        "att_105": Fraction(hp) * hp_share / usual_hp,
        "att_305": Fraction(power),
    }
    return {name: nearest(unit * strength * count) for name, unit in units.items()} if count else {}


def step_rows(last, *one_step):
    return [
        {"id": base + step, **bonus(base, step, *one_step), "money_jb": nearest(STEP_PRICE * LINES[base][0])}
        for base in EVOLVING_LINES
        for step in range(last + 1)
    ]

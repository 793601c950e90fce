"""The open-server purchase palace: the materials at their full price, and creature fragments."""

from world.palaces import material_packages

FRAGMENTS = [(221077001, "曦光龙"), (221077002, "天罡虎"), (221077003, "星核灵")]
PRICES = [3750, 4200, 4800, 5300]


def rows():
    table = [package | {"count": 1} for package in material_packages()]
    table += [{"id": 1022 + 4 * i + tier, "name": f"{name}魂匣·{tier + 1}", "price": price, "count": 1,
               "gifts": [[fragment, 50]]}
              for i, (fragment, name) in enumerate(FRAGMENTS) for tier, price in enumerate(PRICES)]
    return table

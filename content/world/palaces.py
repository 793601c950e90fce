"""The packages of the two purchase palaces: the limited one discounts what the open-server one sells whole."""

# Material, its name, the units of a small and of a large package, and the undiscounted prices of its
# three small and four large packages.
MATERIALS = [
    (221033001, "突破石", 100, 1500, [170, 255, 340], [2550, 3060, 3570, 4080]),
    (221033002, "灵纹精华", 200, 2000, [400, 600, 800], [4000, 4800, 5600, 6400]),
    (221033003, "灵纹之心", 200, 1300, [560, 840, 1120], [5650, 6780, 7910, 9040]),
]
SIZE_NAMES = ["小袋", "大箱"]
TIER_NAMES = ["一", "二", "三", "四"]


def material_packages():
    """Rows 1001 to 1021, with their undiscounted price as `price`."""
    packages = []
    for material, name, small, large, small_prices, large_prices in MATERIALS:
        for size, (units, prices) in enumerate([(small, small_prices), (large, large_prices)]):
            for tier, price in enumerate(prices):
                packages.append({"name": f"{name}{SIZE_NAMES[size]}·{TIER_NAMES[tier]}", "price": price,
                                 "gifts": [[material, units]]})
    return [{"id": 1001 + i} | package for i, package in enumerate(packages)]

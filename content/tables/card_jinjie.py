"""The bonus of standing at each stage."""

# The base keys, then the first stage's attack, hit points and power, and the price.
GROUPS = [
    ((5000,), 2240, 17920, 2240, 5000),
    ((6000,), 11200, 89600, 11200, 25000),
    ((7000,), 56000, 448000, 56000, 125000),
    ((8000, 14000, 16000, 18000), 89600, 179200, 56000, 125000),
    ((9000, 15000, 17000, 19000), 22400, 716800, 56000, 125000),
    ((10000, 12000, 20000, 21000), 67200, 358400, 56000, 125000),
    ((11000, 13000), 78400, 268800, 56000, 125000),
]
STAGE_FACTORS = {1: 1, 2: 2.5, 3: 4.5}


def rows():
    for bases, *stats, price in GROUPS:
        for base in bases:
            yield {"id": base, "money_jb": price}
            for stage, factor in STAGE_FACTORS.items():
                columns = zip(("att_102", "att_105", "att_305"), stats)
                yield {"id": base + stage} | {name: round(value * factor) for name, value in columns}

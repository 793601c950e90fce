"""The expansion rewards: ten tiers of a cumulative count, each paying card and equipment chests."""

COUNTS = [10, 20, 30, 50, 70, 100, 150, 200, 250, 300]
AMOUNTS = [1, 1, 1, 2, 2, 3, 5, 5, 5, 5]


def rows():
    return [{"id": id, "count": count, "awardList": [[221023003, amount], [221023010, amount]]}
            for id, (count, amount) in enumerate(zip(COUNTS, AMOUNTS), 1)]

"""The settings of the guild's tech cups. A prize is {number, item, amount, grand, and three for the server}."""

PRIZES = [
    (221077002, 4), (221033001, 20), (221033002, 30), (221033003, 40), (221051001, 50000),
    (221011004, 1), (221015057, 1), (221015052, 1), (221015062, 1), (221023007, 2),
    (221023006, 3), (221051004, 1500), (221033002, 40), (221033003, 50), (221015058, 1),
    (221015053, 1), (221015063, 1), (221023010, 2), (221023011, 1), (221051004, 2000),
]


def rows():
    prizes = [[n, item, amount, int(n == 1), 0, 0, 10000 if n == 1 else 500]
              for n, (item, amount) in enumerate(PRIZES, 1)]
    settings = [("tech_items", prizes), ("max_open_count", 9), ("max_free_refresh_count", 4),
                ("max_record_count", 10), ("each_cost_diamond", list(range(30, 136, 15))),
                ("free_selected_count", 1)]
    for id_, (name, value) in enumerate(settings, 1):
        yield {"id": id_, "name": name, "value": value}

"""What every row of the item table is made with."""

from art.icons import item_icon

EQUIPMENT, PROP, CARD, RUNE, MATERIAL = range(1, 6)
GOLD, DIAMONDS, BADGES = 221051001, 221051002, 221051003

FROM_DRAW = ["LUCKYDRAW"]
FROM_SHOP = ["SHOP", 2]
FROM_CAMPAIGN = ["COPY"]
FROM_ADVENTURE = ["ADVENTUREVIEW"]
FROM_DUNGEON = ["FUNBENVIEW", 0, [["FUBEN_DAY", 7]]]


def item(item_id, name, quality, icon, describe, kind=PROP, marks=None, **columns):
    """A row, and its icon: "motif palette" with `marks`, or None for a card. Columns of None are left out."""
    row = {"id": item_id, "name": name, "describe": describe, "type": kind, "color": quality}
    row["sort"] = (8 - quality) * 1000 + item_id % 1000
    if icon:
        row["src"] = item_id
        item_icon(item_id, *icon.split(), shining=quality >= 6, **marks or {})
    return row | {column: value for column, value in columns.items() if value is not None}


def fragment(item_id, whole, icon, pieces, **marks):
    """The prop of which `pieces` make the item of the row `whole`."""
    describe = f"集齐{pieces}个，可以合成{whole['name']}。"
    marks["fragment"] = True
    return item(item_id, f"{whole['name']}碎片", whole["color"], icon, describe, marks=marks,
                sp_type=1, args={"arg1": whole["id"], "arg2": pieces},
                formView=[FROM_CAMPAIGN, FROM_ADVENTURE])

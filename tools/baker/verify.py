"""Checks that every text, picture, effect, item and node that the code, a layout or a table names is there."""

import json
import re

from baker import node_paths
from baker.errors import ContentError

TEXT_IN_CODE = re.compile(r'\btr(?:At)?\("(\w+)"[,)]')
TEXT_IN_LAYOUT = re.compile(r'\s(?:text|title|label|empty|placeholder)="([A-Z_]\w+)"')
PICTURE = re.compile(r'"((?:ui|btn|image|icon|font|other|texture|scene|ground|fx)\.[\w.]*\w)"')
EFFECT = re.compile(r"(?<![\d.])404[0-8]\d\d(?![\d.])")
COMMENT = re.compile(r"//[^\n]*|<!--.*?-->", re.S)
# Item ids have nine digits; models and pictures have too, but begin with other ones.
ITEM_IDS = (range(100_000_000, 300_000_000), range(400_000_000, 500_000_000), range(700_000_000, 800_000_000))


def load(build, name):
    path = build / "res" / name
    return json.loads(path.read_text()) if path.exists() else {}


def names_without_supply(root, build):
    texts = load(build, "text.json")
    effects = load(build, "conf/effect_config.json")
    pictures = set(load(build, "images.json")["names"])
    pictures |= {name.rpartition(".")[0] for name in pictures}
    sources = [*(root / "src").rglob("*.cpp"), *(root / "src").rglob("*.h"), *(root / "content").rglob("*.xml")]
    for path in sorted(sources):
        source = COMMENT.sub("", path.read_text())
        text_pattern = TEXT_IN_LAYOUT if path.suffix == ".xml" else TEXT_IN_CODE
        for kind, pattern, supply in (("text", text_pattern, texts), ("picture", PICTURE, pictures), ("effect", EFFECT, effects)):
            for name in sorted(set(pattern.findall(source)) - set(supply)):
                # A view's path looks like a picture's name.
                if not re.fullmatch(r"\w+\.[A-Z]\w*[a-z]\w*", name):
                    yield f"{path.relative_to(root)}: nobody supplies the {kind} {name}"


def rewarded_items(value):
    """The ids of all {item id, amount, ...} tuples within a table's value."""
    if isinstance(value, dict):
        value = list(value.values())
    elif not isinstance(value, list):
        return
    elif len(value) >= 2 and all(isinstance(number, int) for number in value):
        if any(value[0] in ids for ids in ITEM_IDS) and value[1] < 100_000_000:
            yield value[0]
    for part in value:
        yield from rewarded_items(part)


def item_faults(build):
    items = load(build, "conf/item.json")
    for key, item in items.items():
        if "src" in item and not (build / f"res/itemicon/{item['src']}.png").exists():
            yield f"item {key} has no icon res/itemicon/{item['src']}.png"
    for path in sorted((build / "res/conf").glob("*.json")):
        # Server data that the client never reads may name what only the server has.
        if path.stem != "soul_global":
            for item in sorted({item for item in rewarded_items(json.loads(path.read_text())) if str(item) not in items}):
                yield f"table {path.stem} gives the item {item}, which does not exist"


def discount_faults(build):
    """The tournament shop's prices are each tab's share of the old price, as the tab's badge says."""
    goods = load(build, "conf/lwds_shopitem.json")
    if not goods:
        return
    # The shares are content of their own, which the badges are drawn from as well.
    from world.contest_shop import SHARES

    for key, row in goods.items():
        share = SHARES.get(row["shopid"])
        if share is None:
            yield f"table lwds_shopitem row {key} is in shop {row['shopid']}, which has no share"
        elif row["buyprice"] * 100 != row["oldprice"] * share:
            yield (f"table lwds_shopitem row {key} sells at {row['buyprice']}, "
                   f"not at {share}% of {row['oldprice']}")


def diamond_prices(build):
    """(table, row, item, amount, price in diamonds) of every single good that a shop prices by the unit."""
    for key, row in load(build, "conf/item.json").items():
        if row.get("buy_type") == 2 and row.get("buy_price"):
            yield "item", key, row["id"], 1, row["buy_price"]
    for key, row in load(build, "conf/shop_item.json").items():
        if row["money_type"] == 2:
            yield "shop_item", key, row["mid"], 1, row["money_price"]
    for key, row in load(build, "conf/shop_vip_item.json").items():
        yield "shop_vip_item", key, row["mid"], row["amount"], row["old_price"]
    for key, row in load(build, "conf/vip_shop.json").items():
        if len(row["goodsConf"]) == 1:
            item, amount = row["goodsConf"][0][:2]
            yield "vip_shop", key, item, amount, row["old_price"]


def old_price_faults(build):
    """An item has one worth: what the item shop asks for one, its own price of buying it directly, and the old price
    beside the VIP goods and offers.
    A row of several pieces may round their worth to the nearest diamond."""
    quotes = {}
    for quote in diamond_prices(build):
        quotes.setdefault(quote[2], []).append(quote)
    for item, rows in sorted(quotes.items()):
        # Every row allows the worths that round to its price; some worth has to suit them all.
        lowest = max((price - 0.5) / amount for *_, amount, price in rows)
        highest = min((price + 0.5) / amount for *_, amount, price in rows)
        if lowest > highest + 1e-9:
            listed = ", ".join(f"{table} {key}: {amount} for {price}" for table, key, _, amount, price in rows)
            yield f"item {item} is priced at odds with itself ({listed})"


def dangling_names(build):
    manifest = load(build, "images.json")
    for name, path in manifest["names"].items():
        if path not in manifest["images"]:
            yield f"{name} stands for {path}, which is no picture"


def verify(root, build):
    views = build / "res/views"
    paths = node_paths.faults(root, views) if (views / f"{node_paths.SHARED}.xml").exists() else []
    if faults := [*names_without_supply(root, build), *item_faults(build), *discount_faults(build),
                  *old_price_faults(build), *dangling_names(build), *paths]:
        raise ContentError("\n".join([f"{len(faults)} faults", *faults]))

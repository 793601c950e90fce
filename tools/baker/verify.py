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


def worths():
    """What each item is worth in diamonds, where the content says."""
    try:
        from world.prices import WORTH
    except ImportError:
        return {}
    return WORTH


def goods_of(gifts):
    return [(gift[0], gift[1]) for gift in gifts]


def same_package(row, other):
    return other is not None and goods_of(row["gifts"]) == goods_of(other["gifts"])


def palace_faults(build):
    """The limited palace's package that the open-server palace sells as well shows the open-server price, at which
    its rows rise, as its old price, and sells for less."""
    open_palace = load(build, "conf/open_act_jhsd.json")
    for key, row in load(build, "conf/special_palace_conf.json").items():
        other = open_palace.get(key)
        if not same_package(row, other):
            continue
        if row.get("original_price") != other["price"]:
            yield (f"table special_palace_conf row {key} shows {row.get('original_price')} as its old price, where "
                   f"the open-server palace sells it for {other['price']}")
        elif row["price"] >= other["price"]:
            yield f"table special_palace_conf row {key} sells for {row['price']}, no less than its old price"


def diamond_prices(build):
    """(table, row, goods, price in diamonds) of every offer that a shop prices by the unit or shows an old price
    beside, the goods being (item, amount) pairs."""
    for key, row in load(build, "conf/item.json").items():
        if row.get("buy_type") == 2 and row.get("buy_price"):
            yield "item", key, [(row["id"], 1)], row["buy_price"]
    for key, row in load(build, "conf/shop_item.json").items():
        if row["money_type"] == 2:
            yield "shop_item", key, [(row["mid"], 1)], row["money_price"]
    for key, row in load(build, "conf/shop_vip_item.json").items():
        yield "shop_vip_item", key, [(row["mid"], row["amount"])], row["old_price"]
    for key, row in load(build, "conf/vip_shop.json").items():
        yield "vip_shop", key, goods_of(row["goodsConf"]), row["old_price"]
    for key, row in load(build, "conf/parade_shop.json").items():
        yield "parade_shop", key, [(row["itemId"], row["amount"])], row["original_price"]
    open_palace = load(build, "conf/open_act_jhsd.json")
    for key, row in load(build, "conf/special_palace_conf.json").items():
        # What the open-server palace sells too is priced by it: see palace_faults.
        if row.get("flag") == 1 and not same_package(row, open_palace.get(key)):
            yield "special_palace_conf", key, goods_of(row["gifts"]), row["original_price"]
    for key, row in load(build, "conf/act_crystal_exchange.json").items():
        yield "act_crystal_exchange", key, goods_of(row["awardList"][:1]), row["price"]


def old_price_faults(build):
    """An item has one worth wherever it is sold: what the item shop asks for one, its own price of buying it directly,
    and the old price beside every shop's offer. A row of several pieces may round their worth to the nearest
    diamond; a row of several goods is worth what they are together."""
    worth = worths()
    quotes = {}
    for table, key, goods, price in diamond_prices(build):
        if len(goods) == 1:
            quotes.setdefault(goods[0][0], []).append((table, key, goods[0][1], price))
            continue
        unknown = [item for item, _ in goods if item not in worth]
        if unknown:
            yield f"table {table} row {key} sells {unknown[0]} in a package, which has no worth to price it by"
        elif abs(price - sum(worth[item] * amount for item, amount in goods)) > 0.5 + 1e-9:
            total = sum(worth[item] * amount for item, amount in goods)
            yield f"table {table} row {key} shows {price} as the old price of goods worth {total:g}"
    for item, rows in sorted(quotes.items()):
        # Every row allows the worths that round to its price; some worth has to suit them all, and the item's own.
        lowest = max((price - 0.5) / amount for *_, amount, price in rows)
        highest = min((price + 0.5) / amount for *_, amount, price in rows)
        if item in worth:
            lowest, highest = max(lowest, worth[item]), min(highest, worth[item])
        if lowest > highest + 1e-9:
            listed = ", ".join(f"{table} {key}: {amount} for {price}" for table, key, amount, price in rows)
            own = f", worth {worth[item]:g}" if item in worth else ""
            yield f"item {item} is priced at odds with itself ({listed}{own})"


def tier_faults(build):
    """A recharge tier gives more than the tier below it: never the same goods or fewer of them, but for the richest
    gift, which the last tiers of a table may each give again."""
    for path in sorted((build / "res/conf").glob("*.json")):
        table = json.loads(path.read_text())
        rows = list(table.values()) if isinstance(table, dict) else []
        if not rows or not all(isinstance(row, dict) and {"quota", "gifts"} <= row.keys() for row in rows):
            continue
        tiers = sorted(rows, key=lambda row: row["quota"])
        richest = dict(goods_of(tiers[-1]["gifts"]))
        for lower, higher in zip(tiers, tiers[1:]):
            below, above = dict(goods_of(lower["gifts"])), dict(goods_of(higher["gifts"]))
            # Rows of one quota are no tiers of each other, and the richest gift may repeat at the top.
            if lower["quota"] == higher["quota"] or above == below == richest:
                continue
            if all(below.get(item, 0) >= amount for item, amount in above.items()):
                yield (f"table {path.stem} row {higher['id']} gives no more at {higher['quota']} than row "
                       f"{lower['id']} at {lower['quota']}")


def dangling_names(build):
    manifest = load(build, "images.json")
    for name, path in manifest["names"].items():
        if path not in manifest["images"]:
            yield f"{name} stands for {path}, which is no picture"


def verify(root, build):
    views = build / "res/views"
    paths = node_paths.faults(root, views) if (views / f"{node_paths.SHARED}.xml").exists() else []
    if faults := [*names_without_supply(root, build), *item_faults(build), *discount_faults(build),
                  *old_price_faults(build), *palace_faults(build),
                  *tier_faults(build), *dangling_names(build), *paths]:
        raise ContentError("\n".join([f"{len(faults)} faults", *faults]))

"""The limited purchase palace: the materials at a fifth off the open-server palace's price, at which their rows rise;
runes, sets, crystals and gold at about half of what they are worth."""

from world.items import GOLD
from world.palaces import material_packages
from world.prices import WORTH

RUNES = [(400201001, "微光符石", 100), (400202001, "初级符石", 400), (400203001, "中级符石", 600),
         (400204001, "高级符石", 800), (400205001, "特级符石", 1000)]
SETS = [(221023010, "稀有装备套组", 200000), (221023011, "传说装备套组", 250000), (221023003, "稀有灵兽套组", 300000),
        (221023004, "传说灵兽套组", 350000), (221023011, "传说装备豪华套组", 400000),
        (221023004, "传说灵兽豪华套组", 450000), (221023005, "神话灵兽套组", 500000)]


def worth(gifts):
    return round(sum(WORTH[item] * amount for item, amount in gifts))


def rows():
    table = [package | {"price": package["price"] * 4 // 5, "original_price": package["price"], "count": 1}
             for package in material_packages()]
    table += [{"name": name, "price": price, "original_price": price * 2, "count": 5, "gifts": [[rune, 1]]}
              for rune, name, price in RUNES]
    for i, (chest, name, gold) in enumerate(SETS):
        gifts = [[chest, 1], [GOLD, gold]]
        table.append({"name": name, "price": worth(gifts) // 2, "original_price": worth(gifts),
                      "count": 5 if i < 5 else 4, "gifts": gifts})
    table += [{"name": "五级荣辉水晶", "price": 100, "original_price": worth([[221015064, 1]]), "count": 10,
               "gifts": [[221015064, 1]]},
              {"name": "五级金辉水晶", "price": 100, "original_price": worth([[221015054, 1]]), "count": 10,
               "gifts": [[221015054, 1]]},
              {"name": "五十万金币", "price": 150, "original_price": worth([[GOLD, 500000]]), "count": 15,
               "gifts": [[GOLD, 500000]]}]
    return [{"id": 1001 + i} | row | {"flag": 1} for i, row in enumerate(table)]

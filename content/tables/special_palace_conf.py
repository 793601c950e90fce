"""The limited purchase palace: materials at a fifth off, runes, sets, crystals and gold at half price."""

from world.items import GOLD
from world.palaces import material_packages

RUNES = [(400201001, "微光符石", 100), (400202001, "初级符石", 400), (400203001, "中级符石", 600),
         (400204001, "高级符石", 800), (400205001, "特级符石", 1000)]
SETS = [(221023010, "稀有装备套组", 200000, 1500), (221023011, "传说装备套组", 250000, 2000),
        (221023003, "稀有灵兽套组", 300000, 2500), (221023004, "传说灵兽套组", 350000, 3000),
        (221023011, "传说装备豪华套组", 400000, 3500), (221023004, "传说灵兽豪华套组", 450000, 4500),
        (221023005, "神话灵兽套组", 500000, 5500)]


def rows():
    table = [package | {"price": package["price"] * 4 // 5, "original_price": package["price"], "count": 1}
             for package in material_packages()]
    table += [{"name": name, "price": price, "original_price": price * 2, "count": 5, "gifts": [[rune, 1]]}
              for rune, name, price in RUNES]
    table += [{"name": name, "price": price, "original_price": price * 2, "count": 5 if i < 5 else 4,
               "gifts": [[chest, 1], [GOLD, gold]]} for i, (chest, name, gold, price) in enumerate(SETS)]
    table += [{"name": "五级荣辉水晶", "price": 100, "original_price": 200, "count": 10, "gifts": [[221015064, 1]]},
              {"name": "五级金辉水晶", "price": 100, "original_price": 200, "count": 10, "gifts": [[221015054, 1]]},
              {"name": "五十万金币", "price": 150, "original_price": 200, "count": 15, "gifts": [[GOLD, 500000]]}]
    return [{"id": 1001 + i} | row | {"flag": 1} for i, row in enumerate(table)]

"""The guide's steps, the steps of the scripted first battle, and the plots of the campaign.

A step's `controls` are paths of node names ("#" starts a tag); the finger follows the first that can be tapped.
"""

CITY_TAB, LINEUP_TAB, CAMPAIGN_TAB = (f"MainTopLayerView/Tab_{number}" for number in (1, 2, 3))
CHAPTER = "CopyView/Chapter_1"
STAGE = "Stage_current/Button_stage"
VIP_GOODS = "MainView/Button_vip"
ITEM_SHOP = "ShopView/Tab_2"
BUY = "ShopBuyView/Button_buy"
REWARD_OK = "GetItemView/Button_sure"
# The second card has room for a piece of a part that the first already wears.
EMPTY_EQUIPMENT = ("FormationView/Equipment/Image_plus", "FormationView/Head_2")
WORN_EQUIPMENT = "FormationView/Equipment/Cell"
WEAR = "EquitmentListView/Button_wear"
# What may stand between the player and a step's own control.
WAYS_OUT = (
    "RoleLevelUpView/Backdrop",
    REWARD_OK,
    *(f"{view}/Button_close" for view in ("SpirteLvUpView", "PetDetailView", "StrengthenView", "EquipmentMessageView")),
)

WAITS, ENDS = {"pause": 1}, {"pause": 2}
ONCE = {"no_multi": 1}


def step(number, start, *controls, says=(), **columns):
    return {"id": number, "start": start, "controls": [*controls, *WAYS_OUT], "dialogues": says} | columns


def goods(item):
    return f"ShopView/#{item}/Button_buy"


def first_fights():
    yield step(1001, 1001, CAMPAIGN_TAB, says=[2006], rect=[2, 272, 66, 75, 75])
    yield step(1002, 1001, CHAPTER, rect=[1, 145, 338, 300, 300])
    yield step(1003, 1001, STAGE, rect=[2, 181, 357, 75, 80], **WAITS, **ONCE)
    yield step(1004, 1005, CITY_TAB, says=[2007], rect=[2, 87, 51, 75, 65])
    yield step(1005, 1005, "MainView/Panel_choujiang", rect=[3, 511, 404, 75, 80])
    yield step(1006, 1005, "LuckyView/btn_chou_2", rect=[1, 322, 445, 200, 300])
    yield step(1007, 1008, REWARD_OK, rect=[1, 212, 690, 110, 65])
    yield step(1008, 1008, LINEUP_TAB, says=[2008], rect=[2, 170, 53, 75, 65])
    yield step(1009, 1008, "FormationView/Slot_empty", rect=[1, 280, 83, 75, 65])
    yield step(1010, 1008, "BattleListView/Button_field", rect=[1, 539, 316, 85, 75])
    yield step(1011, 1011, CAMPAIGN_TAB, says=[2009], rect=[2, 272, 66, 75, 75])
    yield step(1012, 1011, CHAPTER, rect=[1, 145, 338, 300, 300])
    yield step(1013, 1011, STAGE, rect=[2, 462, 579, 90, 75], **WAITS, **ONCE)
    yield step(1014, 1011, STAGE, rect=[1, 190, 371, 75, 80], **WAITS)


def two_fights(first, line):
    yield step(first, first, CAMPAIGN_TAB, says=[line])
    yield step(first + 1, first, CHAPTER)
    yield step(first + 2, first, STAGE, **WAITS, **ONCE)
    yield step(first + 3, first, STAGE, **WAITS)


def levelling():
    yield step(1015, 1016, CITY_TAB, says=[2010], rect=[2, 87, 51, 75, 65])
    yield step(1016, 1016, VIP_GOODS, rect=[1, 194, 215, 80, 65])
    yield step(1017, 1016, ITEM_SHOP, rect=[1, 209, 192, 80, 65])
    yield step(1018, 1016, goods(221061001), rect=[1, 537, 672, 80, 70])
    yield step(1019, 1016, BUY)
    yield step(1020, 1020, LINEUP_TAB, says=[2011])
    yield step(1021, 1020, "FormationView/Panel_sprite")
    yield step(1022, 1020, "PetDetailView/Button_level")
    yield step(1023, 1020, "SpirteLvUpView/Button_auto", says=[2012])
    yield step(1024, 1020, "SpirteLvUpView/Button_upgrade", "SpirteLvUpAutobuyView/Button_sure")


def equipping():
    yield step(1029, 1030, CITY_TAB, says=[2014])
    yield step(1030, 1030, VIP_GOODS)
    yield step(1031, 1030, ITEM_SHOP)
    yield step(1032, 1030, goods(221023006))
    yield step(1033, 1030, BUY)
    yield step(1034, 1035, "ShopView/Button_close")
    yield step(1035, 1035, "MainView/Button_bag", says=[2015])
    yield step(1036, 1035, "PackView/#221023006/Button_Using")
    yield step(1037, 1038, REWARD_OK)
    yield step(1038, 1038, LINEUP_TAB, says=[2016])
    yield step(1039, 1038, *EMPTY_EQUIPMENT)
    yield step(1040, 1038, WEAR)


def strengthening():
    yield step(1045, 1045, LINEUP_TAB, says=[2018])
    yield step(1046, 1045, WORN_EQUIPMENT)
    yield step(1047, 1045, "EquipmentMessageView/Button_strengthen")
    yield step(1048, 1045, "StrengthenView/Button_once")


def farewell():
    yield step(1053, 1054, CITY_TAB, says=[2020])
    yield step(1054, 1054, "MainView/Panel_shangdian")
    yield step(1055, 1054, "ShopView/Shelves/#4/Button_buy")
    yield step(1056, 1056, LINEUP_TAB, says=[2021])
    yield step(1057, 1056, *EMPTY_EQUIPMENT)
    yield step(1058, 1056, WEAR)
    yield step(1059, 1059, CAMPAIGN_TAB, says=[2022, 2023])
    yield step(1060, 1059, CHAPTER)
    yield step(1061, 1059, STAGE, **ENDS)


def plot(number, *pages, **columns):
    return {"id": number, "dialogues": pages} | columns


def unit(number, card, hit_points):
    return {"id": number, "model": card, "info": {"maxHp": hit_points, "maxMp": 4}}


def first_battle():
    # No skip button here: the battle would go on, and the player would lose the guide that follows it.
    speeches = {1918: (2024, 2025), 1904: (2026,), 1910: (2027,), 1913: (2033,), 1914: (2034,),
                1915: (2029, 2035)}
    for number, pages in speeches.items():
        yield plot(number, *pages, jump=1)
    yield plot(1912, 2028, 2030, 2031, 2032, effect=98, jump=1)
    yield unit(1909, 631500601, 3600)
    # Each starter enters, is beaten down to a sliver, evolves and enters again.
    starters = ((231005003, 631500301, 4200), (231005001, 631500101, 2900), (231005013, 631501301, 2750))
    for index, (item, card, hit_points) in enumerate(starters):
        yield unit(1906 + index, card, hit_points)
        yield {"id": 1919 + index, "effect": 99, "info": [item, item]}
        yield unit(1901 + index, card + 3, hit_points * 3)


def rows():
    yield from first_fights()
    yield from levelling()
    yield from two_fights(1025, 2013)
    yield from equipping()
    yield from two_fights(1041, 2017)
    yield from strengthening()
    yield from two_fights(1049, 2019)
    yield from farewell()
    yield plot(1801, 2001, 2002, 2003)
    yield plot(1802, 2004, 2005)
    yield from first_battle()

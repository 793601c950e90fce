/*
 * Declares the registry through which the program reaches its configuration accessors, one lazily
 * filled slot for each. Code calls `conf()`, picks a slot and uses the accessor in it; the first
 * use makes the accessor, and later uses share it. The classes are only named here, so including
 * this header does not pull in theirs. The constructor, defined where the full classes are known,
 * ties each slot to the way its accessor is made.
 */
#pragma once

#include "engine/base/registry.h"

namespace gb {

// These names are enough to declare the slots. A source file that calls an accessor's methods must
// also include that accessor's own header. A class that is renamed there must be renamed here too,
// or the slot will refer to a type that is never defined.
class BaseConf;
class achieveConf;
class Act2ChargeConf;
class activeConf;
class ActiveVarConf;
class AdventureConf;
class bigworldmapConf;
class BossConf;
class buypriceConf;
class CampConf;
class CardConf;
class CardExp;
class CardGift;
class CardIntimacy;
class CardJinghuaConf;
class CardTopoConf;
class CashConf;
class ChargeCountConf;
class ChargePerDayConf;
class ChatSensitiveWordsConf;
class ComposeConf;
class CopyConf;
class CornucopiaConf;
class CrazyFeedBackConf;
class Cross2Conf;
class CrossConf;
class DayFubenConf;
class DigConf;
class DoubleConf;
class EatChickenConf;
class EffectConf;
class EquipmentJhConf;
class EquipmentQhConf;
class FruitConf;
class geneConf;
class GonggaoConf;
class GuideConf;
class GuildCmpConf;
class GuildConf;
class GuizeConf;
class hatchConf;
class HeadConf;
class HitEggConf;
class InvitateConf;
class ItemConf;
class LevelBigGiftConf;
class LWDSawardsconf;
class MonopolyConf;
class OldPlayerConf;
class OpenActJHSDConf;
class OpenActVarConf;
class OpenConf;
class PalaceConf;
class QiandaoConf;
class RechargeConf;
class RoleConf;
class RoleXlConf;
class RuneConf;
class ScienceCoreConf;
class ShopConf;
class SkillConf;
class StartServerConf;
class StrategyConf;
class SuitConf;
class SysConf;
class taskConf;
class TitleConf;
class TongConf;
class VipShopConf;
class WaresidConf;
class XqjConf;
class zhaocaiConf;

/// Every accessor of the configuration tables. Each is made, and reads its tables through `files()`, when it
/// is first used, so that a start reads only the tables that its first screens need. Hold a
/// `Current<ConfRegistry>` beside one to make it the one that `conf()` returns.
class ConfRegistry : public Registry<BaseConf> {
public:
    // Makes no accessor; it only declares the slots, so a registry can be built before any table
    // is read.
    ConfRegistry();

    LazySlot<RoleConf> Role;
    // Built from the accessor in `Card`, so its first use makes that one too if nothing has yet.
    LazySlot<ItemConf> Item;
    LazySlot<CardConf> Card;
    LazySlot<EffectConf> Effect;
    LazySlot<SkillConf> Skill;
    // The slot has the name of its class, so the type is written with `gb::`. Without it, the name
    // would change its meaning inside the class, which the language forbids.
    LazySlot<gb::CardGift> CardGift;
    LazySlot<OpenConf> Open;
    LazySlot<gb::CardIntimacy> CardIntimacy;
    LazySlot<gb::CardExp> CardExp;
    LazySlot<CopyConf> Copy;
    LazySlot<CardJinghuaConf> CardJinghua;
    LazySlot<CardTopoConf> CardTopo;
    LazySlot<RechargeConf> Recharge;
    LazySlot<SuitConf> Suit;
    LazySlot<EquipmentQhConf> EquipmentQh;
    LazySlot<EquipmentJhConf> EquipmentJh;
    LazySlot<SysConf> Sys;
    LazySlot<AdventureConf> Adventure;
    LazySlot<taskConf> task;
    LazySlot<achieveConf> achieve;
    LazySlot<buypriceConf> buyprice;
    LazySlot<HeadConf> head;
    LazySlot<GuideConf> guide;
    LazySlot<ActiveVarConf> ActiveVar;
    LazySlot<OpenActVarConf> OpenActVar;
    LazySlot<activeConf> active;
    LazySlot<OpenActJHSDConf> OpenActJHSD;
    LazySlot<QiandaoConf> qiandao;
    LazySlot<Act2ChargeConf> Act2Charge;
    LazySlot<zhaocaiConf> zhaocai;
    LazySlot<EatChickenConf> eatChicken;
    // The slot's name is not always the class's name without its ending: this one holds
    // LevelBigGiftConf, and `Contest` further down holds LWDSawardsconf. Search for the slot's
    // name to find its users.
    LazySlot<LevelBigGiftConf> bigGift;
    LazySlot<ChargeCountConf> ChargeCount;
    LazySlot<ChargePerDayConf> ChargePerDay;
    LazySlot<CrazyFeedBackConf> CrazyFeedBack;
    LazySlot<InvitateConf> Invitate;
    LazySlot<HitEggConf> HitEgg;
    LazySlot<PalaceConf> Palace;
    LazySlot<GuildCmpConf> GuildCmp;
    LazySlot<StrategyConf> strategy;
    LazySlot<GuildConf> guild;
    LazySlot<ChatSensitiveWordsConf> SensitiveWords;
    LazySlot<LWDSawardsconf> Contest;
    LazySlot<TitleConf> Title;
    LazySlot<GonggaoConf> Gonggao;
    LazySlot<GuizeConf> Guize;
    LazySlot<TongConf> Tong;
    LazySlot<WaresidConf> Waresid;
    // Built from the accessors in `Card` and `Item`, to which it is given references, so all three
    // belong to the same registry.
    LazySlot<DigConf> Dig;
    LazySlot<DoubleConf> Double;
    LazySlot<ComposeConf> Compose;
    LazySlot<CampConf> Camp;
    LazySlot<RuneConf> Rune;
    LazySlot<DayFubenConf> DayFuben;
    LazySlot<CrossConf> Cross;
    LazySlot<VipShopConf> VipShop;
    LazySlot<FruitConf> Fruit;
    LazySlot<ScienceCoreConf> ScienceCore;
    LazySlot<BossConf> Boss;
    LazySlot<ShopConf> Shop;
    LazySlot<bigworldmapConf> BigWorld;
    LazySlot<CornucopiaConf> Cornucopia;
    LazySlot<Cross2Conf> Cross2;
    LazySlot<XqjConf> Xqj;
    LazySlot<hatchConf> Hatch;
    LazySlot<OldPlayerConf> OldPlayer;
    LazySlot<StartServerConf> StartServer;
    LazySlot<RoleXlConf> RoleXl;
    // Qualified for the same reason as `CardGift`, as is the slot below.
    LazySlot<gb::geneConf> geneConf;
    LazySlot<gb::CashConf> CashConf;
    LazySlot<MonopolyConf> Monopoly;
};

// The reference is good only as long as the registry behind it, so call this anew rather than
// store the result.
ConfRegistry& conf();

}  // namespace gb

/*
 * Gives the features one shared place to find each other's server proxies, with one typed slot per
 * feature. The proxy classes are only declared here, so including this header does not pull in the
 * features' own headers; code that calls a proxy's methods must include the header that defines
 * it. Callers reach the registry through proxy(), and a slot has to be filled by create() before
 * its proxy can be used.
 */
#pragma once

#include "engine/base/registry.h"

namespace gb {

// The common base that ProxyRegistry hands to Registry.
class BaseProxy;

// Each class declared below has exactly one slot in ProxyRegistry, so a new feature needs a line
// in both lists.
class ActiveProxy;
class ActiveVipShopProxy;
class AdventureProxy;
class ArenaProxy;
class BattleGateway;
class BigWorldProxy;
class BossProxy;
class CampProxy;
class CardGrowthProxy;
class CardProxy;
class CashProxy;
class ChargeCountProxy;
class ChargePerDayProxy;
class ChattingProxy;
class ComeBackProxy;
class ConsumeGiftProxy;
class ContestProxy;
class CopyProxy;
class CornucopiaProxy;
class CrazyFeedBackProxy;
class CrossProxy;
class DayFubenProxy;
class DigProxy;
class DoubleProxy;
class EatChickenProxy;
class EquipmentPromoteProxy;
class EveryDayGiftProxy;
class FriendProxy;
class FruitProxy;
class GeneProxy;
class GiftPackCodeProxy;
class GuildProxy;
class HatchProxy;
class HeadProxy;
class HornProxy;
class InvitationProxy;
class LevelBigGiftProxy;
class LoginProxy;
class LuckyLotteryProxy;
class LuckyProxy;
class MailProxy;
class MonopolyProxy;
class OldPlayProxy;
class OpenActProxy;
class PackProxy;
class PrivateEmailProxy;
class RadioProxy;
class RedBagProxy;
class RichRankProxy;
class RoleXlProxy;
class RuneProxy;
class ScienceCoreProxy;
class ShopProxy;
class SignInProxy;
class StartServerProxy;
class TitleProxy;
class XqjProxy;
class ZhaocaiProxy;
class TowerProxy;
class taskProxy;

/// Every feature's way to the server. A feature fills its own slot when it is installed:
/// `proxy().create(proxy().pack)`.
class ProxyRegistry : public Registry<BaseProxy> {
public:
    // Slot names do not follow the class names strictly, in spelling or in case: `Equipment` holds
    // an EquipmentPromoteProxy and `Chat` a ChattingProxy. Go by the type when looking for a
    // feature.
    Slot<LoginProxy> Login;
    Slot<PackProxy> pack;
    Slot<HeadProxy> head;
    Slot<RadioProxy> Radio;
    Slot<ShopProxy> shop;
    Slot<CardProxy> card;
    Slot<CardGrowthProxy> cardGrowth;
    Slot<LuckyProxy> lucky;
    Slot<LuckyLotteryProxy> LuckyLottery;
    Slot<BattleGateway> battle;
    Slot<CopyProxy> copy;
    Slot<ArenaProxy> arena;
    Slot<TowerProxy> tower;
    Slot<EquipmentPromoteProxy> Equipment;
    Slot<MailProxy> Mail;
    Slot<AdventureProxy> adventure;
    Slot<taskProxy> task;
    Slot<ActiveProxy> Active;
    Slot<SignInProxy> signIn;
    Slot<ZhaocaiProxy> zhaocai;
    Slot<EatChickenProxy> eatChicken;
    Slot<InvitationProxy> Invatate;
    Slot<GiftPackCodeProxy> GiftPackCode;
    Slot<LevelBigGiftProxy> LevelGift;
    Slot<ChargePerDayProxy> ChargrPerDay;
    Slot<ChargeCountProxy> ChargeCount;
    Slot<CrazyFeedBackProxy> CrazyFeedBack;
    Slot<ComeBackProxy> ComeBack;
    Slot<RichRankProxy> RichRank;
    Slot<OpenActProxy> OpenAct;
    // The underscore is needed because `friend` is a C++ keyword.
    Slot<FriendProxy> friend_;
    Slot<ChattingProxy> Chat;
    Slot<GuildProxy> guild;
    Slot<HornProxy> Horn;
    Slot<RedBagProxy> Redbag;
    Slot<ContestProxy> Contest;
    Slot<TitleProxy> Title;
    Slot<DigProxy> Dig;
    Slot<DoubleProxy> Double;
    Slot<CampProxy> Camp;
    Slot<RuneProxy> Rune;
    Slot<DayFubenProxy> DayFuben;
    Slot<CrossProxy> Cross;
    Slot<ActiveVipShopProxy> ActVipShop;
    Slot<EveryDayGiftProxy> EveryDayGift;
    Slot<ConsumeGiftProxy> ConsumeGift;
    Slot<PrivateEmailProxy> PrivateEmail;
    Slot<FruitProxy> Fruit;
    Slot<ScienceCoreProxy> ScienceCore;
    Slot<BossProxy> Boss;
    Slot<BigWorldProxy> BigWorld;
    Slot<CornucopiaProxy> Cornucopia;
    Slot<XqjProxy> Xqj;
    Slot<HatchProxy> Hatch;
    Slot<OldPlayProxy> OldPlay;
    Slot<StartServerProxy> StartServer;
    Slot<RoleXlProxy> RoleXl;
    Slot<GeneProxy> Gene;
    Slot<CashProxy> Cash;
    Slot<MonopolyProxy> Monopoly;
};

// The reference is to whichever registry is current at the time of the call.
ProxyRegistry& proxy();

}  // namespace gb

#pragma once

#include "message/records.h"

namespace gb {

/// What an activity switch request asks for, which says what its reply does.
enum class SwitchType : int32_t {
    /// The main hub, opened at an activity.
    mainHub = 1,
    /// The map that the city's icons follow, stored without opening a hub.
    login = 2,
    /// The limited hub, at an activity or at its first.
    limitedHub = 3,
    /// The limited hub at the day's single recharges.
    everySingle = 6,
};

struct ActivitySwitchRequest {
    static constexpr MsgId msgId = 116071;
    /// A `SwitchType`.
    int32_t actType = 0;
};
BOOST_DESCRIBE_STRUCT(ActivitySwitchRequest, (), (actType))

struct ActivitySwitchReply : Reply {
    static constexpr MsgId msgId = 516071;
    /// By activity id: 1 open, 2 closed, 0 as the table says.
    IntMap acts;
};
BOOST_DESCRIBE_STRUCT(ActivitySwitchReply, (), (acts))

/// The first recharge's gift tiers.
struct FirstChargeOfferRequest {
    static constexpr MsgId msgId = 111006;
};
BOOST_DESCRIBE_STRUCT(FirstChargeOfferRequest, (), ())

struct FirstChargeOfferReply : Reply {
    static constexpr MsgId msgId = 511006;
    /// The diamonds recharged that the tiers count.
    int32_t czZs = 0;
    /// An entry for each claimed tier.
    IntMap signMap;
};
BOOST_DESCRIBE_STRUCT(FirstChargeOfferReply, (), (czZs, signMap))

// The month cards: card 1 counts 30 days, card 2 pays for good.

struct MonthCardsRequest {
    static constexpr MsgId msgId = 116136;
};
BOOST_DESCRIBE_STRUCT(MonthCardsRequest, (), ())

struct MonthCardsReply : Reply {
    static constexpr MsgId msgId = 516136;
    int32_t curTime = 0;
    /// Until the offer ends.
    int32_t leftTime = 0;
    /// 0 not bought, 1 running, 2 run out, 3 bought and starting tomorrow.
    int32_t mcBuySign = 0;
    int32_t mcCurDay = 0;
    int32_t mcLastGotTime = 0;
    int32_t zsBuySign = 0;
    int32_t zsLastGotTime = 0;
};
BOOST_DESCRIBE_STRUCT(MonthCardsReply, (),
                      (curTime, leftTime, mcBuySign, mcCurDay, mcLastGotTime, zsBuySign, zsLastGotTime))

struct MonthCardClaimRequest {
    static constexpr MsgId msgId = 116137;
    /// 0 card 1, 1 card 2.
    int32_t reqType = 0;
};
BOOST_DESCRIBE_STRUCT(MonthCardClaimRequest, (), (reqType))

struct MonthCardClaimReply : Reply {
    static constexpr MsgId msgId = 516137;
    int32_t reqType = 0;
    int32_t mcLastGotTime = 0;
    int32_t zsLastGotTime = 0;
    int32_t curTime = 0;
    /// The diamonds paid.
    int32_t gotZs = 0;
};
BOOST_DESCRIBE_STRUCT(MonthCardClaimReply, (), (reqType, mcLastGotTime, zsLastGotTime, curTime, gotZs))

// The 100-yuan gift, main and limited editions.

struct HundredGiftRequest {
    static constexpr MsgId msgId = 116151;
    int32_t actId = 0;
};
BOOST_DESCRIBE_STRUCT(HundredGiftRequest, (), (actId))

struct HundredGiftReply : Reply {
    static constexpr MsgId msgId = 516151;
    /// Above 0 once the player has recharged the amount.
    int32_t activeSign = 0;
    /// Above 0 once the gift is claimed.
    int32_t awardSign = 0;
    /// Until the activity ends; the main hub's edition has none.
    std::optional<int32_t> todayLeftTime;
};
BOOST_DESCRIBE_STRUCT(HundredGiftReply, (), (activeSign, awardSign, todayLeftTime))

struct HundredGiftClaimRequest {
    static constexpr MsgId msgId = 116152;
    int32_t actId = 0;
};
BOOST_DESCRIBE_STRUCT(HundredGiftClaimRequest, (), (actId))

struct HundredGiftClaimReply : Reply {
    static constexpr MsgId msgId = 516152;
    std::vector<RewardInfo> items;
    int32_t awardSign = 0;
    /// Until the activity ends.
    int32_t leftTime = 0;
};
BOOST_DESCRIBE_STRUCT(HundredGiftClaimReply, (), (items, awardSign, leftTime))

// The lucky bags and the red-packet reels.

struct LuckyBagOpenRequest {
    static constexpr MsgId msgId = 116153;
    /// Bag 1 to 6.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyBagOpenRequest, (), (index))

/// A prize of the bag pool: `libId` names the prize library that it was drawn from, above 0.
struct LuckyBagPrize {
    int32_t mid = 0;
    int32_t amount = 0;
    int32_t libId = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyBagPrize, (), (mid, amount, libId))

struct LuckyBagOpenReply : Reply {
    static constexpr MsgId msgId = 516153;
    std::vector<RewardInfo> items;
    /// Free and paid openings used.
    int32_t freeLotteryTimes = 0;
    int32_t costLottryTimes = 0;
    /// The bag opened.
    int32_t index = 0;
    /// By bag 1 to 6, the `libId` of the prize that it gave; 0 while closed.
    IntMap gotStatus;
    /// A new pool after the last bag, else empty.
    std::vector<LuckyBagPrize> luckyBags;
};
BOOST_DESCRIBE_STRUCT(LuckyBagOpenReply, (),
                      (items, freeLotteryTimes, costLottryTimes, index, gotStatus, luckyBags))

struct LuckyBagsRequest {
    static constexpr MsgId msgId = 116155;
};
BOOST_DESCRIBE_STRUCT(LuckyBagsRequest, (), ())

struct LuckyBagsReply : Reply {
    static constexpr MsgId msgId = 516155;
    /// By bag 1 to 6, the `libId` of the prize that it gave; 0 while closed.
    IntMap gotStatus;
    /// Free openings, paid openings and paid refreshes used.
    int32_t freeLotteryTimes = 0;
    int32_t costLottryTimes = 0;
    int32_t costRfeTimes = 0;
    /// Up to six prizes.
    std::vector<LuckyBagPrize> luckyBags;
    /// Until the activity ends, and until the pool and the counts are renewed.
    int32_t actLeftTime = 0;
    int32_t zeroLeftTime = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyBagsReply, (),
                      (gotStatus, freeLotteryTimes, costLottryTimes, costRfeTimes, luckyBags, actLeftTime,
                       zeroLeftTime))

struct RedPacketReelsRequest {
    static constexpr MsgId msgId = 116161;
};
BOOST_DESCRIBE_STRUCT(RedPacketReelsRequest, (), ())

struct RedPacketReelsReply : Reply {
    static constexpr MsgId msgId = 516161;
    /// The diamonds of the last packet opened, which the reels show at rest.
    int32_t diamond = 0;
    /// Packets opened so far.
    int32_t count = 0;
    /// Seconds until the activity ends.
    int32_t remainTime = 0;
};
BOOST_DESCRIBE_STRUCT(RedPacketReelsReply, (), (diamond, count, remainTime))

struct LuckyBagsRefreshRequest {
    static constexpr MsgId msgId = 116154;
};
BOOST_DESCRIBE_STRUCT(LuckyBagsRefreshRequest, (), ())

struct LuckyBagsRefreshReply : Reply {
    static constexpr MsgId msgId = 516154;
    int32_t costRfeTimes = 0;
    int32_t costLottryTimes = 0;
    /// The new pool.
    std::vector<LuckyBagPrize> luckyBags;
};
BOOST_DESCRIBE_STRUCT(LuckyBagsRefreshReply, (), (costRfeTimes, costLottryTimes, luckyBags))

struct RedPacketRollRequest {
    static constexpr MsgId msgId = 116160;
};
BOOST_DESCRIBE_STRUCT(RedPacketRollRequest, (), ())

struct RedPacketRollReply : Reply {
    static constexpr MsgId msgId = 516160;
    /// The diamonds won, 999 at most.
    int32_t diamond = 0;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(RedPacketRollReply, (), (diamond, count))

// The lucky-star dial, in two editions: 116172 to 116176, and the same from 116202.

/// A prize of a lucky-star draw.
struct LuckyStarPrize {
    RewardInfo item;
    /// 1 when a double cell doubled it.
    int32_t isDoubleFlag = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStarPrize, (), (item, isDoubleFlag))

/// A player of the lucky-value ranking, in place order.
struct LuckyStarRanked {
    /// 1 male, anything else female.
    int32_t sex = 0;
    int32_t luckValue = 0;
    std::string playerName;
    /// 1 for the most praised of the ranked.
    int32_t isPopKing = 0;
    /// Praises received.
    int32_t popValue = 0;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(LuckyStarRanked, (), (sex, luckValue, playerName, isPopKing, popValue, roleId))

struct LuckyStarRequest {
    static constexpr MsgId msgId = 116172;
};
BOOST_DESCRIBE_STRUCT(LuckyStarRequest, (), ())

struct LuckyStarReply : Reply {
    static constexpr MsgId msgId = 516172;
    // What the activity's red mark is worked out from.
    int32_t praiseExFreeTime = 0;
    int32_t praiseTime = 0;
    int32_t freeTime = 0;
    /// 1 for a box that is ready to open; a box not reached yet is absent.
    IntMap treasureStateList;
    /// The last 86400 s are the display phase, when nothing can be drawn.
    int32_t remainTime = 0;
    int32_t luckyValue = 0;
    /// Praises received.
    int32_t popValue = 0;
    /// 0 when not ranked.
    int32_t rank = 0;
    /// 1 in the display phase.
    int32_t isShowType = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStarReply, (),
                      (praiseExFreeTime, praiseTime, freeTime, treasureStateList, remainTime, luckyValue,
                       popValue, rank, isShowType))

/// `type` 0 one draw, 1 ten.
struct LuckyStarDrawRequest {
    static constexpr MsgId msgId = 116173;
    int32_t type = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStarDrawRequest, (), (type))

struct LuckyStarDrawReply : Reply {
    static constexpr MsgId msgId = 516173;
    /// The cell of a single draw, 0 to 15.
    int32_t randIndex = 0;
    std::vector<LuckyStarPrize> itemList;
};
BOOST_DESCRIBE_STRUCT(LuckyStarDrawReply, (), (randIndex, itemList))

struct LuckyStarRankRequest {
    static constexpr MsgId msgId = 116174;
};
BOOST_DESCRIBE_STRUCT(LuckyStarRankRequest, (), ())

struct LuckyStarRankReply : Reply {
    static constexpr MsgId msgId = 516174;
    std::vector<LuckyStarRanked> rankList;
};
BOOST_DESCRIBE_STRUCT(LuckyStarRankReply, (), (rankList))

struct LuckyStarPraiseRequest {
    static constexpr MsgId msgId = 116175;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(LuckyStarPraiseRequest, (), (roleId))

struct LuckyStarPraiseReply : Reply {
    static constexpr MsgId msgId = 516175;
    std::vector<LuckyStarRanked> rankList;
};
BOOST_DESCRIBE_STRUCT(LuckyStarPraiseReply, (), (rankList))

struct LuckyStarBoxRequest {
    static constexpr MsgId msgId = 116176;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStarBoxRequest, (), (index))

struct LuckyStarBoxReply : Reply {
    static constexpr MsgId msgId = 516176;
    IntMap treasureStateList;
    std::vector<RewardInfo> itemList;
    int32_t luckyValue = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStarBoxReply, (), (treasureStateList, itemList, luckyValue))

struct LuckyStar2Request {
    static constexpr MsgId msgId = 116202;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2Request, (), ())

// The second edition's state, draw and box replies are the first edition's under their own ids.

struct LuckyStar2Reply : LuckyStarReply {
    static constexpr MsgId msgId = 516202;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2Reply, (LuckyStarReply), ())

struct LuckyStar2DrawRequest {
    static constexpr MsgId msgId = 116203;
    int32_t type = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2DrawRequest, (), (type))

struct LuckyStar2DrawReply : LuckyStarDrawReply {
    static constexpr MsgId msgId = 516203;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2DrawReply, (LuckyStarDrawReply), ())

struct LuckyStar2RankRequest {
    static constexpr MsgId msgId = 116204;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2RankRequest, (), ())

struct LuckyStar2RankReply : Reply {
    static constexpr MsgId msgId = 516204;
    std::vector<LuckyStarRanked> rankList;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2RankReply, (), (rankList))

struct LuckyStar2PraiseRequest {
    static constexpr MsgId msgId = 116205;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2PraiseRequest, (), (roleId))

struct LuckyStar2PraiseReply : Reply {
    static constexpr MsgId msgId = 516205;
    std::vector<LuckyStarRanked> rankList;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2PraiseReply, (), (rankList))

struct LuckyStar2BoxRequest {
    static constexpr MsgId msgId = 116206;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2BoxRequest, (), (index))

struct LuckyStar2BoxReply : LuckyStarBoxReply {
    static constexpr MsgId msgId = 516206;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2BoxReply, (LuckyStarBoxReply), ())

/// The daily single recharge: `type` 0 asks for the state, 1 claims the tier `cfgId`.
struct EverySingleRequest {
    static constexpr MsgId msgId = 116178;
    int32_t type = 0;
    int32_t cfgId = 0;
};
BOOST_DESCRIBE_STRUCT(EverySingleRequest, (), (type, cfgId))

struct EverySingleReply : Reply {
    static constexpr MsgId msgId = 516178;
    /// By tier: 1 claimable, 2 claimed, anything else not yet earned.
    IntMap canAwards;
    /// By tier: the claims left.
    IntMap awards;
    /// Until the activity ends; in the reply to a query.
    int32_t remainTime = 0;
    /// The reward; in the reply to a claim.
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(EverySingleReply, (), (canAwards, awards, remainTime, itemList))

/// `type` 0 the level ranking, 1 the power ranking.
struct ActivityRankRequest {
    static constexpr MsgId msgId = 116180;
    int32_t type = 0;
};
BOOST_DESCRIBE_STRUCT(ActivityRankRequest, (), (type))

/// A place of the level or power ranking.
struct ActivityRankRow {
    std::string playerName;
    /// Empty when the player has none.
    std::string guildName;
    /// The role level, or the power.
    int64_t value = 0;
    /// 1 the first portrait, anything else the second.
    int32_t sex = 0;
};
BOOST_DESCRIBE_STRUCT(ActivityRankRow, (), (playerName, guildName, value, sex))

struct ActivityRankReply : Reply {
    static constexpr MsgId msgId = 516180;
    /// Until the ranking closes; the last day of it is the settlement's.
    int32_t remainTime = 0;
    /// The closing moment.
    int64_t clearingTime = 0;
    /// At most six, in place order.
    std::vector<ActivityRankRow> rankList;
    /// The praises that the player has made.
    int32_t praiseCount = 0;
    /// By place: the praises received.
    IntMap totalPraiseMap;
};
BOOST_DESCRIBE_STRUCT(ActivityRankReply, (),
                      (remainTime, clearingTime, rankList, praiseCount, totalPraiseMap))

struct ActivityRankPraiseRequest {
    static constexpr MsgId msgId = 116181;
    int32_t type = 0;
    /// The praised row.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(ActivityRankPraiseRequest, (), (type, index))

struct ActivityRankPraiseReply : Reply {
    static constexpr MsgId msgId = 516181;
    int32_t praiseCount = 0;
    IntMap totalPraiseMap;
};
BOOST_DESCRIBE_STRUCT(ActivityRankPraiseReply, (), (praiseCount, totalPraiseMap))

/// The update gift: `type` 0 asks for the state, 1 claims the row `index`.
struct UpdateGiftRequest {
    static constexpr MsgId msgId = 116209;
    int32_t type = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateGiftRequest, (), (type, index))

/// An update gift's state in `signMap`; any other value is not unlocked yet.
namespace update_gift {
enum State : int32_t { claimable = 1, claimed = 2 };
}

struct UpdateGiftReply : Reply {
    static constexpr MsgId msgId = 516209;
    int32_t type = 0;
    int32_t remainTime = 0;
    /// By gift, 1 or 2.
    IntMap signMap;
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(UpdateGiftReply, (), (type, remainTime, signMap, itemList))

// The daily diamonds: three exchanges a day over a seven-day schedule. The exchange is answered by the state.

struct DailyDiamondsRequest {
    static constexpr MsgId msgId = 116146;
};
BOOST_DESCRIBE_STRUCT(DailyDiamondsRequest, (), ())

struct DailyDiamondsExchangeRequest {
    static constexpr MsgId msgId = 116147;
};
BOOST_DESCRIBE_STRUCT(DailyDiamondsExchangeRequest, (), ())

struct DailyDiamondsReply : Reply {
    static constexpr MsgId msgId = 516146;
    /// 2 when the reply answers an exchange.
    int32_t type = 0;
    /// The schedule's day, 1 to 7.
    int32_t day = 0;
    /// Exchanges made today, 0 to 3.
    int32_t count = 0;
    /// Until the next exchange may be made.
    int32_t remainTime = 0;
};
BOOST_DESCRIBE_STRUCT(DailyDiamondsReply, (), (type, day, count, remainTime))

/// The investment plan: `type` 1 with `day` 0 asks for the state, 2 claims `day`.
struct InvestPlanRequest {
    static constexpr MsgId msgId = 116171;
    int32_t type = 0;
    int32_t day = 0;
};
BOOST_DESCRIBE_STRUCT(InvestPlanRequest, (), (type, day))

struct InvestPlanReply : Reply {
    static constexpr MsgId msgId = 516171;
    /// By day: 1 claimable, 2 claimed.
    IntMap itemStateList;
    /// The recharges the plan counts, in the unit of its target.
    int32_t totalRecharge = 0;
};
BOOST_DESCRIBE_STRUCT(InvestPlanReply, (), (itemStateList, totalRecharge))

/// The awakening rewards: `type` 0 with `index` 0 asks for the state, 1 claims the row `index`.
struct AwakeningRewardsRequest {
    static constexpr MsgId msgId = 116177;
    int32_t type = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(AwakeningRewardsRequest, (), (type, index))

struct AwakeningRewardsReply : Reply {
    static constexpr MsgId msgId = 516177;
    /// "<row id>_<state>", the state 1 claimable, 2 claimed.
    std::vector<std::string> itemStateList;
    int32_t remainTime = 0;
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(AwakeningRewardsReply, (), (itemStateList, remainTime, itemList))

/// The expansion rewards: `type` 0 with `cfgId` 0 asks for the state, 1 claims the tier `cfgId`.
struct ExpansionRewardsRequest {
    static constexpr MsgId msgId = 116179;
    int32_t type = 0;
    int32_t cfgId = 0;
};
BOOST_DESCRIBE_STRUCT(ExpansionRewardsRequest, (), (type, cfgId))

struct ExpansionRewardsReply : Reply {
    static constexpr MsgId msgId = 516179;
    /// 1 in the reply to a claim.
    int32_t type = 0;
    /// By tier: 1 claimable, 2 claimed.
    IntMap itemStateList;
    int32_t remainTime = 0;
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(ExpansionRewardsReply, (), (type, itemStateList, remainTime, itemList))

// The year celebration's three tabs: single recharges, the limited shop and the limited tasks. Each asks with
// `type` 0 and `index` 0, and claims or buys the row `index` with `type` 1.

struct YearRechargeRequest {
    static constexpr MsgId msgId = 116182;
    int32_t type = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(YearRechargeRequest, (), (type, index))

struct YearRechargeReply : Reply {
    static constexpr MsgId msgId = 516182;
    /// The current stage, 1 to 4.
    int32_t step = 0;
    int32_t remainTime = 0;
    /// By row: claims available now, and claims left.
    IntMap canAwards;
    IntMap awards;
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(YearRechargeReply, (), (step, remainTime, canAwards, awards, itemList))

struct YearShopRequest {
    static constexpr MsgId msgId = 116183;
    int32_t type = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(YearShopRequest, (), (type, index))

struct YearShopReply : Reply {
    static constexpr MsgId msgId = 516183;
    /// By row: units sold on the whole server, and to this player.
    IntMap countMap;
    IntMap perCountMap;
    int32_t remainTime = 0;
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(YearShopReply, (), (countMap, perCountMap, remainTime, itemList))

struct YearTasksRequest {
    static constexpr MsgId msgId = 116184;
    int32_t type = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(YearTasksRequest, (), (type, index))

struct YearTasksReply : Reply {
    static constexpr MsgId msgId = 516184;
    /// By row: the player's progress, and 2 once claimed.
    IntMap countMap;
    IntMap stateList;
    int32_t remainTime = 0;
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(YearTasksReply, (), (countMap, stateList, remainTime, itemList))

/// The login reward: `type` 0 asks for the state, 1 buys the gift.
struct LoginGiftRequest {
    static constexpr MsgId msgId = 116185;
    int32_t type = 0;
};
BOOST_DESCRIBE_STRUCT(LoginGiftRequest, (), (type))

struct LoginGiftReply : Reply {
    static constexpr MsgId msgId = 516185;
    /// Login days counted so far.
    int32_t day = 0;
    /// 0 not yet for sale, 1 for sale, else bought.
    int32_t sign = 0;
    int32_t remainTime = 0;
    /// What a purchase gave; empty otherwise.
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(LoginGiftReply, (), (day, sign, remainTime, itemList))

/// The limited exchange: `type` 0 asks for the state, 1 exchanges `amount` times the row `index`.
struct LimitedExchangeRequest {
    static constexpr MsgId msgId = 116186;
    int32_t type = 0;
    int32_t index = 0;
    int32_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(LimitedExchangeRequest, (), (type, index, amount))

struct LimitedExchangeReply : Reply {
    static constexpr MsgId msgId = 516186;
    /// By row: exchanges made.
    IntMap countMap;
    int32_t remainTime = 0;
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(LimitedExchangeReply, (), (countMap, remainTime, itemList))

namespace crystal_shop {
inline constexpr int32_t state = 1;
inline constexpr int32_t claimFirstTab = 11;
inline constexpr int32_t claimSecondTab = 12;
inline constexpr int32_t exchange = 13;
/// The status of a request after the event has ended.
inline constexpr int32_t over = -1;
}  // namespace crystal_shop

/// The crystal shop; `index` is the award or exchange id, `amount` the number of exchanges.
struct CrystalShopRequest {
    static constexpr MsgId msgId = 116194;
    int32_t reqType = 0;
    int32_t index = 0;
    int32_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(CrystalShopRequest, (), (reqType, index, amount))

struct CrystalShopReply : Reply {
    static constexpr MsgId msgId = 516194;
    int32_t leftTime = 0;
    /// By award of each tab: 0 not yet earned, 1 claimable, 2 claimed.
    IntMap czSignMap1;
    IntMap czSignMap2;
    /// By exchange: exchanges made.
    IntMap exechangeMap;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(CrystalShopReply, (), (leftTime, czSignMap1, czSignMap2, exechangeMap, items))

// The gold purchase: diamonds for gold, with a critical multiplier drawn by the server.

struct ZhaocaiRequest {
    static constexpr MsgId msgId = 116011;
};
BOOST_DESCRIBE_STRUCT(ZhaocaiRequest, (), ())

struct ZhaocaiReply : Reply {
    static constexpr MsgId msgId = 516011;
    /// Purchases left today, and allowed today.
    int32_t zCount = 0;
    int32_t maxCount = 0;
};
BOOST_DESCRIBE_STRUCT(ZhaocaiReply, (), (zCount, maxCount))

struct ZhaocaiBuyRequest {
    static constexpr MsgId msgId = 116012;
    /// 1 to 10 purchases.
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(ZhaocaiBuyRequest, (), (count))

struct ZhaocaiResult {
    /// The multiplier: 1 none, 2 to 4 critical.
    int32_t type = 1;
    int32_t value = 0;
};
BOOST_DESCRIBE_STRUCT(ZhaocaiResult, (), (type, value))

struct ZhaocaiBuyReply : Reply {
    static constexpr MsgId msgId = 516012;
    int32_t zCount = 0;
    std::vector<ZhaocaiResult> moneyJbCrit;
};
BOOST_DESCRIBE_STRUCT(ZhaocaiBuyReply, (), (zCount, moneyJbCrit))

// The daily gift: one gift a day over a run of days.

struct DailyGiftRequest {
    static constexpr MsgId msgId = 116142;
};
BOOST_DESCRIBE_STRUCT(DailyGiftRequest, (), ())

struct DailyGiftReply : Reply {
    static constexpr MsgId msgId = 516142;
    /// Today's gift: 0 not claimable, 1 claimable, 2 claimed.
    int32_t sign = 0;
    /// The days of the run already past.
    int32_t days = 0;
    int32_t leftTime = 0;
};
BOOST_DESCRIBE_STRUCT(DailyGiftReply, (), (sign, days, leftTime))

struct DailyGiftClaimRequest {
    static constexpr MsgId msgId = 116143;
};
BOOST_DESCRIBE_STRUCT(DailyGiftClaimRequest, (), ())

struct DailyGiftClaimReply : Reply {
    static constexpr MsgId msgId = 516143;
    std::vector<RewardInfo> items;
    int32_t lastAwardTime = 0;
};
BOOST_DESCRIBE_STRUCT(DailyGiftClaimReply, (), (items, lastAwardTime))

// The level gift: a bundle at each level milestone.

struct LevelGiftRequest {
    static constexpr MsgId msgId = 116041;
};
BOOST_DESCRIBE_STRUCT(LevelGiftRequest, (), ())

struct LevelGiftReply : Reply {
    static constexpr MsgId msgId = 516041;
    /// 1 for every milestone level that may be claimed now.
    IntMap awards;
};
BOOST_DESCRIBE_STRUCT(LevelGiftReply, (), (awards))

struct LevelGiftClaimRequest {
    static constexpr MsgId msgId = 116042;
    int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(LevelGiftClaimRequest, (), (level))

struct LevelGiftClaimReply : Reply {
    static constexpr MsgId msgId = 516042;
    int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(LevelGiftClaimReply, (), (level))

// The newbie tasks of a new server's first seven days.

namespace newbie_task {
/// A task's state; 0 and above is its progress.
inline constexpr int32_t claimable = -1;
inline constexpr int32_t claimed = -2;
}  // namespace newbie_task

struct NewbieDayRequest {
    static constexpr MsgId msgId = 116169;
    /// 0 today, else that day from 1 to 7.
    int32_t dayType = 0;
};
BOOST_DESCRIBE_STRUCT(NewbieDayRequest, (), (dayType))

struct NewbieDayReply : Reply {
    static constexpr MsgId msgId = 516169;
    int32_t curDay = 0;
    int32_t leftTime = 0;
    /// By task id.
    IntMap taskMap;
    /// Claimable tasks by day.
    IntMap redMap;
};
BOOST_DESCRIBE_STRUCT(NewbieDayReply, (), (curDay, leftTime, taskMap, redMap))

struct NewbieClaimRequest {
    static constexpr MsgId msgId = 116170;
    int32_t taskId = 0;
};
BOOST_DESCRIBE_STRUCT(NewbieClaimRequest, (), (taskId))

struct NewbieClaimReply : Reply {
    static constexpr MsgId msgId = 516170;
    /// The states that changed.
    IntMap taskMap;
    IntMap redMap;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(NewbieClaimReply, (), (taskMap, redMap, items))

}  // namespace gb

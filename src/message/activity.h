#pragma once

#include "message/records.h"

namespace gb {

struct ActivitySwitchRequest {
    static constexpr MsgId msgId = 116071;
    /// 1 the main hub, 2 login, 3 the limited hub, 6 that hub at the daily single recharge.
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
};
BOOST_DESCRIBE_STRUCT(FirstChargeOfferReply, (), ())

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
};
BOOST_DESCRIBE_STRUCT(HundredGiftReply, (), ())

struct HundredGiftClaimRequest {
    static constexpr MsgId msgId = 116152;
    int32_t actId = 0;
};
BOOST_DESCRIBE_STRUCT(HundredGiftClaimRequest, (), (actId))

struct HundredGiftClaimReply : Reply {
    static constexpr MsgId msgId = 516152;
};
BOOST_DESCRIBE_STRUCT(HundredGiftClaimReply, (), ())

// The lucky bags and the red-packet reels.

struct LuckyBagOpenRequest {
    static constexpr MsgId msgId = 116153;
    /// Bag 1 to 6.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyBagOpenRequest, (), (index))

struct LuckyBagOpenReply : Reply {
    static constexpr MsgId msgId = 516153;
};
BOOST_DESCRIBE_STRUCT(LuckyBagOpenReply, (), ())

struct LuckyBagsRequest {
    static constexpr MsgId msgId = 116155;
};
BOOST_DESCRIBE_STRUCT(LuckyBagsRequest, (), ())

struct LuckyBagsReply : Reply {
    static constexpr MsgId msgId = 516155;
};
BOOST_DESCRIBE_STRUCT(LuckyBagsReply, (), ())

struct RedPacketReelsRequest {
    static constexpr MsgId msgId = 116161;
};
BOOST_DESCRIBE_STRUCT(RedPacketReelsRequest, (), ())

struct RedPacketReelsReply : Reply {
    static constexpr MsgId msgId = 516161;
};
BOOST_DESCRIBE_STRUCT(RedPacketReelsReply, (), ())

struct LuckyBagsRefreshRequest {
    static constexpr MsgId msgId = 116154;
};
BOOST_DESCRIBE_STRUCT(LuckyBagsRefreshRequest, (), ())

struct LuckyBagsRefreshReply : Reply {
    static constexpr MsgId msgId = 516154;
};
BOOST_DESCRIBE_STRUCT(LuckyBagsRefreshReply, (), ())

struct RedPacketRollRequest {
    static constexpr MsgId msgId = 116160;
};
BOOST_DESCRIBE_STRUCT(RedPacketRollRequest, (), ())

struct RedPacketRollReply : Reply {
    static constexpr MsgId msgId = 516160;
};
BOOST_DESCRIBE_STRUCT(RedPacketRollReply, (), ())

// The lucky-star dial, in two editions: 116172 to 116176, and the same from 116202.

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
    /// 1 for a box that is ready to open.
    IntMap treasureStateList;
    int32_t remainTime = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStarReply, (),
                      (praiseExFreeTime, praiseTime, freeTime, treasureStateList, remainTime))

/// `type` 0 one draw, 1 ten.
struct LuckyStarDrawRequest {
    static constexpr MsgId msgId = 116173;
    int32_t type = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStarDrawRequest, (), (type))

struct LuckyStarDrawReply : Reply {
    static constexpr MsgId msgId = 516173;
};
BOOST_DESCRIBE_STRUCT(LuckyStarDrawReply, (), ())

struct LuckyStarRankRequest {
    static constexpr MsgId msgId = 116174;
};
BOOST_DESCRIBE_STRUCT(LuckyStarRankRequest, (), ())

struct LuckyStarRankReply : Reply {
    static constexpr MsgId msgId = 516174;
};
BOOST_DESCRIBE_STRUCT(LuckyStarRankReply, (), ())

struct LuckyStarPraiseRequest {
    static constexpr MsgId msgId = 116175;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(LuckyStarPraiseRequest, (), (roleId))

struct LuckyStarPraiseReply : Reply {
    static constexpr MsgId msgId = 516175;
};
BOOST_DESCRIBE_STRUCT(LuckyStarPraiseReply, (), ())

struct LuckyStarBoxRequest {
    static constexpr MsgId msgId = 116176;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStarBoxRequest, (), (index))

struct LuckyStarBoxReply : Reply {
    static constexpr MsgId msgId = 516176;
};
BOOST_DESCRIBE_STRUCT(LuckyStarBoxReply, (), ())

struct LuckyStar2Request {
    static constexpr MsgId msgId = 116202;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2Request, (), ())

struct LuckyStar2Reply : Reply {
    static constexpr MsgId msgId = 516202;
    // What the activity's red mark is worked out from.
    int32_t praiseExFreeTime = 0;
    int32_t praiseTime = 0;
    int32_t freeTime = 0;
    /// 1 for a box that is ready to open.
    IntMap treasureStateList;
    int32_t remainTime = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2Reply, (),
                      (praiseExFreeTime, praiseTime, freeTime, treasureStateList, remainTime))

struct LuckyStar2DrawRequest {
    static constexpr MsgId msgId = 116203;
    int32_t type = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2DrawRequest, (), (type))

struct LuckyStar2DrawReply : Reply {
    static constexpr MsgId msgId = 516203;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2DrawReply, (), ())

struct LuckyStar2RankRequest {
    static constexpr MsgId msgId = 116204;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2RankRequest, (), ())

struct LuckyStar2RankReply : Reply {
    static constexpr MsgId msgId = 516204;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2RankReply, (), ())

struct LuckyStar2PraiseRequest {
    static constexpr MsgId msgId = 116205;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2PraiseRequest, (), (roleId))

struct LuckyStar2PraiseReply : Reply {
    static constexpr MsgId msgId = 516205;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2PraiseReply, (), ())

struct LuckyStar2BoxRequest {
    static constexpr MsgId msgId = 116206;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2BoxRequest, (), (index))

struct LuckyStar2BoxReply : Reply {
    static constexpr MsgId msgId = 516206;
};
BOOST_DESCRIBE_STRUCT(LuckyStar2BoxReply, (), ())

/// The daily single recharge: `type` 0 asks for the state, 1 claims the tier `cfgId`.
struct EverySingleRequest {
    static constexpr MsgId msgId = 116178;
    int32_t type = 0;
    int32_t cfgId = 0;
};
BOOST_DESCRIBE_STRUCT(EverySingleRequest, (), (type, cfgId))

struct EverySingleReply : Reply {
    static constexpr MsgId msgId = 516178;
};
BOOST_DESCRIBE_STRUCT(EverySingleReply, (), ())

/// `type` 0 the level ranking, 1 the power ranking.
struct ActivityRankRequest {
    static constexpr MsgId msgId = 116180;
    int32_t type = 0;
};
BOOST_DESCRIBE_STRUCT(ActivityRankRequest, (), (type))

struct ActivityRankReply : Reply {
    static constexpr MsgId msgId = 516180;
};
BOOST_DESCRIBE_STRUCT(ActivityRankReply, (), ())

struct ActivityRankPraiseRequest {
    static constexpr MsgId msgId = 116181;
    int32_t type = 0;
    /// The praised row.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(ActivityRankPraiseRequest, (), (type, index))

struct ActivityRankPraiseReply : Reply {
    static constexpr MsgId msgId = 516181;
};
BOOST_DESCRIBE_STRUCT(ActivityRankPraiseReply, (), ())

/// The update gift: `type` 0 asks for the state, 1 claims the row `index`.
struct UpdateGiftRequest {
    static constexpr MsgId msgId = 116209;
    int32_t type = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateGiftRequest, (), (type, index))

struct UpdateGiftReply : Reply {
    static constexpr MsgId msgId = 516209;
    int32_t type = 0;
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(UpdateGiftReply, (), (type, itemList))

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

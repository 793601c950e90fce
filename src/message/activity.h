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

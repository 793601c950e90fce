#pragma once

#include "message/records.h"

// The limited and open-server activities that have no proxy of their own: the praise ranks, the egg, the
// purchase palaces, the guild competition, the limited recharge tiers, the limited sign-in and the prize
// wheel.

namespace gb {

/// A place of a praise rank.
struct PraiseRankRow {
    /// 1 at the top.
    int32_t index = 0;
    /// Empty for a place that nobody holds.
    std::string roleName;
    /// 1 male, 2 female, anything else neither.
    int32_t roleSex = 0;
    /// Praises received.
    int32_t dianZan = 0;
    /// The holder's recharges during the activity, in diamonds.
    int32_t czZs = 0;
};
BOOST_DESCRIBE_STRUCT(PraiseRankRow, (), (index, roleName, roleSex, dianZan, czZs))

// The rich rank.

struct RichRankRequest {
    static constexpr MsgId msgId = 116081;
};
BOOST_DESCRIBE_STRUCT(RichRankRequest, (), ())

struct RichRankReply : Reply {
    static constexpr MsgId msgId = 516081;
    /// Until the activity ends.
    int32_t lastTime = 0;
    /// Until the day's settlement.
    int32_t todayTime = 0;
    /// The praises that the player has left today.
    int32_t todayZan = 0;
    /// The player's own recharges during the activity.
    int32_t sumMoneyZs = 0;
    std::vector<PraiseRankRow> qmthList;
};
BOOST_DESCRIBE_STRUCT(RichRankReply, (), (lastTime, todayTime, todayZan, sumMoneyZs, qmthList))

struct RichRankPraiseRequest {
    static constexpr MsgId msgId = 116082;
    /// The praised place, 1 to 6.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(RichRankPraiseRequest, (), (index))

struct RichRankPraiseReply : Reply {
    static constexpr MsgId msgId = 516082;
    int32_t todayZan = 0;
    /// The diamonds that the praise earned.
    int32_t awardZs = 0;
    std::vector<PraiseRankRow> qmthList;
};
BOOST_DESCRIBE_STRUCT(RichRankPraiseReply, (), (todayZan, awardZs, qmthList))

// The egg.

struct HitEggInfoRequest {
    static constexpr MsgId msgId = 116091;
};
BOOST_DESCRIBE_STRUCT(HitEggInfoRequest, (), ())

struct HitEggInfoReply : Reply {
    static constexpr MsgId msgId = 516091;
    /// The blows left.
    int32_t zdCount = 0;
    int32_t lastTime = 0;
    /// In tenths.
    int32_t sumMoneyZs = 0;
    /// By recharge step of the egg's table: above 0 once reached.
    IntMap awards;
};
BOOST_DESCRIBE_STRUCT(HitEggInfoReply, (), (zdCount, lastTime, sumMoneyZs, awards))

struct HitEggRequest {
    static constexpr MsgId msgId = 116092;
    /// The blows, 1 or 10.
    int32_t dztype = 0;
};
BOOST_DESCRIBE_STRUCT(HitEggRequest, (), (dztype))

struct HitEggReply : Reply {
    static constexpr MsgId msgId = 516092;
    int32_t zdCount = 0;
    std::vector<RewardInfo> awards;
    /// In step with `awards`: above 0 marks a critical prize.
    std::vector<int32_t> bjs;
};
BOOST_DESCRIBE_STRUCT(HitEggReply, (), (zdCount, awards, bjs))

/// A palace row that holds this many or more sells without a limit.
inline constexpr int32_t unlimitedPurchases = 99999;

struct PalaceInfoRequest {
    static constexpr MsgId msgId = 116101;
};
BOOST_DESCRIBE_STRUCT(PalaceInfoRequest, (), ())

struct PalaceInfoReply : Reply {
    static constexpr MsgId msgId = 516101;
    /// By row: the purchases left.
    IntMap canBuys;
    int32_t lastTime = 0;
    /// Until the daily reset.
    int32_t todayTime = 0;
};
BOOST_DESCRIBE_STRUCT(PalaceInfoReply, (), (canBuys, lastTime, todayTime))

struct PalaceBuyRequest {
    static constexpr MsgId msgId = 116102;
    int32_t buyId = 0;
    int32_t buyCount = 1;
};
BOOST_DESCRIBE_STRUCT(PalaceBuyRequest, (), (buyId, buyCount))

struct PalaceBuyReply : Reply {
    static constexpr MsgId msgId = 516102;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(PalaceBuyReply, (), (items))

// The guild competition.

struct GuildCompetitionRow {
    int32_t rank = 0;
    std::string gName;
    int32_t gLevel = 0;
    std::string roleName;
    /// The guild dungeon's progress: a stage id.
    int32_t fbJindu = 0;
    int32_t gPower = 0;
};
BOOST_DESCRIBE_STRUCT(GuildCompetitionRow, (), (rank, gName, gLevel, roleName, fbJindu, gPower))

struct GuildCompetitionRequest {
    static constexpr MsgId msgId = 116103;
};
BOOST_DESCRIBE_STRUCT(GuildCompetitionRequest, (), ())

struct GuildCompetitionReply : Reply {
    static constexpr MsgId msgId = 516103;
    std::vector<GuildCompetitionRow> actGuildzbList;
    int32_t lastTime = 0;
};
BOOST_DESCRIBE_STRUCT(GuildCompetitionReply, (), (actGuildzbList, lastTime))

// The limited recharge tiers.

struct LimitedSingleInfoRequest {
    static constexpr MsgId msgId = 116131;
};
BOOST_DESCRIBE_STRUCT(LimitedSingleInfoRequest, (), ())

struct LimitedSingleInfoReply : Reply {
    static constexpr MsgId msgId = 516131;
    IntMap awards;
    IntMap canAwards;
    /// Until the activity ends.
    int32_t actTime = 0;
    /// Until the daily reset.
    int32_t lastTime = 0;
};
BOOST_DESCRIBE_STRUCT(LimitedSingleInfoReply, (), (awards, canAwards, actTime, lastTime))

struct LimitedCountInfoRequest {
    static constexpr MsgId msgId = 116132;
};
BOOST_DESCRIBE_STRUCT(LimitedCountInfoRequest, (), ())

struct LimitedCountInfoReply : Reply {
    static constexpr MsgId msgId = 516132;
    /// An absent tier is not reached yet.
    IntMap awards;
    int32_t actTime = 0;
    int32_t lastTime = 0;
    /// In tenths.
    int32_t sumMoney = 0;
};
BOOST_DESCRIBE_STRUCT(LimitedCountInfoReply, (), (awards, actTime, lastTime, sumMoney))

struct LimitedTierClaimRequest {
    static constexpr MsgId msgId = 116133;
    /// 2 a single tier, 3 a cumulative one.
    int32_t atype = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(LimitedTierClaimRequest, (), (atype, index))

struct LimitedTierClaimReply : Reply {
    static constexpr MsgId msgId = 516133;
    std::vector<RewardInfo> items;
    int32_t atype = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(LimitedTierClaimReply, (), (items, atype, index))

// The limited sign-in.

struct LimitedSignInRequest {
    static constexpr MsgId msgId = 116134;
};
BOOST_DESCRIBE_STRUCT(LimitedSignInRequest, (), ())

struct LimitedSignInReply : Reply {
    static constexpr MsgId msgId = 516134;
    /// The slots collected, of seven, from 0.
    std::vector<int32_t> gotGoods;
    /// 1 once today's sign-in is done.
    int32_t awardSign = 0;
    int32_t leftTime = 0;
    /// Until the next sign-in day.
    int32_t dayLeft = 0;
};
BOOST_DESCRIBE_STRUCT(LimitedSignInReply, (), (gotGoods, awardSign, leftTime, dayLeft))

struct LimitedSignInClaimRequest {
    static constexpr MsgId msgId = 116135;
};
BOOST_DESCRIBE_STRUCT(LimitedSignInClaimRequest, (), ())

struct LimitedSignInClaimReply : Reply {
    static constexpr MsgId msgId = 516135;
    /// The last is the slot just collected.
    std::vector<int32_t> gotGoods;
    int32_t awardSign = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(LimitedSignInClaimReply, (), (gotGoods, awardSign, items))

// The six-slot prize wheel.

struct PrizeWheelRequest {
    static constexpr MsgId msgId = 116138;
};
BOOST_DESCRIBE_STRUCT(PrizeWheelRequest, (), ())

struct PrizeWheelReply : Reply {
    static constexpr MsgId msgId = 516138;
    int32_t leftTime = 0;
};
BOOST_DESCRIBE_STRUCT(PrizeWheelReply, (), (leftTime))

struct PrizeWheelDrawRequest {
    static constexpr MsgId msgId = 116139;
    /// 1 ten draws, 0 one.
    int32_t playType = 0;
};
BOOST_DESCRIBE_STRUCT(PrizeWheelDrawRequest, (), (playType))

struct PrizeWheelDrawReply : Reply {
    static constexpr MsgId msgId = 516139;
    /// The slot won, from 0.
    int32_t gotIndex = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(PrizeWheelDrawReply, (), (gotIndex, items))

// The open-server praise rank and purchase palace.

struct OpenPraiseRankRequest {
    static constexpr MsgId msgId = 116111;
};
BOOST_DESCRIBE_STRUCT(OpenPraiseRankRequest, (), ())

struct OpenPraiseRankReply : Reply {
    static constexpr MsgId msgId = 516111;
    int32_t lastTime = 0;
    int32_t todayTime = 0;
    int32_t todayZan = 0;
    int32_t sumMoneyZs = 0;
    std::vector<PraiseRankRow> qmthList;
};
BOOST_DESCRIBE_STRUCT(OpenPraiseRankReply, (), (lastTime, todayTime, todayZan, sumMoneyZs, qmthList))

struct OpenPraiseRequest {
    static constexpr MsgId msgId = 116112;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(OpenPraiseRequest, (), (index))

struct OpenPraiseReply : Reply {
    static constexpr MsgId msgId = 516112;
    int32_t todayZan = 0;
    int32_t awardZs = 0;
    std::vector<PraiseRankRow> qmthList;
};
BOOST_DESCRIBE_STRUCT(OpenPraiseReply, (), (todayZan, awardZs, qmthList))

struct YesterdayRankRequest {
    static constexpr MsgId msgId = 116113;
};
BOOST_DESCRIBE_STRUCT(YesterdayRankRequest, (), ())

struct YesterdayRankReply : Reply {
    static constexpr MsgId msgId = 516113;
    std::vector<PraiseRankRow> preList;
};
BOOST_DESCRIBE_STRUCT(YesterdayRankReply, (), (preList))

struct OpenPalaceInfoRequest {
    static constexpr MsgId msgId = 116121;
};
BOOST_DESCRIBE_STRUCT(OpenPalaceInfoRequest, (), ())

struct OpenPalaceInfoReply : Reply {
    static constexpr MsgId msgId = 516121;
    IntMap canBuys;
    int32_t lastTime = 0;
    int32_t todayTime = 0;
};
BOOST_DESCRIBE_STRUCT(OpenPalaceInfoReply, (), (canBuys, lastTime, todayTime))

struct OpenPalaceBuyRequest {
    static constexpr MsgId msgId = 116122;
    int32_t buyId = 0;
    int32_t buyCount = 1;
};
BOOST_DESCRIBE_STRUCT(OpenPalaceBuyRequest, (), (buyId, buyCount))

struct OpenPalaceBuyReply : Reply {
    static constexpr MsgId msgId = 516122;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(OpenPalaceBuyReply, (), (items))

}  // namespace gb

/*
 * Holds the role's record and its numeric properties, and announces changes through signals. The
 * setters hand an id and a value to updateProperty, which stores the value and then raises
 * whatever signals its table lists for that id. The getters read the map back, most of them cut to
 * an int by `whole`, and an id that was never received reads as 0. The record is protected, so a
 * derived class can reach the fields that updateProperty keeps out of the map.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "conf/constants.h"
#include "engine/base/callback.h"
#include "message/records.h"

namespace gb {

/// The role as the server sent it. Its `roleProperty` list lives on as the map `Property`.
struct RoleRecord : RoleInfo {
    /// Reals, because purchases are counted as units divided by the units of one purchase.
    std::map<int, double> Property;
    /// Today's purchases of stamina and of adventure tickets.
    double buyCount = 0;
    // Updates by id leave this and `buyCount` alone: TILI_BUY and VIP_BUY_ADVENT are entries of
    // the map, separate from these two fields.
    double advbuyCount = 0;
};

/// The player's properties by id and by name. Most are red-point counters, which the server keeps and
/// we only show. A push and a named setter take the same road, and so raise the same signals.
class PlayerProperties {
public:
    // Raised once the value is stored, for the open screen that shows it.
    /// The shop's recharge page.
    Signal<> rechargeChanged;
    /// The role screen.
    Signal<> vipChanged;
    /// The red points of the main top layer, of the main screen and of the activity hub.
    Signal<> topRedPointsChanged;
    // Updates by id raise this for EVERY_SINGLE, EVERY_SINGLE_OFF, NEWBIE_OPEN and NEWBIE_RED.
    Signal<> mainRedPointsChanged;
    // In an update by id this follows topRedPointsChanged, except for LUCKY_STAR, where it comes
    // first and giftEventsChanged second.
    Signal<> activityRedPointsChanged;
    /// The main screen's gift-events button.
    Signal<> giftEventsChanged;
    /// The new-server event has opened, which takes the main screen's dot of the day off its button.
    Signal<> newbieEventSeen;
    /// The head bar: the role's name, level and purse.
    Signal<> headChanged;
    /// A push of properties has been stored whole, after which the main screen also shows or hides its
    /// event buttons anew.
    Signal<> propertiesPushed;

    // Every setter below ends here. An id that needs a record field or a signal gets them from its
    // row in ListProperty, so the setters themselves hold no such logic.
    void updateProperty(int id, double value);
    // Calls updateProperty once for each pair, so a list with several red-point ids raises the
    // same signal several times. A listener may run while later entries of the list still hold
    // their old values.
    void updateAllProperty(const PropertyList& properties);
    /// 0 when it was never received.
    double getProperty(int id) const;

    // These four are read from the role record.
    void _setRoleExp(int value) { updateProperty(Id::EXP, value); }
    // Written to `role_.roleLevel` alone and without a signal. The map gets no entry, so
    // getProperty(LV) does not reflect it.
    void _setRoleLevel(int value) { updateProperty(Id::LV, value); }
    // Takes the same way as the level: the record field `power` only, no map entry and no signal.
    void _setPower(int value) { updateProperty(Id::POWER, value); }
    // Unlike the three above, this is kept twice, in `role_.vip` and in the map, and it raises
    // rechargeChanged before vipChanged.
    void _setVip(int value) { updateProperty(Id::VIPLV, value); }

    // Cast straight to 64 bits instead of going through `whole`: 3000000000 is more than a 32-bit
    // int holds, yet it comes back unchanged.
    int64_t getSeverTime() const { return static_cast<int64_t>(getProperty(Id::SEVER_TIME)); }
    // A double holds every whole number up to 9007199254740992 (2 to the 53rd) exactly, so a time
    // within that range survives being stored and read.
    void setSeverTime(int64_t time) { updateProperty(Id::SEVER_TIME, static_cast<double>(time)); }
    /// The purchases of stamina and of adventure tickets that are left today.
    double getTliBuy() const { return getProperty(Id::TILI_BUY); }
    // Taken and returned as a double to keep the fraction: 1.5 reads back as 1.5, where `whole`
    // would give 1.
    void _setTliBuy(double value) { updateProperty(Id::TILI_BUY, value); }
    double getAdventBuy() const { return getProperty(Id::VIP_BUY_ADVENT); }
    // Keeps its fraction in the same way as the stamina purchases.
    void _setAdventBuy(double value) { updateProperty(Id::VIP_BUY_ADVENT, value); }
    /// Nothing, and a debug line, until the server has sent it.
    std::optional<int> getAdventMaxCount() const;
    // After this call getAdventMaxCount returns a value even if 0 was stored, because it asks
    // whether the id is present and not what it holds.
    void _setAdventMaxCount(int value) { updateProperty(Id::ADVENT_MAXCOUNT, value); }
    /// The hatching event shows no red point, whatever is stored.
    int getHatchRed() const { return 0; }
    // The value is stored all the same, so getProperty(HATCH) returns it while getHatchRed stays
    // at 0.
    void setHatchRed(int value) { updateProperty(Id::HATCH, value); }

    // From here on the getters share one pattern: a missing id gives 0, which cannot be told from
    // a stored 0. Where that difference matters, test the map for the id as getAdventMaxCount
    // does.
    int getYJnumber() const { return whole(Id::REAND_YOUJIAN); }
    void _setYJnumber(int value) { updateProperty(Id::REAND_YOUJIAN, value); }
    int getVipExp() const { return whole(Id::VIPEXP); }
    // Raises rechargeChanged but not vipChanged, and has no field in the record; the map is its
    // only home.
    void _setVIPEXP(int value) { updateProperty(Id::VIPEXP, value); }
    // red_point::activities adds one when this is exactly 1; any other value, 2 included, adds
    // nothing.
    int getFirst40303() const { return whole(Id::FIRST); }
    void _setFirt(int value) { updateProperty(Id::FIRST, value); }
    int getAdventresetTime() const { return whole(Id::ADVENT_TIMES_RESET); }
    // This id has no row in ListProperty, so the value is stored silently and no screen hears of
    // it through updateProperty.
    void _setAdventresetTime(int value) { updateProperty(Id::ADVENT_TIMES_RESET, value); }
    int getAthleticsTimerest() const { return whole(Id::ATHLETICS_TIMES_RESET); }
    void _setAthleticsTimerest(int value) { updateProperty(Id::ATHLETICS_TIMES_RESET, value); }
    int getTiliTimesReset() const { return whole(Id::TILI_TIMES_RESET); }
    void _setTiliTimesReset(int value) { updateProperty(Id::TILI_TIMES_RESET, value); }
    // Any value above 0 gives the cross-ladder tile a plain dot; the number itself is not shown.
    int getCrossRedpoint() const { return whole(Id::READND_CROSS_COUNT); }
    void _setCrossRedpoint(int value) { updateProperty(Id::READND_CROSS_COUNT, value); }
    int getTili() const { return whole(Id::TILI); }
    void _setTli(int value) { updateProperty(Id::TILI, value); }
    int getMaxtli() const { return whole(Id::MAX_TILI); }
    void _setMaxtli(int value) { updateProperty(Id::MAX_TILI, value); }
    int getTiliTimes() const { return whole(Id::TILI_TIMES); }
    void _setTiliTimes(int value) { updateProperty(Id::TILI_TIMES, value); }
    int getAdventCount() const { return whole(Id::ADVENT_COUNT); }
    // Raises topRedPointsChanged alone, without the activity signal that most ids with
    // topRedPointsChanged also raise.
    void _setAdventCount(int value) { updateProperty(Id::ADVENT_COUNT, value); }
    int getAdventTime() const { return whole(Id::ADVENT_TIMES); }
    void _setAdventTime(int value) { updateProperty(Id::ADVENT_TIMES, value); }
    // The arena tile shows this number itself, with values below 0 shown as 0.
    int getAthleticsCout() const { return whole(Id::ATHLETICS_COUT); }
    void _setAthleticsCout(int value) { updateProperty(Id::ATHLETICS_COUT, value); }
    int getMaxAthleticsMax() const { return whole(Id::ATHLETICS_MAX); }
    void _setAthleticsMax(int value) { updateProperty(Id::ATHLETICS_MAX, value); }
    int getAthleticsLastTime() const { return whole(Id::ATHLETICS_TIMES_LAST); }
    void _setAthleticsLastTime(int value) { updateProperty(Id::ATHLETICS_TIMES_LAST, value); }
    int getZCnumber() const { return whole(Id::REAND_ZHAOCAI); }
    // Raises topRedPointsChanged and then activityRedPointsChanged, since red_point::activities
    // adds this counter to its total.
    void _setZCnumber(int value) { updateProperty(Id::REAND_ZHAOCAI, value); }
    int getChiJnumber() const { return whole(Id::REAND_CHIJI); }
    void _setChiJnumber(int value) { updateProperty(Id::REAND_CHIJI, value); }
    int getQDnumber() const { return whole(Id::REAND_QIAODAO); }
    void _setQDnumber(int value) { updateProperty(Id::REAND_QIAODAO, value); }
    int getVIPLBnumber() const { return whole(Id::REAND_VIPLIBAO); }
    void _setVIPLBnumber(int value) { updateProperty(Id::REAND_VIPLIBAO, value); }
    int getRWnumber() const { return whole(Id::REAND_TASK); }
    void _setRWnumber(int value) { updateProperty(Id::REAND_TASK, value); }
    int getCJnumber() const { return whole(Id::REAND_ACHI); }
    void _setCJnumber(int value) { updateProperty(Id::REAND_ACHI, value); }
    int getHaoYNumber() const { return whole(Id::REAND_HAOYOUTL); }
    void _setHaoYNumber(int value) { updateProperty(Id::REAND_HAOYOUTL, value); }
    // Above 0 this lights the guild dot at any level, provided the role has a guild.
    int getGongHJLNumber() const { return whole(Id::REAND_GONGHUILJ); }
    void _setGongHJLNumber(int value) { updateProperty(Id::REAND_GONGHUILJ, value); }
    // Counts towards the guild dot only from level 30, unlike the other guild counters.
    int getGongHFuBJLNumber() const { return whole(Id::REAND_GONGHUIFUBENJL); }
    void _setGongHFuBJLNumber(int value) { updateProperty(Id::REAND_GONGHUIFUBENJL, value); }
    int getGongHTongGJLNumber() const { return whole(Id::REAND_GONGHUITONGGUOJL); }
    void _setGongHTongGJLNumber(int value) { updateProperty(Id::REAND_GONGHUITONGGUOJL, value); }
    int getDengJJLNumber() const { return whole(Id::REAND_DENGJIJL); }
    void _setDengJJLNumber(int value) { updateProperty(Id::REAND_DENGJIJL, value); }
    // One of the counters that light the guild dot; a role without a guild sees none of them.
    int getShenHeNumber() const { return whole(Id::REAND_SHENHE); }
    void _setShenHeNumber(int value) { updateProperty(Id::REAND_SHENHE, value); }
    // Works as a state and not as a count: the tower tile has its dot at exactly 1, so 2 shows
    // nothing.
    int getTowerNumber() const { return whole(Id::REAND_TOWER); }
    void setTowerNumber(int value) { updateProperty(Id::REAND_TOWER, value); }
    int getMeiRiNumber() const { return whole(Id::REAND_MEIRICHONGZHI); }
    void _setMeiRiNumber(int value) { updateProperty(Id::REAND_MEIRICHONGZHI, value); }
    // Added in full to the activities total, so 3 here raises that badge by 3. A value below 0
    // adds nothing and takes nothing from the other counters.
    int getDanCNumber() const { return whole(Id::REAND_DANCHONG); }
    void _setDanCNumber(int value) { updateProperty(Id::REAND_DANCHONG, value); }
    int getLeiCNumber() const { return whole(Id::REAND_LEICHONG); }
    void _setLeiCNumber(int value) { updateProperty(Id::REAND_LEICHONG, value); }
    int getWangNumber() const { return whole(Id::REAND_XUNSHOUWANG); }
    void _setWangNumber(int value) { updateProperty(Id::REAND_XUNSHOUWANG, value); }
    int getWangSetNumber() const { return whole(Id::REAND_XUNSHOUWANGSET); }
    void _setWangSetNumber(int value) { updateProperty(Id::REAND_XUNSHOUWANGSET, value); }
    // Shown as a number on the tournament tile, with values below 0 shown as 0.
    int getBaoMingNumber() const { return whole(Id::REAND_XUNSHOUBAOMING); }
    void _setBaoMingNumber(int value) { updateProperty(Id::REAND_XUNSHOUBAOMING, value); }
    int getDoubleRecharge() const { return whole(Id::REAND_DOUBLE_RECHARGE); }
    void _setDoubleRecharge(int value) { updateProperty(Id::REAND_DOUBLE_RECHARGE, value); }
    // Only whether this is above 0 matters to the islands tile, which shows a plain dot.
    int getDigNumber() const { return whole(Id::REAND_DIG); }
    void _setDigNumber(int value) { updateProperty(Id::REAND_DIG, value); }
    int get11Redpoint() const { return whole(Id::REAND_11_REAND); }
    void _set11Redpoint(int value) { updateProperty(Id::REAND_11_REAND, value); }
    int get11OpenFunc() const { return whole(Id::REAND_11_OPEN); }
    void _set11OpenFunc(int value) { updateProperty(Id::REAND_11_OPEN, value); }
    int getDigFuchou() const { return whole(Id::REAND_DIG_FUCHOU); }
    void _setDigFuchou(int value) { updateProperty(Id::REAND_DIG_FUCHOU, value); }
    // Above 0 puts a plain dot on the camp-battle tile.
    int getCamp() const { return whole(Id::REAND_CAMP); }
    void _setCamp(int value) { updateProperty(Id::REAND_CAMP, value); }
    int getRichRank() const { return whole(Id::RICHRANK); }
    // Raises giftEventsChanged, although red_point::giftEvents sums RICHRANKNUM and not this
    // value.
    void _setRichRank(int value) { updateProperty(Id::RICHRANK, value); }
    // Part of the sum behind the gift-events dot, where one counter above 0 is enough.
    int getRichRankNumber() const { return whole(Id::RICHRANKNUM); }
    void _setRichRankNumber(int value) { updateProperty(Id::RICHRANKNUM, value); }
    int getOpenActPraiseNumber() const { return whole(Id::OPEN_ACT_PRAISE); }
    void _setOpenActPraiseNumber(int value) { updateProperty(Id::OPEN_ACT_PRAISE, value); }
    // Above 0 puts a plain dot on the daily-dungeons tile.
    int getDayFubenNumber() const { return whole(Id::REAND_DAYFUBEN); }
    void _setDayFubenNumber(int value) { updateProperty(Id::REAND_DAYFUBEN, value); }
    int getMonthCard() const { return whole(Id::READND_MONTH_BUY); }
    void _setMonthCard(int value) { updateProperty(Id::READND_MONTH_BUY, value); }
    int getMonthAllCard() const { return whole(Id::READND_MONTH_ALL); }
    void _setMonthAllCard(int value) { updateProperty(Id::READND_MONTH_ALL, value); }
    int getMonthactiveNumber() const { return whole(Id::READND_MONTH_ACIVE); }
    void _setMonthactiveNumber(int value) { updateProperty(Id::READND_MONTH_ACIVE, value); }
    // red_point::activities adds 0, 1 or 2 for this. The value 3 means done and adds 0, while
    // other values are clamped, so 5 adds 2 and -1 adds 0.
    int getMonth() const { return whole(Id::READND_MONTH_SHOW); }
    void _setMonth(int value) { updateProperty(Id::READND_MONTH_SHOW, value); }
    int getTthlRedpoint() const { return whole(Id::READND_TTHL_REDP); }
    void _setTthlRedpoint(int value) { updateProperty(Id::READND_TTHL_REDP, value); }
    // Counted by red_point::giftEvents, whereas READND_TTHL_REDP just above is counted by
    // red_point::activities.
    int getXfhlRedpoint() const { return whole(Id::READND_XFHL_REDP); }
    void _setXfhlRedpoint(int value) { updateProperty(Id::READND_XFHL_REDP, value); }
    // Adds one to the activities total when it is exactly 2; at 1 it adds nothing.
    int get100() const { return whole(Id::REAND_100); }
    void _set100(int value) { updateProperty(Id::REAND_100, value); }
    int get100_limite() const { return whole(Id::REAND_100_limit); }
    void _set100_limite(int value) { updateProperty(Id::REAND_100_limit, value); }
    int get100_limite_3010() const { return whole(Id::REAND_100_limit_3010); }
    void _set100_limite_3010(int value) { updateProperty(Id::REAND_100_limit_3010, value); }
    int getBoss() const { return whole(Id::REAND_BOSS); }
    void _setBoss(int value) { updateProperty(Id::REAND_BOSS, value); }
    int getGetTaskHy() const { return whole(Id::REAND_TASK_GET); }
    void _setGetTaskHy(int value) { updateProperty(Id::REAND_TASK_GET, value); }
    int getMaxChapterId() const { return whole(Id::MAX_CHAPTER_ID); }
    void _setMaxChapterId(int value) { updateProperty(Id::MAX_CHAPTER_ID, value); }
    int getRednewBag() const { return whole(Id::NEWBAG_REAND); }
    void _setRednewBag(int value) { updateProperty(Id::NEWBAG_REAND, value); }
    int getNewRed() const { return whole(Id::NEWRED); }
    void _setNewRed(int value) { updateProperty(Id::NEWRED, value); }
    // Added in full to the activities total, as are RANK_LEVEL, RANK_POWER, EXPANSION, ACT_CRYSTAL
    // and TOUZHI_DAY.
    int getOldPlayerRed() const { return whole(Id::OLDPLAYER); }
    void setOldPlayerRed(int value) { updateProperty(Id::OLDPLAYER, value); }
    int getNewBieOpen() const { return whole(Id::NEWBIE_OPEN); }
    void setNewBieOpen(int value) { updateProperty(Id::NEWBIE_OPEN, value); }
    int getNewbieRed() const { return whole(Id::NEWBIE_RED); }
    // Raises mainRedPointsChanged only; newbieEventSeen is a separate signal that no update by id
    // raises.
    void setNewbieRed(int value) { updateProperty(Id::NEWBIE_RED, value); }
    int getCreateDay() const { return whole(Id::CREATE_DAY); }
    void setCreateDay(int value) { updateProperty(Id::CREATE_DAY, value); }
    int getTouziDay() const { return whole(Id::TOUZHI_DAY); }
    void setTouziDay(int value) { updateProperty(Id::TOUZHI_DAY, value); }
    int getScience() const { return whole(Id::SCIENCE_RESET); }
    void setScience(int value) { updateProperty(Id::SCIENCE_RESET, value); }
    int getLuckyStar() const { return whole(Id::LUCKY_STAR); }
    // Raises activityRedPointsChanged and then giftEventsChanged. The value itself is summed by
    // red_point::giftEvents and not by red_point::activities.
    void setLuckyStar(int value) { updateProperty(Id::LUCKY_STAR, value); }
    int getActAwak() const { return whole(Id::ACT_AWAK); }
    void setActAwak(int value) { updateProperty(Id::ACT_AWAK, value); }
    int getRankLevel() const { return whole(Id::RANK_LEVEL); }
    void setRankLevel(int value) { updateProperty(Id::RANK_LEVEL, value); }
    int getRankPower() const { return whole(Id::RANK_POWER); }
    void setRankPower(int value) { updateProperty(Id::RANK_POWER, value); }
    int getEverySingle() const { return whole(Id::EVERY_SINGLE); }
    void setEverySingle(int value) { updateProperty(Id::EVERY_SINGLE, value); }
    int getExpansion() const { return whole(Id::EXPANSION); }
    void setExpansion(int value) { updateProperty(Id::EXPANSION, value); }
    int getEverySingleOff() const { return whole(Id::EVERY_SINGLE_OFF); }
    void setEverySingleOff(int value) { updateProperty(Id::EVERY_SINGLE_OFF, value); }
    int getFirstRed() const { return whole(Id::FIRST_RED); }
    void _setFirstRed(int value) { updateProperty(Id::FIRST_RED, value); }
    int getFirstLevel() const { return whole(Id::FIRST_LEVEL); }
    void _setFirstLevel(int value) { updateProperty(Id::FIRST_LEVEL, value); }
    // The three year counters are summed separately for the gift-events dot, so a negative value
    // in one cannot hide a positive value in another.
    int getYearCharge() const { return whole(Id::YAER_CHARGE); }
    void setYearCharge(int value) { updateProperty(Id::YAER_CHARGE, value); }
    int getYearTask() const { return whole(Id::YAER_TASK); }
    void setYearTask(int value) { updateProperty(Id::YAER_TASK, value); }
    int getYearShop() const { return whole(Id::YAER_SHOP); }
    void setYearShop(int value) { updateProperty(Id::YAER_SHOP, value); }
    int getLimitLogin() const { return whole(Id::LIMIT_LOGIN); }
    void setLimitLogin(int value) { updateProperty(Id::LIMIT_LOGIN, value); }
    int getLimitExchange() const { return whole(Id::LIMIT_EXCHANGE); }
    void setLimitExchange(int value) { updateProperty(Id::LIMIT_EXCHANGE, value); }
    // Lights the gift-events dot only while the caller of red_point::giftEvents says that the cash
    // window is open.
    int getCashAward() const { return whole(Id::CASH_AWARD); }
    void setCashAward(int value) { updateProperty(Id::CASH_AWARD, value); }
    int getSkspRead() const { return whole(Id::BIG_SKSP); }
    void setSkspRead(int value) { updateProperty(Id::BIG_SKSP, value); }
    int getCrystal() const { return whole(Id::ACT_CRYSTAL); }
    void _setCrystal(int value) { updateProperty(Id::ACT_CRYSTAL, value); }
    // red_point::giftEvents tests this apart from its sum; a value above 0 lights the dot on its
    // own.
    int _getATT_40915() const { return whole(Id::ATT_40915); }
    void _setATT_40915(int value) { updateProperty(Id::ATT_40915, value); }
    int getLuckyStar2() const { return whole(Id::LUCKY_STAR2); }
    // Stored without a signal, unlike LUCKY_STAR, although both are summed for the same dot.
    void setLuckyStar2(int value) { updateProperty(Id::LUCKY_STAR2, value); }
    int _getOnlineTime() const { return whole(Id::ONLINE_TIME); }
    void _setOnlineTime(int value) { updateProperty(Id::ONLINE_TIME, value); }
    int _getATT_40914() const { return whole(Id::ATT_40914); }
    void _setATT_40914(int value) { updateProperty(Id::ATT_40914, value); }
    int getUpdateGift() const { return whole(Id::UPDATE_GIFT_RP); }
    void _setUpdateGift(int value) { updateProperty(Id::UPDATE_GIFT_RP, value); }
    // Each decimal digit is a flag of its own, read by G_getRedPointAtIdx with a card's battle
    // slot as the index. For 101 the flags at indexes 0 and 2 are set. An int has at most ten
    // digits, so no flag lies beyond index 9.
    int getFruitRedpoint() const { return whole(Id::FRUIT_COMPOSE); }
    void _setFruitRedpoint(int value) { updateProperty(Id::FRUIT_COMPOSE, value); }
    int getGeneAwaken() const { return whole(Id::GENE_AWAKEN); }
    void setGeneAwaken(int value) { updateProperty(Id::GENE_AWAKEN, value); }

protected:
    // Code in a derived class that writes here directly bypasses updateProperty, and with it the
    // signals that keep the screens current.
    RoleRecord role_;

private:
    using Id = property_index::Id;

    // Cuts towards zero: 2.9 gives 2 and -0.5 gives 0. The stored value must fit in an int,
    // because the cast is undefined outside that range.
    int whole(Id id) const { return static_cast<int>(getProperty(id)); }
};

}  // namespace gb

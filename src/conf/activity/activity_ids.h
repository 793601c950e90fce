/*
 * Names the activity ids as compile-time constants, so code can compare them with the ids found in
 * data. The values are shared with table rows, so changing one here alone would break the match.
 * The groups follow the page that an activity belongs to, which its number does not always reveal.
 * The numbers have gaps, so a range of them cannot be walked as if each were an activity.
 */
#pragma once

namespace gb::activity_id {

// The ids of the activities, as the switches, the claims and the table rows name them; the client and
// the stand-in share them.

// The welfare hub's own.
inline constexpr int goldPurchase = 1001;
inline constexpr int mealStamina = 1002;
inline constexpr int levelGift = 1003;
inline constexpr int giftCodes = 1004;
inline constexpr int dailyFirstRecharge = 1005;
inline constexpr int singleRecharge = 1006;
// The limited hub has its own cumulative recharge, 3004. With separate ids, each has its own table
// row and switch.
inline constexpr int cumulativeRecharge = 1007;
inline constexpr int crazyFeedback = 1008;
inline constexpr int invitation = 1009;
inline constexpr int guildCompetition = 1010;
inline constexpr int openPalace = 1011;
inline constexpr int openPraise = 1012;
inline constexpr int monthCards = 1013;
inline constexpr int vipShop = 1014;
inline constexpr int dailyGift = 1015;

// The main hub.
inline constexpr int unlockGift = 1018;
inline constexpr int dailyDiamonds = 1019;
inline constexpr int hatching = 1020;
inline constexpr int pointsShop = 1021;
inline constexpr int comeback = 1022;
inline constexpr int firstRechargeGift = 1023;
inline constexpr int investPlan = 1024;
inline constexpr int levelRanking = 1029;
inline constexpr int powerRanking = 1030;
inline constexpr int expansion = 1031;
inline constexpr int luckyStar = 1032;
inline constexpr int crystalShop = 1040;
inline constexpr int updateGift = 1042;

// The double-eleven page.
inline constexpr int doubleRecharge = 2001;
inline constexpr int doubleSign = 2002;
inline constexpr int doubleWheel = 2003;

// The limited hub.
inline constexpr int diceBoard = 1044;
// This second lucky-star edition is numbered in the 1000s like the first, 1032, though it sits in
// the limited hub.
inline constexpr int luckyStar2 = 1049;
inline constexpr int richRank = 3001;
inline constexpr int hitEgg = 3002;
inline constexpr int limitedPalace = 3003;
inline constexpr int limitedCumulative = 3004;
inline constexpr int limitedSingle = 3005;
inline constexpr int sevenDaySignIn = 3006;
inline constexpr int prizeWheel = 3007;
inline constexpr int limitedMonthCards = 3008;
// Two limited unlock gifts, 3009 and 3010, stand beside the main hub's 1018; an id must not be
// reused between them.
inline constexpr int limitedUnlockGift = 3009;
inline constexpr int limitedUnlockGift2 = 3010;
inline constexpr int ticketLottery = 3011;
inline constexpr int luckyBags = 3012;
inline constexpr int notices = 3013;
inline constexpr int redPacketReels = 3014;
inline constexpr int treasurePot = 3015;
inline constexpr int awakening = 3016;
inline constexpr int everySingle = 3017;
inline constexpr int yearCelebration = 3018;
inline constexpr int loginGift = 3019;
inline constexpr int limitedExchange = 3020;
inline constexpr int numberGuessing = 3023;

// The spending hub.
inline constexpr int spendGifts = 4001;

}  // namespace gb::activity_id

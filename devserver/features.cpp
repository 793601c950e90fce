/*
 * Registers the features of the server with one `Rules` object by calling their install functions
 * in turn. `INSTALL` declares a function inside `installFeatures` just before calling it; such a
 * local declaration names a function of the enclosing namespace, so the definition must be in
 * `gb::dev` and not in an unnamed namespace.
 */
#include "devserver/rules.h"

/// Calls a feature's `void installX(Rules&)`, which needs no header.
#define INSTALL(function)  \
    void function(Rules&); \
    function(rules)

namespace gb::dev {

// The parameter must keep the name `rules`, because the macro passes it by that name. A new
// feature needs its definition and a line here; a misspelt name still compiles and fails at
// linking.
void installFeatures(Rules& rules) {
    // Calls run from top to bottom, so a feature registers its handlers before those below it. The
    // macro expands to two statements and would need braces under an `if`.
    INSTALL(installLogin);
    INSTALL(installConsole);
    INSTALL(installPlayer);
    INSTALL(installGuide);
    INSTALL(installVeteran);
    INSTALL(installCards);
    INSTALL(installGenes);
    INSTALL(installEquipment);
    INSTALL(installWorkshop);
    INSTALL(installBattle);
    INSTALL(installExhibitions);
    INSTALL(installArena);
    INSTALL(installCamp);
    INSTALL(installContest);
    INSTALL(installContestBets);
    INSTALL(installContestShop);
    INSTALL(installContestChampion);
    INSTALL(installCross);
    INSTALL(installKingsWar);
    INSTALL(installSecondContest);
    INSTALL(installDrawMachine);
    INSTALL(installCampaign);
    INSTALL(installLeader);
    INSTALL(installScience);
    INSTALL(installFruit);
    INSTALL(installRunes);
    INSTALL(installLineup);
    INSTALL(installBag);
    INSTALL(installProfile);
    INSTALL(installTower);
    INSTALL(installActivity);
    INSTALL(installLottery);
    INSTALL(installLuckyStar);
    INSTALL(installDoubleEleven);
    INSTALL(installEventShops);
    INSTALL(installLotteryWheels);
    INSTALL(installClaims);
    INSTALL(installMeal);
    INSTALL(installLuckyBags);
    INSTALL(installHatching);
    INSTALL(installComeback);
    INSTALL(installInvitation);
    INSTALL(installTicketLottery);
    INSTALL(installNumberGuessing);
    INSTALL(installYear);
    INSTALL(installDailyWelfare);
    INSTALL(installMonopoly);
    INSTALL(installAdventure);
    INSTALL(installDungeon);
    INSTALL(installBoss);
    INSTALL(installIsland);
    INSTALL(installIslandFriends);
    INSTALL(installIslandRaids);
    INSTALL(installDraw);
    INSTALL(installShop);
    INSTALL(installRecharge);
    INSTALL(installRanking);
    INSTALL(installLimited);
    INSTALL(installRechargeRewards);
    INSTALL(installSignIn);
    INSTALL(installGiftCode);
    INSTALL(installTask);
    INSTALL(installGuild);
    INSTALL(installGuildDungeon);
    INSTALL(installGuildPrayer);
    INSTALL(installGuildTech);
    INSTALL(installChat);
    INSTALL(installFriends);
    INSTALL(installMail);
    INSTALL(installBigWorld);
}

}  // namespace gb::dev

/*
 * Installs the game's features one after another on a single Game. Each install function is
 * declared here by hand instead of through a header of its feature, and installFeatures then calls
 * them in the order of the declarations. Only the order of the calls has an effect when the
 * program runs.
 */
#include "app/features.h"

namespace gb {

// Each is defined in its feature's install.cpp. They install from the bottom up: common/, then the folders
// in FEATURE_ORDER (tools/check_includes.py), which ./check holds this list to. Whatever an install connects
// to, a proxy's signals or a manager, stands below it and is there by then.
void installCommon(Game&);
// The compiler cannot check these against their definitions. A name or parameter that differs from
// the feature's own shows up as an unresolved symbol when linking, so a renamed install has to
// change in its definition, here and in the call below.
void installGuide(Game&);
void installHatch(Game&);
void installDoubleEleven(Game&);
void installLogin(Game&);
void installChat(Game&);
void installRedbag(Game&);
void installShop(Game&);
void installTask(Game&);
void installRecharge(Game&);
void installEventShops(Game&);
void installTicketLottery(Game&);
void installLotteryWheels(Game&);
void installDailyWelfare(Game&);
void installRanking(Game&);
void installLimited(Game&);
void installMonopoly(Game&);
void installLuckyStar(Game&);
void installActivity(Game&);
void installGuessing(Game&);
void installFruit(Game&);
void installRune(Game&);
void installScience(Game&);
void installLeader(Game&);
void installCompose(Game&);
void installDraw(Game&);
void installEquipment(Game&);
void installCard(Game&);
void installFormation(Game&);
void installBag(Game&);
void installBattle(Game&);
void installPlayer(Game&);
void installAdventure(Game&);
void installBigWorld(Game&);
void installBoss(Game&);
void installCamp(Game&);
void installDungeon(Game&);
void installTower(Game&);
void installArena(Game&);
void installContest(Game&);
void installCross(Game&);
void installGuild(Game&);
void installGuildServices(Game&);
void installIsland(Game&);
void installMail(Game&);
void installFriend(Game&);
void installSettings(Game&);
void installProfile(Game&);
void installCampaign(Game&);
void installCity(Game&);

// Order matters for whatever connects during its install. Event shops may rely on recharge, which
// is installed before them, but recharge may not rely on event shops. A new feature needs both a
// declaration above and a call here, placed after all that it connects to.
void installFeatures(Game& game) {
    installCommon(game);
    installGuide(game);
    installHatch(game);
    installDoubleEleven(game);
    installLogin(game);
    installChat(game);
    installRedbag(game);
    installShop(game);
    installTask(game);
    installRecharge(game);
    installEventShops(game);
    installTicketLottery(game);
    installLotteryWheels(game);
    installDailyWelfare(game);
    installRanking(game);
    installLimited(game);
    installMonopoly(game);
    installLuckyStar(game);
    installActivity(game);
    installGuessing(game);
    installFruit(game);
    installRune(game);
    installScience(game);
    installLeader(game);
    installCompose(game);
    installDraw(game);
    installEquipment(game);
    installCard(game);
    installFormation(game);
    installBag(game);
    installBattle(game);
    installPlayer(game);
    installAdventure(game);
    installBigWorld(game);
    installBoss(game);
    installCamp(game);
    installDungeon(game);
    installTower(game);
    installArena(game);
    installContest(game);
    installCross(game);
    installGuild(game);
    installGuildServices(game);
    installIsland(game);
    installMail(game);
    installFriend(game);
    installSettings(game);
    installProfile(game);
    installCampaign(game);
    // Comes last, so it may connect to anything installed above, and no install above may count on
    // it.
    installCity(game);
}

}  // namespace gb

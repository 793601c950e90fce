#include "app/features.h"

namespace gb {

// Each is defined in its feature's install.cpp.
void installBattle(Game&);
void installCampaign(Game&);
void installCommon(Game&);
void installPlayer(Game&);
void installBag(Game&);
void installProfile(Game&);
void installEquipment(Game&);
void installCity(Game&);
void installFormation(Game&);
void installLeader(Game&);
void installCard(Game&);
void installTower(Game&);
void installSettings(Game&);
void installTask(Game&);
void installShop(Game&);
void installDraw(Game&);
void installRune(Game&);
void installLogin(Game&);
void installGuide(Game&);
void installDungeon(Game&);
void installAdventure(Game&);
void installBoss(Game&);
void installScience(Game&);
void installFruit(Game&);
void installGuild(Game&);
void installArena(Game&);
void installContest(Game&);
void installCross(Game&);
void installCamp(Game&);
void installGuildServices(Game&);
void installActivity(Game&);
void installDoubleEleven(Game&);
void installEventShops(Game&);
void installDailyWelfare(Game&);
void installLimited(Game&);
void installMonopoly(Game&);
void installLotteryWheels(Game&);
void installRecharge(Game&);
void installChat(Game&);
void installFriend(Game&);
void installRedbag(Game&);
void installMail(Game&);
void installBigWorld(Game&);
void installRanking(Game&);
void installIsland(Game&);
void installLuckyStar(Game&);
void installHatch(Game&);
void installTicketLottery(Game&);
void installGuessing(Game&);

void installFeatures(Game& game) {
    installCommon(game);
    installPlayer(game);
    installLogin(game);
    installGuide(game);
    installDungeon(game);
    installAdventure(game);
    installBoss(game);
    installScience(game);
    installFruit(game);
    installGuild(game);
    installGuildServices(game);
    installBag(game);
    installProfile(game);
    installEquipment(game);
    installCity(game);
    installFormation(game);
    installLeader(game);
    installCard(game);
    installTower(game);
    installBattle(game);
    installCampaign(game);
    installSettings(game);
    installTask(game);
    installShop(game);
    installDraw(game);
    installRune(game);
    installArena(game);
    installContest(game);
    installCross(game);
    installCamp(game);
    installActivity(game);
    installDoubleEleven(game);
    installEventShops(game);
    installDailyWelfare(game);
    installLimited(game);
    installMonopoly(game);
    installLotteryWheels(game);
    installRecharge(game);
    installChat(game);
    installFriend(game);
    installRedbag(game);
    installMail(game);
    installBigWorld(game);
    installRanking(game);
    installIsland(game);
    installLuckyStar(game);
    installHatch(game);
    installTicketLottery(game);
    installGuessing(game);
}

}  // namespace gb

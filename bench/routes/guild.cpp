// The guild.

#include "../route.h"

namespace gb::bench {

// Tables the paths through the guild's hall, by its buildings and by the bar's buttons. The same
// first tap leads to GuildView for a member and to GuildSearchView after the guild leave command,
// so the two routes that need the search carry it.
std::vector<Route> guildRoutes() {
    // The views here point at string literals, which live as long as the program, so they stay
    // valid after the function returns.
    constexpr std::string_view guild = "MainView/Panel_gonghui";
    // Opens GuildFBEnter, from which the chapters, rewards and log are reached.
    constexpr std::string_view dungeon = "GuildView/Building_dungeon";
    // GuildFBAward passes through the dungeon, then the first chapter's enter button, then its
    // first box.
    return {
        {"GuildView", {guild}},
        {"GuildQifu", {guild, "GuildView/Building_prayer"}},
        {"GuildGetitem", {guild, "GuildView/Building_prayer", "Chest_1/Button_chest"}},
        {"GuildScience", {guild, "GuildView/Building_tech"}},
        {"GuildTecRecord", {guild, "GuildView/Building_tech", "GuildScience/Button_record"}},
        {"GuildFBEnter", {guild, dungeon}},
        {"GuildFB", {guild, dungeon, "Chapter_1/Button_enter"}},
        {"GuildFBAward", {guild, dungeon, "Chapter_1/Button_enter", "Box_1/Button_box"}},
        {"GuildRewardView", {guild, dungeon, "GuildFBEnter/Button_reward"}},
        {"GuildZhanjiView", {guild, dungeon, "GuildFBEnter/Button_log"}},
        {"GuildShopView", {guild, "GuildView/Building_shop"}},
        {"ShopBuyView", {guild, "GuildView/Building_shop", "GuildShopView/Button_buy"}},
        {"GuildTwoRank", {guild, "GuildBar/Button_rankings"}},
        {"GuildMemberView", {guild, "GuildBar/Button_members"}},
        {"GuildRMView", {guild, "GuildBar/Button_members", "GuildMemberView/Button_first"}},
        {"GuildNoticesView", {guild, "GuildBar/Button_news"}},
        {"GuildSendView", {guild, "GuildBar/Button_manage", "GuildBar/Menu/Entry_notice"}},
        {"GuildSetView", {guild, "GuildBar/Button_manage", "GuildBar/Menu/Entry_settings"}},
        // A player without a guild finds the list instead of the hall.
        {"GuildSearchView", {guild}, "guild leave"},
        {"GuildCreateView", {guild, "GuildSearchView/Button_create"}, "guild leave"},
    };
}

}  // namespace gb::bench

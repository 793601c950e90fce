/*
 * Makes a fixed set of computer-run roles from a constant table on the first request and keeps
 * them in the world's list, which later calls and the search by id reuse. A bot's id carries its
 * place in the table, counted from 1. The name test reads the table alone, so it makes no bots.
 */
#include "devserver/bots.h"

#include <algorithm>

#include "devserver/lineup.h"
#include "devserver/world.h"

namespace gb::dev {
namespace {

struct BotPlan {
    std::string_view name;
    int sex;
    int level;
    int vip;
    int cards;
};

constexpr BotPlan plans[] = {
    {"凌霄", 1, 96, 12, 6}, {"苏小满", 2, 85, 9, 6}, {"北辰", 1, 72, 7, 6}, {"白露", 2, 60, 5, 6},
    {"阿岩", 1, 48, 3, 5},  {"糖豆", 2, 35, 2, 4},   {"追风", 1, 24, 1, 3}, {"小茉莉", 2, 12, 0, 2},
};

Role makeBot(const BotPlan& plan, int number) {
    constexpr int kindsBetweenBots = 3;
    Role bot({.profile = {.id = {0, static_cast<uint32_t>(number)},
                          .name = std::string(plan.name),
                          .sex = plan.sex,
                          .career = 1}});
    rules().onNewRole(bot);
    // Set after the new-role hooks, so that the plan's level and VIP level stand over whatever
    // those put there.
    bot.setProperty(property_index::LV, plan.level);
    bot.setProperty(property_index::VIPLV, plan.vip);
    fieldTeam(bot, plan.cards, plan.level, number * kindsBetweenBots);
    bot.settle();
    return bot;
}

}  // namespace

std::span<Role> bots() {
    std::vector<Role>& all = world().bots;
    // Told by the capacity, so that a hook which asks while they are being made gets those made so far.
    if (all.capacity() == 0) {
        // Room for the whole table at once: no later push_back moves the vector, so references to
        // bots already made stay valid.
        all.reserve(std::size(plans));
        for (const BotPlan& plan : plans) all.push_back(makeBot(plan, static_cast<int>(all.size()) + 1));
    }
    return all;
}

Role* findBot(Id64 id) {
    for (Role& bot : bots()) {
        if (bot.profile().id == id) return &bot;
    }
    return nullptr;
}

bool isBotName(std::string_view name) {
    return std::ranges::count(plans, name, &BotPlan::name) > 0;
}

uint32_t botNumber(const Role& player) {
    return isBotName(player.profile().name) ? player.profile().id.low : 0;
}

}  // namespace gb::dev

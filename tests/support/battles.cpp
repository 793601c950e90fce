/*
 * Makes fight reports for tests, one simulated from a seed and one written out by hand.
 */
#include "support/battles.h"

#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/battle/battle.h"

namespace gb {

FightReport seededBattle(uint64_t seed, int size) {
    std::vector<int> cards;
    for (const ItemRow& item : conf().Item->getall()) {
        if (item.type == pack_type::SPRITE) cards.insert(cards.end(), item.srcs.begin(), item.srcs.end());
    }
    Random random(seed);
    const auto army = [&] {
        std::vector places{1, 2, 3, 4, 5, 6};
        random.shuffle(places);
        dev::Army fighters;
        // The places are shuffled, so the first `size` of them are distinct; `size` must lie
        // between 0 and 6.
        for (const int place : std::span(places).first(size)) {
            fighters.push_back(dev::monster(random.pick(cards), place, random.between(2000, 4000)));
            fighters.back().anger = random.between(0, 5);
        }
        return fighters;
    };
    // A statement of its own, so that these draws precede the enemy's whatever order the call
    // evaluates its arguments in.
    const dev::Army own = army();
    return dev::simulate(own, army(), random, {.enemyFirst = random.chance(0.5)});
}

FightReport duel(int start) {
    constexpr int fireBeast = 631500304, whale = 631500104, claw = 403161;
    // The tens digit is the side: 34 - 22 = 12 lets the own beast strike, 34 - 12 = 22 the whale.
    const int loser = start > 0 ? 22 : 12;
    return {.targetArmy = {{22, whale, 900}},
            .selfArmy = {{12, fireBeast, 900}},
            .bouts = {{.atk = 34 - loser,
                       .bout = 1,
                       .skillId = claw,
                       .targets = {{loser, {{hurt_code::damage, 900}}}}}},
            .start = start};
}

}  // namespace gb

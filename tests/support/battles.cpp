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
        for (const int place : std::span(places).first(size)) {
            fighters.push_back(dev::monster(random.pick(cards), place, random.between(2000, 4000)));
            fighters.back().anger = random.between(0, 5);
        }
        return fighters;
    };
    const dev::Army own = army();
    return dev::simulate(own, army(), random, {.enemyFirst = random.chance(0.5)});
}

}  // namespace gb

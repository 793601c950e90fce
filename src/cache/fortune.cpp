/*
 * Keeps the player's balances as optional amounts, so a partial update can tell a missing balance
 * from one of 0, and reads them back by getter or by currency number.
 */
#include "cache/fortune.h"

namespace gb {

void FortuneCache::init() {
    money_ = {};
    notices_.clear();
}

void FortuneCache::updateFortuneInfo(const Money& money) {
    constexpr std::array currencies{&Money::moneyJb,   &Money::moneyZs, &Money::moneyHz,     &Money::moneySjy,
                                    &Money::moneySksp, &Money::moneySh, &Money::moneyHy,     &Money::moneyFs,
                                    &Money::moneyLd,   &Money::moneyJf, &Money::moneyCrystal};
    // Presence is tested, not the amount: with 500 gold held, an update carrying 0 stores 0, while
    // one without gold leaves 500.
    for (const auto currency : currencies)
        if (money.*currency) money_.*currency = money.*currency;
}

int64_t FortuneCache::getMoneyByType(int type) const {
    switch (type) {
        case money_type::gold: return getJb();
        case money_type::diamonds: return getZs();
        case money_type::badges: return getHz();
        case money_type::dataSource: return getSjy();
        case money_type::worldFragments: return getSksp();
        default: return 0;
    }
}

}  // namespace gb

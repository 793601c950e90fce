#pragma once

#include "cache/base_cache.h"
#include "message/records.h"

namespace gb {

/// The numbers by which tables and prices name a currency.
namespace money_type {
enum Kind : int { gold = 1, diamonds = 2, badges = 3, dataSource = 10, worldFragments = 11 };
}

/// The player's balances; `Money` says what each is. One that was never received is 0.
class FortuneCache : public BaseCache {
public:
    void init() override;

    void setFortuneInfo(const Money& money) { money_ = money; }
    /// Takes over the balances that are present. The guild contribution is the guild's business.
    void updateFortuneInfo(const Money& money);
    const Money& getFortuneInfo() const { return money_; }

    /// 0 for what is no `money_type`.
    int64_t getMoneyByType(int type) const;
    int64_t getJb() const { return money_.moneyJb.value_or(0); }
    int64_t getZs() const { return money_.moneyZs.value_or(0); }
    int64_t getHz() const { return money_.moneyHz.value_or(0); }
    int64_t getSjy() const { return money_.moneySjy.value_or(0); }
    int64_t getSksp() const { return money_.moneySksp.value_or(0); }
    int64_t getMoneyHy() const { return money_.moneyHy.value_or(0); }
    int64_t getFs() const { return money_.moneyFs.value_or(0); }
    int64_t getLd() const { return money_.moneyLd.value_or(0); }
    int64_t getJf() const { return money_.moneyJf.value_or(0); }
    int64_t getCrystal() const { return money_.moneyCrystal.value_or(0); }
    int64_t getSh() const { return money_.moneySh.value_or(0); }
    void setSh(int32_t balance) { money_.moneySh = balance; }

    /// The notice board, which arrives together with the balances.
    const std::vector<NoticeInfo>& getGonggao() const { return notices_; }
    void setGonggao(std::vector<NoticeInfo> notices) { notices_ = std::move(notices); }

private:
    Money money_;
    std::vector<NoticeInfo> notices_;
};

}  // namespace gb

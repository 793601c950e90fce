/*
 * Hands out the event's recharge tiers as a sorted list, and its sign-in and wheel settings as
 * columns of a single row.
 */
#include "conf/activity/double_eleven.h"

namespace gb {
namespace {

// The sign-in and wheel tables are each read through this one id, so further rows would go unused.
constexpr int onlyRow = 1;

}  // namespace

DoubleConf::DoubleConf()
    : BaseConf("DoubleConf"),
      recharge_("doubleElevenRecharge"),
      sign_("double_sign"),
      wheel_("double_chou") {}

std::vector<const DoubleRechargeRow*> DoubleConf::getDoubleRecharge() const {
    return recharge_.sortedBy(&DoubleRechargeRow::id);
}

const std::vector<Reward>& DoubleConf::getSignReward() const {
    return columnOrEmpty(lookUp(sign_, onlyRow), &DoubleSignRow::signConf);
}

const std::vector<Reward>& DoubleConf::getChouRewad() const {
    return columnOrEmpty(lookUp(wheel_, onlyRow), &DoubleWheelRow::lotteryConf);
}

const std::vector<int>& DoubleConf::getChouCost() const {
    return columnOrEmpty(lookUp(wheel_, onlyRow), &DoubleWheelRow::lotteyCost);
}

}  // namespace gb

/*
 * Checks how recharge tiers are put in order and how named settings are looked up. The first test
 * reads the shipped tables, the second writes a small table with a gap in its ids, and the third
 * asks two settings tables for the same name.
 */
#include "conf/activity/active_var.h"
#include "conf/activity/recharge.h"
#include "support/model_test.h"

namespace gb {
namespace {

class RechargeTables : public ModelTest {
protected:
    // Writes a table into the test's writable folder, so call it before building the Table that
    // reads it. A failed ASSERT here leaves only this helper, not the test that called it.
    void deliver(std::string_view name, std::string_view text) {
        ASSERT_TRUE(writeFile(writable_.path() + tablePath(name), text));
    }
};

TEST_F(RechargeTables, TierListsRunFromTheBaseInThresholdOrder) {
    const TierList& cumulative = conf().ChargeCount->getData();
    ASSERT_EQ(cumulative.size(), 14u);
    EXPECT_EQ(cumulative.front()->quota, 300);
    EXPECT_EQ(cumulative.back()->quota, 50000);
    EXPECT_TRUE(std::ranges::is_sorted(cumulative, {}, &TierRow::quota));
    const TierList& single = conf().CrazyFeedBack->getData();
    ASSERT_EQ(single.size(), 6u);
    EXPECT_EQ(single.back()->count, 4);

    // The limited editions add a 6-yuan tier under the main hub's gifts.
    const std::vector<TierRow> limited = conf().Act2Charge->getDataMRLC();
    // The 14 cumulative tiers plus the extra one in front make 15, which moves the others up by
    // one: limited[1] matches cumulative[0].
    ASSERT_EQ(limited.size(), 15u);
    EXPECT_EQ(limited[0].quota, 60);
    EXPECT_EQ(limited[1].gifts, cumulative[0]->gifts);
    EXPECT_EQ(conf().Act2Charge->getDataMRDB().at(6).gifts, single[5]->gifts);
    EXPECT_EQ(conf().ChargePerDay->getData().at(0)->gifts.size(), 4u);
}

TEST_F(RechargeTables, AGapInTheIdsLeavesAHoleAndCopiesStopThere) {
    deliver("gappy", R"({"1001": {"id": 1001, "quota": 60}, "1003": {"id": 1003, "quota": 300},
                         "1004": {"id": 1004, "quota": 500}})");
    const Table<TierRow> table("gappy");
    const TierList tiers = tierList(table, tier_base::cumulative);
    // Three rows give three slots, for 1001 to 1003. No row fills the second, and 1004 would need
    // a fourth.
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0]->id, 1001);
    EXPECT_EQ(tiers[1], nullptr);
    EXPECT_EQ(tiers[2]->id, 1003) << "the row above base + n is dropped";
    // Copying ends at the first null slot, so 1003 is not copied although it is present.
    EXPECT_EQ(copyTiers(tiers).size(), 1u);
}

TEST_F(RechargeTables, NamedValuesAreFoundByNameInTheirOwnTableOnly) {
    const ConfValue* weights = conf().ActiveVar->getValueByName("quanmingtuhao");
    ASSERT_TRUE(weights);
    EXPECT_EQ(weights->wholes(), (std::vector<int>{100, 90, 80, 70, 60, 50}));
    const ConfValue* wheel = conf().ActiveVar->getValueByName("lotteryConf");
    ASSERT_TRUE(wheel);
    ASSERT_EQ(wheel->size(), 6);
    EXPECT_EQ(wheel->at(1).at(1).whole(), 221023004);
    EXPECT_EQ(conf().ActiveVar->getAllDatabyName("yunyingqiandao")->id, 10008);
    EXPECT_TRUE(conf().OpenActVar->getValueByName("open_act_qmth_xishu"));
    // This has to come before the failing lookup below, which puts the same name in the log.
    EXPECT_FALSE(log_.logged("open_act_qmth_xishu"));

    EXPECT_EQ(conf().ActiveVar->getValueByName("open_act_qmth_xishu"), nullptr);
    EXPECT_TRUE(log_.logged("ActiveVarConf(配置表)没有这个配置:open_act_qmth_xishu"));
}

}  // namespace
}  // namespace gb

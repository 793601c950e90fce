#pragma once

#include "conf/base_conf.h"
#include "conf/stat_sum.h"

// A key of these tables is a base from the card's item row plus a level, a step, a stage or a count.

namespace gb {

/// The levels of cards.
class CardExp : public BaseConf {
public:
    CardExp();

    const GrowthRow* row(int pre, int level) const { return lookUp(conf_, pre + level); }
    /// What a card of that level has gathered in all; 0 past the top.
    int getExp(int pre, int level) const { return column(row(pre, level), &GrowthRow::att_101).value_or(0); }
    std::optional<int> getAtk(int pre, int level) const {
        return column(row(pre, level), &GrowthRow::att_102);
    }
    std::optional<int> getHp(int pre, int level) const {
        return column(row(pre, level), &GrowthRow::att_105);
    }
    std::optional<int> getPower(int pre, int level) const {
        return column(row(pre, level), &GrowthRow::att_305);
    }

private:
    Table<GrowthRow> conf_;
};

/// The evolution steps within a stage, and the cards fed by composing.
class CardJinghuaConf : public BaseConf {
public:
    CardJinghuaConf();

    const GrowthRow* row(int id) const { return lookUp(steps_, id); }
    std::optional<int> getAtt(int id) const { return column(row(id), &GrowthRow::att_102); }
    std::optional<int> getHp(int id) const { return column(row(id), &GrowthRow::att_105); }
    std::optional<int> getPower(int id) const { return column(row(id), &GrowthRow::att_305); }
    std::optional<int> getcost(int id) const { return column(row(id), &GrowthRow::money_jb); }
    const GrowthRow* getCompose(int id) const { return feeds_.find(id); }

private:
    Table<GrowthRow> steps_;
    Table<GrowthRow> feeds_;
};

/// What it takes to leave a stage.
struct BreakthroughRow {
    int id = 0;
    std::vector<Reward> items;
    std::optional<int> money_jb;
};
BOOST_DESCRIBE_STRUCT(BreakthroughRow, (), (id, items, money_jb))

/// The stages' bonuses and the breakthroughs between them.
class CardTopoConf : public BaseConf {
public:
    CardTopoConf();

    const GrowthRow* row(int id) const { return lookUp(stages_, id); }
    std::optional<int> getAtt(int id) const { return column(row(id), &GrowthRow::att_102); }
    std::optional<int> getHp(int id) const { return column(row(id), &GrowthRow::att_105); }
    std::optional<int> getPower(int id) const { return column(row(id), &GrowthRow::att_305); }
    const std::vector<Reward>& getUseitem(int id) const {
        return columnOrEmpty(lookUp(costs_, id), &BreakthroughRow::items);
    }
    std::optional<int> getCostJB(int id) const {
        return column(lookUp(costs_, id), &BreakthroughRow::money_jb);
    }

private:
    Table<GrowthRow> stages_;
    Table<BreakthroughRow> costs_;
};

/// The tuple {property id, value}. An id above 200 adds a percentage to the property 100 below it.
struct PropertyBonus {
    int property = 0;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(PropertyBonus, (), (property, value))

struct TalentRow {
    int id = 0;
    std::string name;
    std::string des;
    std::vector<PropertyBonus> prop_affect;
    std::vector<int> buff_affect;
};
BOOST_DESCRIBE_STRUCT(TalentRow, (), (id, name, des, prop_affect, buff_affect))

/// The talents of cards.
class CardGift : public BaseConf {
public:
    /// Stands in a card's list where it has no talent.
    static constexpr int noTalent = 500000;

    CardGift();

    const std::string& getGiftName(int id) const {
        return columnOrEmpty(lookUp(conf_, id), &TalentRow::name);
    }
    const std::string& getDescription(int id) const {
        return columnOrEmpty(lookUp(conf_, id), &TalentRow::des);
    }
    /// The first of its property bonuses.
    std::optional<PropertyBonus> getProadd(int id) const;
    const TalentRow* find(int id) const { return conf_.find(id); }

private:
    Table<TalentRow> conf_;
};

}  // namespace gb

#pragma once

#include "conf/card_growth/growth.h"

namespace gb {

inline constexpr int geneSlotCount = 8;
inline constexpr int geneTopLevel = 5;

/// The key of the gene tables. A slot that is not yet activated has the key of level 0.
constexpr int geneKey(int prefix, int slot, int level) {
    return prefix * 10000 + slot * 100 + (level < 0 ? 0 : level);
}
constexpr int geneSlotOf(int key) {
    return key % 10000 / 100;
}
constexpr int geneLevelOf(int key) {
    return key % 100;
}

/// The tuple {kind, item id, amount, a, b}.
struct GeneCost {
    enum Kind { GOODS = 1, EQUIP = 2, MONSTER = 3 };

    int kind = GOODS;
    int mId = 0;
    int amount = 0;
    /// A card's stage, or the refine level of a piece of equipment.
    int jinjie = 0;
    /// A card's evolution step.
    int jinhua = 0;
};
BOOST_DESCRIBE_STRUCT(GeneCost, (), (kind, mId, amount, jinjie, jinhua))

/// The effect of a level, and the price of the next.
struct GeneLevelRow {
    int id = 0;
    std::string name;
    std::string text;
    std::vector<PropertyBonus> add_att;
    std::vector<int> buff_id;
    std::vector<GeneCost> cost;
    std::optional<int> money_jb;
    /// When set, the name is shown without brackets.
    std::optional<int> color_text;
};
BOOST_DESCRIBE_STRUCT(GeneLevelRow, (), (id, name, text, add_att, buff_id, cost, money_jb, color_text))

/// A condition for activating a slot.
struct GeneTaskRow {
    /// `cons` holds: a player level; a campaign stage; a gene key of this card; a card item and its key.
    enum Type { ROLE_GRADE = 1, FB_SECTION = 2, SELF_GENE_GRADE = 3, RESTS_CENE_GRADE = 4 };

    int id = 0;
    int type = 0;
    std::array<int, 2> cons{};
    std::string dec;
};
BOOST_DESCRIBE_STRUCT(GeneTaskRow, (), (id, type, cons, dec))

struct GeneActiveTaskRow {
    int id = 0;
    std::vector<int> task_id;
};
BOOST_DESCRIBE_STRUCT(GeneActiveTaskRow, (), (id, task_id))

class geneConf : public BaseConf {
public:
    geneConf();

    const GeneLevelRow* getGeneLevel(int key) const { return levels_.find(key); }
    const GeneTaskRow* getGeneTask(int id) const { return tasks_.find(id); }
    const GeneActiveTaskRow* getGeneActiveTask(int key) const { return activeTasks_.find(key); }
    /// The conditions listed under a key, in their order.
    std::vector<const GeneTaskRow*> conditions(int key) const;

private:
    Table<GeneLevelRow> levels_;
    Table<GeneTaskRow> tasks_;
    Table<GeneActiveTaskRow> activeTasks_;
};

}  // namespace gb

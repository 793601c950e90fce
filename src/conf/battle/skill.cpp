/*
 * Loads the skill, buff and action tables and recasts the battle field's points as a map by slot
 * and key. The point table is needed only during construction, since its coordinates are copied
 * out. Names and descriptions fall back to fixed texts, while a missing point gives nothing.
 */
#include "conf/battle/skill.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace gb {
namespace {

struct FieldPoint {
    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(FieldPoint, (), (x, y))

struct SlotRow {
    int id = 0;
    FieldPoint init_pos, pos_1, pos_2, pos_3, pos_4, pos_5, pos_6, pos_7, pos_8, pos_9, pos_10, pos_11,
        pos_12;
};
BOOST_DESCRIBE_STRUCT(SlotRow, (),
                      (id, init_pos, pos_1, pos_2, pos_3, pos_4, pos_5, pos_6, pos_7, pos_8, pos_9, pos_10,
                       pos_11, pos_12))

}  // namespace

int BuffRow::angerChange() const {
    // Positions count from 1. With affect {5, 30}, angerGain yields 30 and angerLoss 5; any other
    // show_id asks for position 0, which is no entry, and yields 0.
    const int position = show_id == buff_show::angerGain ? 2 : show_id == buff_show::angerLoss ? 1 : 0;
    const int* change = entryAt(affect, position);
    return change ? *change : 0;
}

SkillConf::SkillConf()
    : BaseConf("SkillConf"), skills_("skill_config"), buffs_("buff_affect"), actions_("player_action") {
    using Columns = boost::describe::describe_members<SlotRow, boost::describe::mod_public>;
    for (const SlotRow& row : Table<SlotRow>("format_config")) {
        // mp_rest skips the first described member, so id has to stay first in the describe list.
        // The names of the remaining members become the keys that getFightPos searches, so
        // renaming one changes its key too.
        boost::mp11::mp_for_each<boost::mp11::mp_rest<Columns>>([&](auto column) {
            const FieldPoint& point = row.*column.pointer;
            points_[row.id][column.name] = {point.x, point.y};
        });
    }
}

std::string SkillConf::getSkillName(int skillId) const {
    return column(lookUp(skills_, skillId), &SkillRow::name).value_or("技能");
}

std::string SkillConf::getSkillDec(int skillId) const {
    return column(lookUp(skills_, skillId), &SkillRow::dec).value_or("描述");
}

std::optional<Vec2> SkillConf::getFightPos(int slot, std::string_view key) const {
    const auto row = points_.find(slot);
    if (row == points_.end()) return std::nullopt;
    const auto point = row->second.find(key);
    return point == row->second.end() ? std::nullopt : std::optional(point->second);
}

}  // namespace gb

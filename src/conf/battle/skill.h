#pragma once

#include <array>
#include <map>

#include "conf/base_conf.h"
#include "engine/base/geometry.h"

namespace gb {

/// The tuple {effect id, clip}.
struct EffectClip {
    int id = 0;
    int clip = 0;
};
BOOST_DESCRIBE_STRUCT(EffectClip, (), (id, clip))

struct SkillRow {
    int id = 0;
    std::string name;
    std::string dec;
    /// Below 0 it is spent before each strike group; above 0 it is gained at the end of the action.
    int anger = 0;
    /// The targets of one strike group.
    int skill_num = 1;
    /// The first effect of the strike's chain.
    int attack_effect = 0;
    /// Played on each target that is hit or healed.
    std::optional<EffectClip> smitten_effect;
    /// Seconds from a group's last hit to its end.
    double delay = 0;
    /// 1 is the full shake, any other value half of it. Without it only a critical hit shakes the field.
    std::optional<int> shake_type;
    /// 1 draws the attacker above everything while it leaps.
    int depth = 0;
};
BOOST_DESCRIBE_STRUCT(SkillRow, (),
                      (id, name, dec, anger, skill_num, attack_effect, smitten_effect, delay, shake_type,
                       depth))

/// The values of `BuffRow::show_id` that do more than pop their icon.
namespace buff_show {
enum Id : int {
    /// Changes anger by the second value of `affect`.
    angerGain = 102,
    /// Changes anger by its first value.
    angerLoss = 103,
    /// Lasts, counted at the end of its holder's action.
    stun = 104,
    /// These last, counted whenever damage over time strikes their holder.
    poison = 105,
    burn = 110,
    heal = 114,
};
}

struct BuffRow {
    /// `affect_type`: it ends the lasting buffs of a unit.
    static constexpr int clears = 12;

    int id = 0;
    int affect_type = 0;
    std::vector<int> affect;
    std::optional<int> show_id;
    /// Among the actor's own buffs, 1 applies before its strike and 2 at the end of its action.
    std::optional<int> step;
    int max_bout = 0;
    /// Shown on the holder while the buff lasts.
    std::optional<int> effect_id;

    /// What it adds to its holder's anger.
    int angerChange() const;
};
BOOST_DESCRIBE_STRUCT(BuffRow, (), (id, affect_type, affect, show_id, step, max_bout, effect_id))

struct ActionTrack {
    /// "scale", "move", "rotation", "delay" or "trigger".
    std::string type;
    double time = 0;
    /// The scales, the position, or the angle and 0.
    std::array<float, 2> value{};
};
BOOST_DESCRIBE_STRUCT(ActionTrack, (), (type, time, value))

/// A keyframe action of a unit's body.
struct ActionRow {
    int id = 0;
    int repeat = 0;
    /// The steps; the tracks of one step run together.
    std::vector<std::vector<ActionTrack>> info;
};
BOOST_DESCRIBE_STRUCT(ActionRow, (), (id, repeat, info))

/// The skills, the buffs, the keyframe actions and the points of the battle field.
class SkillConf : public BaseConf {
public:
    SkillConf();

    const SkillRow* getInfoById(int skillId) const { return skills_.find(skillId); }
    std::string getSkillName(int skillId) const;
    std::string getSkillDec(int skillId) const;
    const BuffRow* getBuffInfo(int buffId) const { return buffs_.find(buffId); }
    const ActionRow* getAction(int actionId) const { return lookUp(actions_, actionId); }

    /// `key` is "init_pos" or "pos_1" to "pos_12". The field is 640 by 960.
    std::optional<Vec2> getFightPos(int slot, std::string_view key) const;
    std::optional<Vec2> getPlayerPos(int slot) const { return getFightPos(slot, "init_pos"); }

    const Table<SkillRow>& skills() const { return skills_; }

private:
    Table<SkillRow> skills_;
    Table<BuffRow> buffs_;
    Table<ActionRow> actions_;
    /// By slot, then by key.
    std::map<int, std::map<std::string, Vec2, std::less<>>> points_;
};

}  // namespace gb

#pragma once

#include "conf/base_conf.h"
#include "conf/value.h"

namespace gb {

/// How the battle uses an effect.
namespace effect_type {
inline constexpr int projectile = 1;
inline constexpr int oneForAll = 2;
inline constexpr int onEachTarget = 3;
inline constexpr int projectileToSeat = 4;
inline constexpr int none = 5;
}  // namespace effect_type

struct EffectRow {
    /// `trigger_fun`: the effect ends its chain with the hit itself.
    static constexpr int triggersHit = 1;
    /// `play_index`: clip 1 against the front row, clip 0 against the back row.
    static constexpr int clipByRow = 1;
    /// `play_index`: each wave of the battle plays the clip of its own number.
    static constexpr int clipByWave = 10;

    int id = 0;
    /// The key of the skeleton.
    int effect_id = 0;
    int effect_type = 0;
    /// The parent when the caller gives none: 1 and 2 the top and bottom layer of the figure; 3 to 5 the
    /// field's figure, top and bottom layer.
    int layer = 0;
    /// The name of a seat point, an offset {dx, dy}, or a code: 1 to 3 the figure's feet, middle and head;
    /// 4 and 5 points of the target's seat.
    ConfValue pos;
    int play_index = 0;
    std::optional<float> scale;
    std::string sound;
    /// `triggersHit`, or the id of the next effect of the chain.
    std::optional<int> trigger_fun;
    /// The seat point at which a flight ends.
    std::string effect_end;
    /// A projectile's trigger fires after its flight time divided by this.
    float effect_trigger = 1;
    /// How far along its way a projectile starts.
    float add_y = 0;
    std::optional<float> move_time;
    int mirror = 0;
    /// The seat point to which the attacker leaps first.
    std::string player_pos;
    int black = 0;
    /// The attacker's action: an id, or a pair {own side, enemy side}.
    ConfValue action;
    int is_end = 0;
    /// The number of waves.
    std::optional<int> multi;
};
BOOST_DESCRIBE_STRUCT(EffectRow, (),
                      (id, effect_id, effect_type, layer, pos, play_index, scale, sound, trigger_fun,
                       effect_end, effect_trigger, add_y, move_time, mirror, player_pos, black, action,
                       is_end, multi))

class EffectConf : public BaseConf {
public:
    EffectConf();

    const EffectRow* getInfoById(int id) const { return conf_.find(id); }
    const Table<EffectRow>& rows() const { return conf_; }

private:
    Table<EffectRow> conf_;
};

}  // namespace gb

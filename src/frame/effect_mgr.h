#pragma once

#include "engine/anim/armature.h"
#include "frame/effect_field.h"

namespace gb {

struct EffectRow;

struct EffectTarget {
    /// The seat.
    int tar = 0;
    Weak<EffectFigure> player;
};

/// One playing of a row of the effect table. Only `id` is needed; the row settles what is left open.
struct EffectRequest {
    static constexpr int defaultDepth = 10000;

    int id = 0;
    int playIndex = 0;
    Weak<Node> addTo;
    /// In the parent. With neither, the row's `pos` places the effect.
    std::optional<float> x;
    std::optional<float> y;
    int depth = defaultDepth;
    std::string addName;
    float Rotation = 0;
    std::optional<float> scale;
    /// Keeps the last picture after the clip has ended.
    bool retain = false;
    Weak<EffectFigure> from;
    /// The first one places the effect.
    std::vector<EffectTarget> to;
    /// Once the armature is placed: at once when its data are loaded, else some frames later.
    Callback<Armature&> loadComplete;
    /// For each frame event, and for a projectile's "hurt_call" or "next_effect".
    Callback<const std::string&> triggerFun;
    Callback<> endCallFunc;
};

/// Plays the rows of the effect table. Layouts get `<Effect id="404825" clip="0"/>` from it.
class EffectMgr : public Owner {
public:
    EffectMgr();

    void playEffect(EffectRequest request);
    /// Plays at once in the middle of `parent`, whatever size that comes to have. A clip that ends removes
    /// itself; `onEnd` runs just before. With a depth below 0 it is drawn behind `parent`.
    Armature& playOn(Node& parent, int id, int clip = 0, int depth = EffectRequest::defaultDepth,
                     Callback<> onEnd = {});

private:
    void playArmature(const EffectRequest& request, const EffectRow& row);
};

}  // namespace gb

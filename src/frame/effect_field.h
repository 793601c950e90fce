#pragma once

#include "engine/scene/node.h"

namespace gb {

/// What effects need of a figure on the battle field. Its position is where its feet stand.
class EffectFigure : public Node {
public:
    virtual Node& getTopLayer() = 0;
    virtual Node& getBottomLayer() = 0;
    /// How far its middle lies above its feet.
    virtual float getCenterH() const = 0;
};

/// What effects need of the battle scene, which inherits from this.
class EffectField {
public:
    virtual Node& getPlayerLayer() = 0;
    virtual Node& getTopLayer() = 0;
    virtual Node& getBottomLayer() = 0;
    /// A named point of a seat, such as "pos_5".
    virtual Vec2 getFightPos(int seat, std::string_view point) const = 0;

protected:
    ~EffectField() = default;
};

}  // namespace gb

#pragma once

#include "engine/scene/node.h"

namespace gb {

class ProgressBar;
class Sprite;
struct FightUnit;

/// The base that a unit stands on, with its hit points, its anger and its restraint type.
class Plate : public Node {
public:
    explicit Plate(const FightUnit& unit);

    void shake(Callback<> done = {});
    /// The bars follow one after another, so that a loss leaves a trail.
    void updateBlood(int current, int total);
    /// A rise is shown pip by pip.
    void updateAnger(int anger);

    float bloodPercent() const;
    int anger() const { return wantedAnger_; }

private:
    Sprite& addPart(std::string_view image, Vec2 position);
    ProgressBar& addBar(std::string_view image, Vec2 position);
    void stepAnger();

    Node& plateNode_;
    /// From the front bar to the slowest.
    std::vector<ProgressBar*> lifeBars_;
    ProgressBar* anger_;
    Sprite* nqImg_;
    int curAnger_ = 0;
    int wantedAnger_ = 0;
    bool stepping_ = false;
};

}  // namespace gb

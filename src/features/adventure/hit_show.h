#pragma once

#include "engine/scene/node.h"

namespace gb {

/// All that flies about when the adventure's boss is hit: numbers, sparks, shakes and loot. It lies over the
/// screen, and is as large.
class HitShow : public Node {
public:
    /// `bar` is where the loot is summed up.
    HitShow(Node& picture, Node& tapArea, Node& background, Node& bar);

    void startBob();
    /// Stops the picture, at its own place.
    void restPicture();
    /// `speed` hurries the number.
    void hit(int multiplier, double speed);
    /// A blow that only looks like one, while the server has not answered.
    void feint();
    void dropLoot(int exp, int gold);
    /// Swallows all touches until the boss has gone.
    void defeat(const Callback<>& done);

private:
    struct Blow {
        Vec2 shift;
        float rotation = 0;
    };

    Vec2 effectPoint() const;
    Vec2 pictureCentre() const { return toLocal(picture_.worldBounds().center()); }
    static Blow plainBlow();
    Vec2 strike(Blow blow, bool critical);
    void showDamage(int damage, double speed);
    void showGrade(int multiplier, Vec2 place);
    void shake();
    void throwIcon(std::string_view image);
    void collectLoot();

    Node& picture_;
    Node& tapArea_;
    Node& background_;
    Node& bar_;
    Node& loot_;
    Vec2 home_;
    int64_t exp_ = 0;
    int64_t gold_ = 0;
};

}  // namespace gb

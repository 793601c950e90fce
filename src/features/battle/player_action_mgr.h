#pragma once

#include "engine/scene/node.h"

namespace gb {

class Player;
struct ActionRow;

/// The keyframe actions that code asks for by name. Effect rows name the others.
namespace player_action {
enum Id : int {
    idle = 1001,
    atk_fall = 1005,
    enemyHit = 1006,
    ownHit = 1007,
    back_fall = 1008,
    drop = 1012,
    spin = 1016,
    dash = 1017,
    appear = 1018,
    enemyDodge = 1025,
    ownDodge = 1026,
};
}

struct ActionOptions {
    Callback<> endCall;
    Callback<> triggerCall;
    /// What a dash aims at.
    Weak<Node> target;
};

/// Brings the still picture of one unit to life.
class PlayerActionMgr {
public:
    explicit PlayerActionMgr(Player& player) : player_(player) {}

    /// Asking for the action that is running does nothing, and none of its callbacks run.
    void changeAction(int id, const ActionOptions& options = {});

private:
    void playTable(const ActionRow& table, const ActionOptions& options);
    void drop(const ActionOptions& options);
    void spin(const ActionOptions& options);
    void dash(const ActionOptions& options);

    Player& player_;
    int currentId_ = 0;
};

}  // namespace gb

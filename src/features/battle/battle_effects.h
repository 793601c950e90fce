#pragma once

/// The rows of the effect table that the battle plays by itself.
namespace gb::battle_effect {

enum Id : int {
    death = 404080,
    angerPip = 404081,
    victory = 404086,
    defeat = 404087,
    critical = 404175,
    block = 404176,
    banner = 404806,
    cardTurn = 404807,
    angerGlow = 404820,
    revive = 404866,
};

}  // namespace gb::battle_effect

#pragma once

#include "engine/scene/node.h"

namespace gb {

/// A number or a word that pops over a unit and then removes itself.
class FloatNum : public Node {
public:
    enum class Kind { damage, heal, critical, criticalHeal, blocked, dodge, restraint, anger, overTime };

    struct Data {
        Kind type = Kind::damage;
        int value = 0;
        /// For `overTime`: the buff whose icon stands beside the number.
        std::optional<int> showId;
        /// Its place in a stack of numbers.
        int index = 0;
    };

    explicit FloatNum(const Data& data);

private:
    void addWord(std::string_view name);
    void addNumber(int font, int64_t number);
    /// Sets the parts side by side, centred as a whole.
    void lineUp(float y);
    void addWordOverNumber(std::string_view name, int font, int number);
    void pop(float start, float peak, float rest);
};

/// The icon of a buff that a unit gains or loses; it too removes itself.
class BuffFloat : public Node {
public:
    explicit BuffFloat(int showId);
};

}  // namespace gb

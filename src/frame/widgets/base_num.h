#pragma once

#include "engine/scene/node.h"

namespace gb {

/// A number made of one picture a character: "numA_3.png" for a 3 of the type "numA".
class BaseNum : public Node {
public:
    explicit BaseNum(std::string type = "numA", float spacing = 0)
        : type_(std::move(type)), spacing_(spacing) {}

    /// Both take effect at the next value.
    void setType(std::string type) { type_ = std::move(type); }
    void setSpacing(float spacing) { spacing_ = spacing; }

    /// Puts the characters at equal steps from the origin.
    void setValue(int64_t value);
    /// Puts them side by side, and takes their size.
    void setString(int64_t value);

private:
    Node* copy() const override { return new BaseNum(*this); }
    void center();

    std::string type_;
    float spacing_;
};

}  // namespace gb

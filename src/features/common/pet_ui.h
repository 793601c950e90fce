#pragma once

#include "conf/item_record.h"
#include "engine/render/sprite.h"

namespace gb {

/// The whole figure of a card at its stage, or the large picture of a prop. One that is missing shows an
/// icon. In a layout: <Pet size="240"/>, which it fits inside.
class PetUi : public Sprite {
public:
    PetUi(int mId, const PropertyMap& propertys);
    explicit PetUi(int model);
    PetUi() { setFit(Fit::contain); }

    void setItem(const ItemRecord& item);

    /// Whether a point of the screen lies in the middle three quarters of the picture.
    bool isColl(Vec2 point) const;

private:
    Node* copy() const override { return new PetUi(*this); }
};

}  // namespace gb

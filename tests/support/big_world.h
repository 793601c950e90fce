#pragma once

#include "features/big_world/world_map_view.h"
#include "support/journey.h"

namespace gb {

/// A journey on the big world map.
class WorldJourney : public Journey {
protected:
    /// Opens the map from the hub, past the rules that open by themselves on the first visit.
    DWorldMainView& enter();
    /// Types into a coordinate field with the keypad, and closes it.
    void typeInto(std::string_view field, std::string_view digits);
};

}  // namespace gb

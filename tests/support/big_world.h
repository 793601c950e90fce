#pragma once

#include <set>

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
    /// The free point with something left that lies nearest the own base, other than those given, whose
    /// guard a squad of that power beats.
    Cell freePointNear(const std::set<int>& besides = {}, int64_t power = INT64_MAX);
    /// Types the cell's coordinates, goes there and taps it.
    void tapCell(Cell cell);
    /// From the point's dialog to the march, and off.
    void marchTo(Cell cell);
    /// Until the own march has landed and its point has been asked after.
    void land();
};

}  // namespace gb

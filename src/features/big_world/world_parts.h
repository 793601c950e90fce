#pragma once

#include <functional>
#include <string>

#include "conf/item_record.h"
#include "message/big_world.h"

namespace gb {

class Node;
class Owner;

/// The cards that march: the fielded cards of the bag, in the bag's order, six at most.
ItemList ownSquad();
/// Another player's squad as a reply carries it.
ItemList squadOf(const std::vector<WorldCard>& cards);
/// Draws a squad into the six slots of a `WorldSquad`, each card in the slot of its place (the first
/// without one). The other slots are emptied.
void drawSquad(Node& squad, const ItemList& cards);

/// The plane and the sled of a `WorldVehicles`: their figures and names, the check boxes of which exactly
/// one is ticked, the sled's activation offer while it has none, and the speed row.
class VehiclePanels {
public:
    /// `chosen` hears of a line that the player ticked.
    VehiclePanels(Node& root, const Owner& owner, std::function<void(int line)> chosen);

    /// `own` offers the activation button and the check boxes.
    void show(int planeId, int sledId, int lineInUse, bool own);
    /// The line whose box is ticked.
    int chosenLine() const;
    /// Asks whether to spend fragments on the sled, and sends the activation.
    static void offerSled();

private:
    void tick(int line, bool selected);

    Node& root_;
    std::function<void(int)> chosen_;
};

/// Opens the vehicle dialog on the plane or the sled, by the line whose box is ticked; false, with a tip that
/// says why, when there is nothing to show.
bool openVehicleDialog(int chosenLine);

/// The picture of a base whose owner has that packed head code.
std::string baseImagePath(int imgId);
/// The picture of a portrait of the player's sex.
std::string portraitImagePath(int sex, int headId);

/// Plays a vehicle's figure, coming down the map, in the middle of `host`.
void playVehicle(Node& host, int vehicleId, float scale);

}  // namespace gb

/*
 * Chooses the picture file for a card or prop, shows it as a sprite and tests whether a point hits
 * its middle.
 */
#include "features/common/pet_ui.h"

#include <fmt/core.h>

#include "conf/constants.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "engine/io/files.h"

namespace gb {
namespace {

std::string pictureIn(std::string_view folder, std::optional<int> model) {
    // An item without a model is looked up as 0, and the file check below then decides.
    const std::string path = fmt::format("res/{}/{}.png", folder, model.value_or(0));
    return files().exists(path) ? path : "res/itemicon/202010003.png";
}

std::string pictureOf(int mId, const PropertyMap& propertys) {
    const ItemConf& items = *conf().Item;
    // Props have their own model lookup and folder; other types are treated as cards.
    return items.getType(mId) == pack_type::PRO ? pictureIn("itemicon", items.getModelPro(mId))
                                                : pictureIn("cards", items.getModel(mId, &propertys));
}

}  // namespace

PetUi::PetUi(int mId, const PropertyMap& propertys) : Sprite(pictureOf(mId, propertys)) {}

PetUi::PetUi(int model) : Sprite(pictureIn("cards", model)) {}

void PetUi::setItem(const ItemRecord& item) {
    setImage(pictureOf(item.mId, item.propertys));
}

bool PetUi::isColl(Vec2 point) const {
    const Size middle = size() * 0.75f;
    // The rectangle is centred: a picture 240 wide leaves 30 free on either side.
    return Rect{size().center() - middle.center(), middle}.contains(toLocal(point));
}

}  // namespace gb

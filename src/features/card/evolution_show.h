#pragma once

#include "conf/item_record.h"
#include "engine/scene/node.h"

namespace gb {

/// The cut-scene in which a card takes its new form. The music pauses until the player taps it away.
void G_playerJingjie(const ItemRecord& oldCard, const ItemRecord& newCard, Node& parent,
                     Callback<> done = {});

}  // namespace gb

#pragma once

#include "conf/item_record.h"

namespace gb {

/// What the bag's first button does with a prop: mostly it uses one, but many lead to a screen.
void activateProp(const ItemRecord& prop);
/// Uses ten, or as many as there are and the limit allows.
void useTen(const ItemRecord& prop);

}  // namespace gb

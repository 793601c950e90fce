#include "cache/tick.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"

namespace gb {

void G_RestGame() {
    cache().clear();
    globals().NEW_ITEM_APCK_AMOUNT = {};
    oneSecondTick().stop();
}

}  // namespace gb

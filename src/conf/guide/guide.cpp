/*
 * Places a guide window on the screen and names the guide's tables.
 */
#include "conf/guide/guide.h"

#include "engine/host/engine.h"

namespace gb {

Rect GuideRect::on(Size screen) const {
    // On a screen 1000 high, a y of 100 counted from the top gives a middle of 900.
    const float middle = mode == fromTop  ? screen.height - y
                         : mode == scaled ? y * screen.height / CONFIG_SCREEN_HEIGHT
                                          : y;
    return {{x - w / 2, middle - h / 2}, {w, h}};
}

GuideConf::GuideConf()
    : BaseConf("GuideConf"), steps_("guide_config"), dialogues_("dialogue_config"), unlocks_("open_func") {}

}  // namespace gb

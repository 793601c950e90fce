/*
 * Display helpers for cards and items. The two that animate can be called again on every redraw:
 * they look at what is already running on the node and start it only when it is missing.
 */
#include "features/common/card_display.h"

#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {

void showItemName(Label& label, const ItemRecord& item) {
    label.setText(conf().Item->getName(item));
    label.setTextColor(COLOR[qualityOf(item.mId)]);
}

void showRestraintType(Node& holder, const ItemRecord& card) {
    const int type = conf().Item->getICardType(card).value_or(1);
    holder.child<Sprite>("Image_type").setImage(assetAt("icon.PET_TYPE", type));
}

void setBlinking(Node& hint, bool shown, double fadeInSeconds) {
    hint.setVisible(shown);
    if (!shown) return hint.stopAllActions();
    if (hint.hasActions()) return;
    // A blink stopped halfway leaves the hint partly faded.
    hint.setOpacity(255);
    hint.run(act::forever(act::sequence({act::fadeOut(0.5), act::fadeIn(fadeInSeconds)})));
}

void setLoopingEffect(Node& holder, bool shown, int id, int clip) {
    // The name is how a later call finds the effect, so another id or clip on the same holder is
    // left alone.
    const std::string name = fmt::format("effofname_{}_{}", id, clip);
    Node* playing = holder.find(name);
    if (playing && !shown) playing->removeFromParent();
    if (!playing && shown) mgr().effect->playOn(holder, id, clip).setName(name);
}

}  // namespace gb

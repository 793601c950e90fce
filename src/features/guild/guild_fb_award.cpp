/*
 * Shows up to three rewards of a stage's box and sends the claim. `setData` has to run before the
 * button is of use, since it stores the stage that the tap sends.
 */
#include "features/guild/guild_fb_award.h"

#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/guild/guild_proxy.h"
#include "message/guild.h"

namespace gb {
namespace {

constexpr int slots = 3;
constexpr float slotSpacing = 160;

}  // namespace

void GuildFBAward::init() {
    onTap("Button_claim", [this] {
        proxy().guild->sendStageBox(stageId_);
        closeSelfView();
    });
}

// Reads `awards` during the call only, so the caller may pass a temporary. Rewards after the third
// are not shown, and an empty list hides all the slots.
void GuildFBAward::setData(const std::vector<WeightedReward>& awards, int stageId, bool claimable) {
    stageId_ = stageId;
    const int shown = std::min<int>(slots, int(awards.size()));
    // The slots' size is measured next, which takes a settled layout.
    settle();
    const float width = child("Slots").size().width, middle = child("Slots").size().height / 2;
    for (int slot = 1; slot <= slots; ++slot) {
        Node& cell = child(fmt::format("Slots/Slot_{}", slot));
        // The rewards stand 160 apart around the middle, so that a box of one has it in the centre.
        const float place = float(slot) - float(shown + 1) / 2;
        cell.setVisible(slot <= shown);
        if (slot > shown) continue;
        const WeightedReward& award = awards[size_t(slot - 1)];
        // Two rewards get the places -0.5 and 0.5, which is 80 to either side of the middle; three
        // get -160, 0 and 160.
        cell.setPosition({width / 2 + slotSpacing * place, middle});
        cell.child<ItemCell>("Cell").setItem(award.id, award.amount);
    }
    button("Button_claim").setEnabled(claimable);
}

}  // namespace gb

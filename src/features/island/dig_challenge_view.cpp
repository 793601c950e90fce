/*
 * Fills the guardian's view from the stage table and starts the fight. setData finds the row by
 * island and keeps its id, which the challenge button then sends; while no row is known the id is
 * 0 and the button does nothing.
 */
#include "features/island/dig_challenge_view.h"

#include "conf/dig/dig.h"
#include "conf/item.h"
#include "features/battle/battle_gateway.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int rewardSlots = 3;

}  // namespace

void DigChallengeView::init() {
    onTap("Button_challenge", [this] { challenge(); });
}

void DigChallengeView::setData(const IslandRecord& island) {
    const IslandGuardianRow* guardian = conf().Tong->getItemMsg(TongConf::firstStage + island.daoId);
    stage_ = guardian ? guardian->id : 0;
    // Hidden before the row is tested, so slots of an earlier island do not stay when this one has
    // no guardian or fewer than three awards.
    for (int slot = 1; slot <= rewardSlots; ++slot) child(fmt::format("Reward_{}", slot)).setVisible(false);
    if (!guardian) return;
    sprite("Image_guardian").setImage(fmt::format("res/cards/{}.png", guardian->boss_id));
    for (int slot = 1; slot <= rewardSlots && slot <= int(guardian->awards.size()); ++slot) {
        const WeightedReward& award = guardian->awards[size_t(slot - 1)];
        auto& cell = child<ItemCell>(fmt::format("Reward_{}", slot));
        cell.setVisible(true);
        cell.setItem(award.id, award.amount);
    }
    label("Text_power").setText(tr("DIG_DEC7", guardian->power));
}

void DigChallengeView::challenge() const {
    if (stage_ == 0) return;
    proxy().battle->onSFight(IslandGuardFightRequest{.fId = stage_});
}

}  // namespace gb

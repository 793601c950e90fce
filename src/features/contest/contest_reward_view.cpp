#include "features/contest/contest_reward_view.h"

#include <algorithm>

#include "cache/player.h"
#include "conf/contest/lwds.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/place_badge.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int rulesId = 3;
/// The placings below this one show a medal in place of their name.
constexpr int lastMedal = 2;
/// Everyone who took part; the row has no plate.
constexpr int takingPart = 16;
/// The champion's title wears head icon 11 in the player's sex.
constexpr int titleHead = 11;
constexpr float takingPartSize = 24;

}  // namespace

void ContestRewardView::init() {
    onTap("Button_rules", [] { showRules(rulesId); });
    addTitle();
    std::vector<const LwdsAwardRow*> rows = conf().Contest->getAllItemaward();
    std::ranges::sort(rows, {}, &LwdsAwardRow::id);
    for (const LwdsAwardRow* row : rows) addPlacing(*row);
}

void ContestRewardView::addTitle() {
    const int sex = cache().Player->getRoleSex() == 1 ? 1 : 2;
    child<Sprite>("Title/Image_head").setImage(fmt::format("res/head/{}{:02}.png", sex, titleHead));
}

void ContestRewardView::addPlacing(const LwdsAwardRow& award) {
    Node& row = child<ListView>("List_rewards").appendRow();
    row.setName(fmt::format("Placing_{}", award.id));
    const bool medal = award.id <= lastMedal;
    row.child("Medal").setVisible(medal);
    auto& name = row.child<Label>("Text_name");
    name.setVisible(!medal);
    name.setText(award.name);
    if (medal) {
        showRewardMedal(row.child<Sprite>("Medal/Image_rank"), row.child<DigitLabel>("Medal/Digits_place"),
                        award.id);
    }
    row.child("Image_plate").setVisible(award.id != takingPart);
    if (award.id == takingPart) {
        TextStyle style = name.style();
        style.size = takingPartSize;
        name.setStyle(style);
    }
    // The last reward comes first.
    std::vector<Reward> items(award.items.rbegin(), award.items.rend());
    row.child<RewardRow>("Rewards").setRewards(items);
}

}  // namespace gb

#include "features/common/reward_cells.h"

#include <fmt/core.h>

#include "cache/items.h"
#include "conf/activity/item_display.h"
#include "conf/table.h"
#include "engine/text/label.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "message/records.h"

namespace gb {
namespace {

/// No text of ours is smaller.
constexpr float smallestTextSize = 18;

ItemCell& addCaptioned(RewardRow& row, int mId, int64_t amount, const PropertyMap* propertys = nullptr) {
    ItemCell& cell = row.addReward(mId, 0, propertys);
    setRewardCaption(cell.child<Label>("Text_caption"), mId, amount);
    return cell;
}

}  // namespace

void fitNameAndAmount(Label& caption, std::string_view name, std::string_view amount) {
    const TextRun run{fmt::format("{}{}", name, amount)};
    const TextLayout line(std::span(&run, 1),
                          {.font = caption.style().font, .size = smallestTextSize, .scale = 1});
    const bool fits = amount.empty() || line.size.width <= caption.size().width;
    caption.setText(fits ? run.text : fmt::format("{}\n{}", name, amount));
}

void fillRewardCells(RewardRow& row, std::span<const Reward> rewards, const Callback<int>& tapped) {
    row.removeAllChildren();
    for (const Reward& reward : rewards) {
        ItemCell& cell = addCaptioned(row, reward.id, reward.amount);
        if (tapped) cell.onTap({&cell, [tapped, mId = reward.id] { tapped(mId); }});
    }
}

void fillRewardCells(RewardRow& row, std::span<const RewardInfo> rewards) {
    row.removeAllChildren();
    for (const RewardInfo& reward : rewards) {
        const PropertyMap propertys = vector2table(reward.propertys);
        addCaptioned(row, reward.mId, reward.amount, &propertys);
    }
}

void fitRewardCaptions(RewardRow& row, std::span<const Reward> rewards) {
    const auto& seats = row.children();
    for (size_t i = 0; i < rewards.size() && i < seats.size(); ++i) {
        fitNameAndAmount(seats[i]->child<Label>("Cell/Text_caption"), rewardName(rewards[i].id),
                         fmt::format("x{}", rewards[i].amount));
    }
}

}  // namespace gb

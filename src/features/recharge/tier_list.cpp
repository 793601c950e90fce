/*
 * Merges each tier's row with the counts a reply gives for it, sorts the resulting lines, and
 * keeps them in step with later claims without building them anew. TierListScreen holds the lines
 * in lines_, and fillRow draws a row from there by its index. A tap only passes the tier's id to
 * the edition's claim function; the line changes when claimed is called, which updates lines_
 * through claimTierLine and then reloads the table.
 */
#include "features/recharge/tier_list.h"

#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/screen.h"

namespace gb {
namespace {

std::optional<int> entry(const IntMap& map, int id) {
    const auto found = map.find(id);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

TierLine lineOf(TierRow row, TierRule rule, const IntMap& awards, const IntMap& canAwards) {
    TierLine line{.row = std::move(row)};
    const std::optional<int> left = entry(awards, line.row.id);
    line.leftCount = left.value_or(line.row.count);
    if (rule == TierRule::cumulative) {
        // No entry means locked with the full count shown, an entry of 0 means claimed, and an
        // entry of 2 means claimable with 2 left.
        line.state = !left ? ClaimState::locked : *left > 0 ? ClaimState::claimable : ClaimState::claimed;
        return line;
    }
    // For a single tier canAwards decides first. Only without an entry there does awards count: 0
    // left gives claimed, while 2 left, or no entry at all, gives locked.
    if (const std::optional<int> now = entry(canAwards, line.row.id)) {
        line.state = *now > 0 ? ClaimState::claimable : ClaimState::claimed;
        if (*now > 0) line.avilableCount = *now;
    } else {
        line.state = left && *left <= 0 ? ClaimState::claimed : ClaimState::locked;
    }
    return line;
}

}  // namespace

std::vector<TierLine> tierLines(std::vector<TierRow> rows, TierRule rule, const IntMap& awards,
                                const IntMap& canAwards) {
    std::vector<TierLine> lines;
    for (TierRow& row : rows) lines.push_back(lineOf(std::move(row), rule, awards, canAwards));
    // States are compared by their numeric value, so the order of the groups hangs on the order in
    // which ClaimState declares them.
    std::ranges::stable_sort(lines, {},
                             [](const TierLine& line) { return std::pair(int(line.state), line.row.quota); });
    return lines;
}

bool claimTierLine(std::vector<TierLine>& lines, int id, TierRule rule) {
    const auto found = std::ranges::find(lines, id, [](const TierLine& line) { return line.row.id; });
    if (found == lines.end()) return false;
    if (--found->leftCount <= 0) {
        // The line is moved out before the erase, which shifts the later lines down and leaves
        // found invalid.
        TierLine done = std::move(*found);
        done.state = ClaimState::claimed;
        lines.erase(found);
        lines.push_back(std::move(done));
        return true;
    }
    // A cumulative tier with claims left stays claimable; a single one while the server allowed more now.
    if (rule == TierRule::single) {
        std::optional<int>& now = found->avilableCount;
        if (now) --*now;
        // An allowance of 2 drops to 1 and the tier stays claimable; from 1 it drops to 0 and the
        // tier locks, even with claims left in leftCount.
        found->state = now && *now > 0 ? ClaimState::claimable : ClaimState::locked;
    }
    return true;
}

void TierListScreen::showLines(std::vector<TierLine> lines) {
    lines_ = std::move(lines);
    auto& list = child<TableView>("ListView_item");
    list.show(lines_.size(), {this, [this](Node& row, size_t index) { fillRow(row, index); }});
    list.setOffset(0);
}

void TierListScreen::claimed(int id) {
    if (claimTierLine(lines_, id, edition_.rule)) child<TableView>("ListView_item").reload();
}

void TierListScreen::fillRow(Node& row, size_t index) {
    const TierLine& line = lines_[index];
    row.setName(fmt::format("Tier_{}", line.row.id));
    row.child<Label>("Text_31").setText(tr(edition_.rowLabel));
    row.child<Label>("Text_limited").setText(tr(edition_.thresholdText, tenths(line.row.quota)));
    row.child<Label>("Text_32").setText(std::to_string(line.leftCount));
    row.child<Label>("Text_33").setText(fmt::format("/{}", line.row.count));
    fillRewardCells(row.child<RewardRow>("ListView_sub_item"), line.row.gifts);
    Button& claim = row.child<Button>("Button_get");
    setClaimButton(claim, line.state, tr("HSUI_DESC1"), tr("HSUI_DESC2"));
    // The id is captured instead of the index, because a claim can reorder lines_.
    claim.onTap(bind([this, id = line.row.id] { edition_.claim(id); }));
}

}  // namespace gb

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cache/player.h"
#include "engine/base/callback.h"

namespace gb {

class BaseView;
class Button;
class Label;
class Node;

// What the activity screens share: the claim list's states and button, the reward cell's caption and
// tip, and the counters that a claim lowers.

/// A row of a claim list. Claimable rows come first, claimed ones last.
enum class ClaimState { claimable = 1, locked = 2, claimed = 3 };

/// Sorts by state, keeping the order within each state.
template <class Row, class StateOf>
void orderByClaim(std::vector<Row>& rows, StateOf stateOf) {
    std::ranges::stable_sort(rows, {}, [&](const Row& row) { return int(stateOf(row)); });
}

/// Enabled and bright only on a claimable row; `claimedCaption`, when given, titles a claimed one. An
/// empty `caption` keeps the layout's title.
void setClaimButton(Button& button, ClaimState state, std::string_view caption,
                    std::string_view claimedCaption = {});

/// What a claim cell shows for a locked row.
enum class LockedCell {
    /// The button, dimmed.
    dimButton,
    nothing,
    /// The cell's `Image_locked`, such as "not reached".
    stamp,
};
/// A claim cell of a list: its `Button_claim`, set as `setClaimButton` sets it, until the row is
/// claimed, and then its `Image_claimed` stamp instead.
void setClaimCell(Node& cell, ClaimState state, std::string_view caption,
                  LockedCell locked = LockedCell::dimButton);

/// A threshold that the tables keep in tenths: 60 shows as 6, 65 as 6.5.
std::string tenths(int64_t value);

/// "名字x数量" in the colour of the item's quality, under a reward cell.
void setRewardCaption(Label& caption, int mId, int64_t amount);
/// What a tap on a reward cell shows: equipment view-only, any other kind by its own tip.
void openRewardTip(int mId);

/// Lowers a counter after a claim, by one or by what was used up, never below 0, and redraws every
/// badge that shows it.
void stepDownCounter(int (PlayerCache::*get)() const, void (PlayerCache::*set)(int), int64_t by = 1);
/// The hub's, the tab bar's and the city's badges.
void refreshActivityBadges();
/// The tip of a claim that the server refused for a full bag; nothing for any other refusal.
void tellBagFull(int32_t status);

/// The title bar of the limited hub, over the screen that the hub shows, which writes its title, its
/// countdown and its diamonds into it.
class LimitedTitleBar {
public:
    /// The diamond text changes only when one is given.
    virtual void updateData(std::string_view time,
                            std::optional<std::string_view> diamonds = std::nullopt) = 0;
    virtual void updateTitleData(std::optional<std::string_view> title) = 0;
    /// The title of an activity in its last day.
    virtual void setShowTitleFont() = 0;
    virtual void setClosebtn(bool shown) = 0;

protected:
    ~LimitedTitleBar() = default;
};

/// The limited hub's title bar while the hub is open; null otherwise.
LimitedTitleBar* limitedHub();
/// A countdown's `show` that writes the time into the limited hub's title bar, when the hub is open.
Callback<int64_t>::Function showOnHub(std::string (*format)(int64_t));
/// The title bar's time says that the activity is over.
void showEndedOnHub();

}  // namespace gb

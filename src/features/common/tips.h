#pragma once

#include <cstdint>
#include <string_view>

namespace gb {

/// Tells the player something in a toast. The few texts that the player can act on (too few
/// diamonds, a full bag) open a dialog instead.
void G_TipsOfstr(std::string_view text);

/// Gives the feedback for a reply's status. A status without any is ignored.
void G_TipsError(int status);

/// Reports that a currency is short; for diamonds, with an offer to recharge.
void G_TipsForNoEnough(int moneyType);

/// Says that a card's or a piece's quality is too low, or `text` in place of that.
void G_TipsForColorEnough(std::string_view text = {});
void G_TipsForColorEquipEnough();

/// Says that something has run out for today, and offers the recharge page for a higher VIP level. With
/// `fresh` an open dialog of its kind closes first; without, it gets this one's text and buttons.
void recommendVip(std::string_view text, bool fresh = false);

/// Whether the player can pay for `count` things at `price`; if not, says why. It charges nothing.
bool G_BuyAnything(int moneyType, int64_t price, int64_t count = 1);

/// Whether the player's cards have arrived. If not it asks for them, and the caller gives up its tap.
bool G_CheckData();

}  // namespace gb

#pragma once

namespace gb {

class DigitLabel;
class Node;
class Sprite;

/// A place of a ranking: a medal for the first three, digits after them. `holder` has the picture
/// `Image_medal` and the digits `Digits_place` (the `PlaceBadge` of a layout).
void showPlaceBadge(Node& holder, int place);

/// The first two places of a reward list: a medal without a numeral, its place written on its face in the
/// floating digits of its own colour.
void showRewardMedal(Sprite& medal, DigitLabel& digits, int place);

}  // namespace gb

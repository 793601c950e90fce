#pragma once

namespace gb {

class Node;

/// A place of a ranking: a medal for the first three, digits after them. `holder` has the picture
/// `Image_medal` and the digits `Digits_place` (the `PlaceBadge` of a layout).
void showPlaceBadge(Node& holder, int place);

}  // namespace gb

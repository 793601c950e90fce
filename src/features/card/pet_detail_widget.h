#pragma once

#include "cache/card_stats.h"
#include "engine/ui/layout.h"
#include "message/item_detail.h"

namespace gb {

/// One titled panel of the card details. Making one empties the panel; a `show` call fills it, and hides it
/// when the card has nothing for it.
class PetDetailWidget {
public:
    PetDetailWidget(Layout& layout, std::string_view name);

    void showRestraint(const ItemRecord& card);
    void showSkills(const ItemRecord& card);
    void showOldTalents(const ItemRecord& card);
    void showTalents(const ItemRecord& card);
    void showComposeTalents(const ItemRecord& card, const DevourCounts& counts);
    /// `genes` is null while they are not known.
    void showGenes(const ItemRecord& card, const GeneList* genes);
    void showBonds(const ItemRecord& card);

private:
    void setTitleData(std::string_view image);
    /// With a `textColor` of its own, the name has no brackets.
    void addEntry(std::string_view name, std::string_view text, Color color,
                  std::optional<Color> textColor = {});
    void addTalent(int id, bool inForce);

    Layout& layout_;
    Node& panel_;
    Node& entries_;
};

}  // namespace gb

#pragma once

#include <optional>
#include <vector>

#include "conf/activity/recharge.h"
#include "features/common/activity_parts.h"
#include "frame/base_view.h"
#include "message/types.h"

namespace gb {

/// How a reply tells a tier's state: a cumulative tier is reached once it has claims left; a single one
/// says apart what can be taken now.
enum class TierRule { cumulative, single };

/// A tier as the list shows it, with what the last reply and the claims since said of it.
struct TierLine {
    TierRow row;
    ClaimState state = ClaimState::locked;
    /// The claims left, shown against the tier's `count`.
    int leftCount = 0;
    /// A single tier's claims that can be taken now.
    std::optional<int> avilableCount;
};

/// The lines of a reply's maps, claimable first, then those not yet reached, then those done, each group
/// from the lowest threshold up.
std::vector<TierLine> tierLines(std::vector<TierRow> rows, TierRule rule, const IntMap& awards,
                                const IntMap& canAwards = {});
/// After a claim of the tier `id`: a tier with no claims left goes to the end, behind the others. False
/// when no line has that id.
bool claimTierLine(std::vector<TierLine>& lines, int id, TierRule rule);

/// What the four tier lists look like and do, whichever activity they show.
struct TierEdition {
    TierRule rule;
    /// Takes the threshold, as the player is shown it.
    const char* thresholdText;
    /// The row's caption.
    const char* rowLabel;
    void (*claim)(int id);
};

/// A list of recharge tiers with their gifts and claim buttons. It draws only the rows in sight.
class TierListScreen : public BaseView {
public:
    /// The tier that the reply names has been claimed.
    void claimed(int id);

protected:
    /// A page of the UI layer, with the layout of that name or else the class's.
    explicit TierListScreen(const TierEdition& edition, std::string_view layout = {})
        : BaseView({.showtype = view_show_type::UI, .layout = std::string(layout)}), edition_(edition) {}

    void showLines(std::vector<TierLine> lines);
    const TierEdition& edition() const { return edition_; }

private:
    void fillRow(Node& row, size_t index);

    const TierEdition& edition_;
    std::vector<TierLine> lines_;
};

}  // namespace gb

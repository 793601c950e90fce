#pragma once

#include "features/common/hub.h"
#include "frame/base_view.h"

namespace gb {

struct HubRow;

/// The hub: one tile for each game mode outside the campaign.
class FubenView : public BaseView {
public:
    FubenView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}

    /// Taps the tile of a `hub_mode`.
    void nextStep(int mode);
    void onCloseSelfView() override;

private:
    void init() override;
    void addTile(const HubRow& row);

    std::vector<const HubRow*> rows_;
};

/// Sends the entry request of a `hub_mode`, whose reply opens its screen. It checks no level.
void enterHubMode(int mode);

}  // namespace gb

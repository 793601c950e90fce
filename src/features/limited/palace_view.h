#pragma once

#include <vector>

#include "conf/activity/ranking.h"
#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/records.h"

namespace gb {

class Button;
class Label;

/// A purchase palace: packages bought one at a time for diamonds, a number of times a day, while the
/// activity runs. The limited edition stands in the limited hub, the open-server one in the main hub.
class PalaceView : public BaseView {
public:
    /// What the two editions do apart.
    struct Edition {
        bool limited;
        const PalaceTableConf& (*table)();
        void (*askState)();
        void (*buy)(int buyId);
    };

    void setGiftInfo(const IntMap& canBuys, int64_t lastTime, int64_t todayTime);
    void buySucc(const std::vector<RewardInfo>& items);

protected:
    explicit PalaceView(const Edition& edition)
        : BaseView({.showtype = view_show_type::UI}), edition_(edition) {}

private:
    /// The purchase under way.
    struct Pending {
        int id = 0;
        int count = 0;
    };

    void init() override;
    void createitem(Node& cell, size_t index);
    void onBtnGetClicked(const PalaceRow& row);
    void openItem(int mId);
    void showTime(int64_t seconds);
    void activityEnded();

    const Edition& edition_;
    std::vector<PalaceRow> rows_;
    Pending pending_;
    Countdown activity_;
    /// Today's end, when the state is asked again.
    Countdown renewal_;
};

class EvolutionPalaceView : public PalaceView {
public:
    EvolutionPalaceView();
};

class OpenEvoPalaceView : public PalaceView {
public:
    OpenEvoPalaceView();
};

namespace _viewname {
inline constexpr ViewName<EvolutionPalaceView> PALACE{"PALACE", "acitve.EvolutionPalaceView"};
inline constexpr ViewName<OpenEvoPalaceView> OPENACTPALACE{"OPENACTPALACE", "acitve.OpenEvoPalaceView"};
}  // namespace _viewname

/// A count from which a purchase takes nothing: 99999 or more sells without a limit.
int countAfterPurchase(int count);
/// The count as a row shows it.
std::string purchasesText(int count);

}  // namespace gb

#pragma once

#include <vector>

#include "conf/table.h"
#include "frame/base_view.h"

namespace gb {

class ListView;
struct LuckyStarEditionRules;

/// What a lucky box holds, opened from the dial with its open button; or, from the ranking, the award of
/// the most praised player. Both editions share its layout.
class LuckyAwardView : public BaseView {
public:
    enum Mode { box = 1, award = 2 };

    void setType(Mode mode);
    /// Box 0 to 4, in its state: 0 not reached, 1 ready, 2 opened.
    void setBoxData(int index, int state);
    void setAwardData(const std::string& name);

protected:
    explicit LuckyAwardView(const LuckyStarEditionRules& edition)
        : BaseView({.showtype = view_show_type::TOP, .layout = "LuckyAward"}), edition_(edition) {}
    void init() override;

private:
    void initListview(ListView& list, size_t count);
    void fillList(std::string_view listName, const std::vector<Reward>& rewards);
    void getItemCallback();
    void onCloseSelfView() override { onBtnClose(); }
    void onBtnClose() { closeSelfView(); }

    const LuckyStarEditionRules& edition_;
    Mode viewtype = box;
    int boxIndex_ = -1;
};

class LuckyAward : public LuckyAwardView {
public:
    LuckyAward();
};

class LuckyAward2 : public LuckyAwardView {
public:
    LuckyAward2();
};

namespace _viewname {
inline constexpr ViewName<LuckyAward> LUCKY_STAR_AWARD{"LUCKY_STAR_AWARD", "acitve.LuckyAward"};
inline constexpr ViewName<LuckyAward2> LUCKY_STAR_AWARD2{"LUCKY_STAR_AWARD2", "acitve.LuckyAward2"};
}  // namespace _viewname

}  // namespace gb

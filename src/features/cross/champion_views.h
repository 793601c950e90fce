#pragma once

#include "conf/cross/cross.h"
#include "frame/base_view.h"

namespace gb {

class ListView;

/// Pays respect to a bracket's champion, once a day: the king's war and the second contest each have one.
class WorshipView : public BaseView {
protected:
    WorshipView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}
    /// `award` names the system setting of what a worship pays; `worship` asks for one.
    void initWorship(const char* award, std::function<void()> worship);
    /// The champion's name and sex, an empty name while there is none.
    void showChampion(const std::string& name, int sex);
    /// How many have worshipped, and whether the player may still do so today.
    void showWorships(int count, int todayMb);
};

/// How the reward list of a bracket shows its champion.
struct RewardListLook {
    /// The head picture of the player's sex that the champion wears.
    int championHead = 0;
    /// The title over the champion.
    std::string title;
};
/// What a bracket's places pay: the `champion` row, made from the layout's template, in the look of the
/// champion first, then each row of the table by id.
void fillRewardList(ListView& list, Owned<> champion, std::vector<const CrossRewardRow*> rows,
                    const RewardListLook& look);

}  // namespace gb

#pragma once

#include "frame/base_view.h"
#include "message/cross.h"

namespace gb {

/// The bracket's places from the top down: place s shows the finalist of this index.
inline constexpr int bracketOrder[16] = {1, 16, 9, 8, 12, 5, 13, 4, 2, 15, 10, 7, 11, 6, 14, 3};

/// The king's war: sixteen places, the lines of who went through, fifteen matches that take bets or show
/// their games, the champion, and the phase with its countdown.
class CrossWinwarView : public BaseView {
public:
    /// The model's record; the tick counts its `nextTime` down.
    void setData(KingsWarReply& record);
    void onCloseSelfView() override { closeSelfView(); }

private:
    struct Match {
        int stage = 0;
        std::vector<Finalist> entries;
        bool played = false;
    };

    void init() override;
    void changeTimes();
    void clearPage();
    void place(const Finalist& entry);
    void showChampion(const Finalist& entry);
    void classify(int total);
    void tapMatch(const std::string& name);

    KingsWarReply* data_ = nullptr;
    bool asked_ = false;
    /// Seconds before asking again, after a reply that had no time left either.
    int pause_ = 0;
    bool askedAtZero_ = false;
    std::map<std::string, Match> matches_;
};

/// Pays respect to the king's war's champion, once a day.
class CrossMoBaiView : public BaseView {
public:
    void setData(const KingsWorshipInfoReply& reply);
    void setserverData(const KingsWorshipReply& reply);

private:
    void init() override;
    void showButton(int todayMb);

    KingsWorshipInfoReply data_;
};

/// What each final place of the king's war pays.
class CrossRewardView : public BaseView {
public:
    void setData();

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<CrossWinwarView> CROSS_WIN_WAR{"CROSS_WIN_WAR", "cross.CrossWinwarView"};
inline constexpr ViewName<CrossMoBaiView> CROSS_WIN_MOBAO{"CROSS_WIN_MOBAO", "cross.CrossMoBaiView"};
inline constexpr ViewName<CrossRewardView> CROSS_WIN_REWARD{"CROSS_WIN_REWARD", "cross.CrossRewardView"};
}  // namespace _viewname

}  // namespace gb

#pragma once

#include <array>
#include <optional>

#include "engine/scene/scheduler.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// The lucky bags of the limited hub: six closed bags over a pool of six prizes. A bag gives one prize of
/// the pool, chosen by the server; the first openings of a day are free, later ones cost diamonds from a
/// rising list, and a paid refresh brings a new pool. The hub's title shows the time left.
class ActiveNewBag : public BaseView {
public:
    ActiveNewBag() : BaseView({.showtype = view_show_type::UI}) {}

    static constexpr int bagCount = 6;

    void setData(const LuckyBagsReply& reply);
    void setChouData(const LuckyBagOpenReply& reply);
    void setrefData(const LuckyBagsRefreshReply& reply);

private:
    /// The part of the activity's state that the replies update piece by piece.
    struct Record {
        std::array<int, bagCount> gotStatus{};
        int freeLotteryTimes = 0;
        int costLottryTimes = 0;
        int costRfeTimes = 0;
        int64_t actLeftTime = 0;
        int64_t zeroLeftTime = 0;
    };

    void init() override;
    void onbtnFudaiCallBack(int bag);
    void onbtnReflash();
    void onbtnRecharge();
    void setFreetime(int used);
    void setCostTime(int used);
    void setbagshow(const std::vector<LuckyBagPrize>& pool);
    void setBtngetStatue(const IntMap& gotStatus);
    /// Every bag closed again, as under a new pool.
    void closeAllBags();
    void inititem(int bag);
    void checkGet();
    void changeTimes();
    /// Copies the entries of bags 1 to 6 that name a prize.
    void keepOpened(const IntMap& gotStatus);

    Node& bagButton(int bag) const;
    Node& prizeCell(int cell) const;

    std::optional<Record> record_;
    /// Each bag's number while it is closed, -1 once open.
    std::array<int, bagCount> bagNumbers_{};
    /// The prize library of each cell of the pool; 0 for an empty cell.
    std::array<int, bagCount> cellLibraries_{};
    Timer tick_;
    /// The clock's time when the renewal was last asked for.
    double askedAt_ = -1;
};

namespace _viewname {
inline constexpr ViewName<ActiveNewBag> ACTIVENEWABAG{"ACTIVENEWABAG", "acitve.ActiveNewBag"};
}

/// Diamonds for the next paid opening or refresh: the entry after those used, else the list's last.
int nextPrice(std::string_view setting, int used);

}  // namespace gb

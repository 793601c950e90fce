#pragma once

#include "engine/scene/scheduler.h"
#include "frame/base_view.h"
#include "message/ticket_lottery.h"

namespace gb {

/// The ticket lottery on the limited hub: the period, the last special prize, the pool, the countdown to
/// the draw, and the ways to the ticket pages and the winners. It fills itself from the lottery's model.
class AwardRankView : public BaseView {
public:
    AwardRankView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData();

private:
    void init() override;
    void tick();
    void showDrawCountdown();

    bool filled_ = false;
    int64_t drawIn_ = 0;
    int64_t endsIn_ = 0;
    int tickets_ = 0;
    Timer tick_;
};

/// The text of the time left until the draw; the draw's own once it is due.
std::string drawCountdownText(int64_t seconds);

/// Which list a ticket page shows.
namespace ticket_page {
enum Mode : int { own = 0, lastDraw = 1 };
inline constexpr int size = 28;
inline constexpr int columns = 4;
}  // namespace ticket_page

/// One page of 28 tickets: the player's own for the coming draw, or those of the last one.
class Award_pageView : public BaseView {
public:
    Award_pageView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const TicketPage& page, ticket_page::Mode mode);

private:
    void init() override;
    void ask(int page) const;
    Label& ticketLabel(int position);

    ticket_page::Mode mode_ = ticket_page::own;
    int page_ = 1;
    int pages_ = 1;
};

/// A draw's 17 winners under the headers of their five tiers.
class MainLotteryView : public BaseView {
public:
    MainLotteryView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const LotteryWinnersReply& reply);

private:
    void init() override;
    void resetRow(Node& row);
};

namespace _viewname {
inline constexpr ViewName<AwardRankView> AWARDRANK{"AWARDRANK", "acitve.AwardRankView"};
inline constexpr ViewName<Award_pageView> AWARD_PAGE{"AWARD_PAGE", "acitve.Award_pageView"};
inline constexpr ViewName<MainLotteryView> MAINLOTTERY{"MAINLOTTERY", "acitve.MainLotteryView"};
}  // namespace _viewname

}  // namespace gb

#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"
#include "net/base_proxy.h"

namespace gb {

/// The newbie tasks' days and claims.
class StartServerProxy : public BaseProxy {
public:
    StartServerProxy();

    void send_116169(int dayType) { sendAndWait(NewbieDayRequest{dayType}); }
    void send_116170(int taskId) { sendAndWait(NewbieClaimRequest{taskId}); }

private:
    void add_516169(const NewbieDayReply& reply);
    void add_516170(const NewbieClaimReply& reply);
};

/// The tasks of a new server's first seven days, by day and in three tabs, each with its reward.
class StartServerView : public BaseView {
public:
    StartServerView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData(const NewbieDayReply& reply);
    void setAwardData(const NewbieClaimReply& reply);
    void onCloseSelfView() override;

private:
    void init() override;
    void buildDays();
    void showDays(const IntMap& redMap);
    void chooseDay(int day);
    void chooseTab(int tab);
    void buildLists();
    void fillTask(Node& row, int taskId, int state);

    NewbieDayReply data_;
    int selectedDay_ = 0;
    int tab_ = 1;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<StartServerView> STARTSERVERVIEW{"STARTSERVERVIEW", "acitve.StartServerView"};
}

/// "(6.5/30)": a task's progress and target as its row shows them.
struct TaskProgress {
    std::string reached;
    std::string target;
    bool done;
};
TaskProgress newbieProgress(int kind, int ctype, int cons, int state);

}  // namespace gb

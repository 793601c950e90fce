#pragma once

#include "frame/base_view.h"
#include "message/camp.h"

namespace gb {

struct TextRun;

/// One feed record as a line of coloured runs: the lead field, then the event's template with its slots.
std::vector<TextRun> feedLine(std::string_view record);

/// The running battle: both camps' figures, the player's streaks and winnings, the fight button with its
/// auto-match box, the matching and revive counters, the inspires, and the feed in two pages.
class CampMain : public BaseView {
public:
    CampMain() : BaseView({.showtype = view_show_type::TOP, .ShowAll = true}) {}

    void setData();
    void setinfo();
    void setReward();
    void initrank(const std::vector<CampStreak>& list);
    /// Stops the counter; with `clearsAuto`, auto-match too.
    void cancelCall(bool clearsAuto = false);
    void setWarStatue(bool enabled);
    /// Counts the seconds of a search for an opponent.
    void run();
    /// Counts down the seconds until the player may fight again.
    void runDead(int seconds);
    void setGuwu(const CampInspireReply& reply);
    void stopSomething(const CampDuelPush& record);
    void keepAllnotice(const CampBroadcast& record);
    void keepSelfNotice(const CampRecordsReply& reply);
    void addEvent(const std::string& record);

    void onCloseSelfView() override;

private:
    enum Page { allPlayers = 1, ownRecords = 2 };

    void init() override;
    void changeTimes();
    void showPanels();
    int price() const;
    void warCallBack();
    void setNotice(std::optional<int> page = {}, bool force = false);
    void addtoItem(const std::string& record);
    void repeatWord();
    void onbtnStartCall();
    void checkBoxCallback(bool ticked);
    void onbtnGuwuCallBack();
    void onbtnSelfMsg();
    bool isOver() const;

    int page_ = allPlayers;
    std::vector<std::string> allnoice_;
    std::optional<CampRecordsReply> selfnoice_;
    /// The list holds the line that says there is nothing yet.
    /// The end steps have run.
    bool ended_ = false;
    Timer counter_;
    Timer crawl_;
};

namespace _viewname {
inline constexpr ViewName<CampMain> CAMP_MIAN{"CAMP_MIAN", "camp.CampMain"};
}

}  // namespace gb

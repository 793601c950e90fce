#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/ui/panel.h"
#include "features/lucky_star/lucky_star_view.h"

namespace gb {

struct RewardEntry;

/// A tab of the lucky star with a page of its own, built afresh each time that its tab is chosen on a copy
/// of the screen's hidden panel.
class LuckyStarPage : public Panel {
public:
    explicit LuckyStarPage(LuckyStarView& frame);

    virtual void init() = 0;
    /// Each state that the screen receives while the page is shown.
    virtual void setData(const LuckyStarReply& info) = 0;

protected:
    /// The buttons of the page's own bar, which answer by their tags.
    virtual void onBtnCallback(int tag) = 0;
    void bindButtons(std::initializer_list<const char*> names);
    void showRules() const;
    /// In the display phase nothing can be done.
    bool showing() const { return info_ && info_->isShowType == 1; }
    Node& view() const { return *view_; }

    Weak<LuckyStarView> parent;
    const LuckyStarEditionRules& edition_;
    std::optional<LuckyStarReply> info_;

private:
    Node* view_ = nullptr;
};

/// The dial: sixteen prize cells round a ring, one draw or ten, and the five lucky boxes.
class LuckyStarView_dial : public LuckyStarPage {
public:
    static constexpr int cellCount = 16;
    static constexpr int boxCount = 5;

    using LuckyStarPage::LuckyStarPage;

    void init() override;
    void setData(const LuckyStarReply& info) override;
    /// A box's reply, or the state: box looks and bars, and the box's rewards when it has been opened.
    void updateBoxes(const LuckyStarBoxReply& reply);
    /// A draw's result.
    void callback(const LuckyStarDrawReply& reply);
    /// Whether a draw is being shown, which keeps the next one from starting.
    bool busy() const { return dial_action_success; }

private:
    void initPrize();
    void initDesc();
    void showBoxes(const IntMap& states, int luckyValue);
    void onBtnOneCallback() { drawTapped(0); }
    void onBtnTenCallback() { drawTapped(1); }
    void drawTapped(int type);
    void onBoxCallback(int index);
    void openItem(int mId);
    /// 1 the recharge page, 2 the rules.
    void onBtnCallback(int tag) override;
    void taperingAction(int cell, std::vector<RewardEntry> prizes);
    /// Runs the highlight from `start` to `cell`, then shows the prizes and lets the next draw go.
    void rotateAction(int start, int cell, std::vector<RewardEntry> prizes);
    void placeHighlight(int cell);
    void showPrizeInfo(const std::vector<RewardEntry>& prizes);
    int levelGate() const;

    LuckyStarTable conf_;
    /// The cell on which the next single draw starts, from 1.
    int changePos = 1;
    bool dial_action_success = false;
    int msgType = 0;
    /// By box, from 0: 0 not reached, 1 ready, 2 opened.
    int isGet[boxCount] = {};
};

/// The ranking: the three luckiest players with their prizes and praises, the most praised one's crown,
/// and the player's own lucky value, praise value and praises left.
class LuckyStarView_rank : public LuckyStarPage {
public:
    static constexpr int places = 3;

    using LuckyStarPage::LuckyStarPage;

    void init() override;
    void setData(const LuckyStarReply& info) override;
    /// The ranking's or a praise's reply.
    void setRank(const std::vector<LuckyStarRanked>& rankList);

private:
    /// 1 the rules, 2 the award, 3 a refresh.
    void onBtnCallback(int tag) override;
    void dzCallBack(int place);
    void popEff(int place);
    void onRefresh();
    void onAward();

    LuckyStarTable conf_;
    int myPraiseTime = 0;
    /// By place, from 0: whom a praise goes to.
    std::optional<Id64> roleIds_[places];
    /// The most praised player that a ranking has named on this page.
    std::optional<std::string> popKing_;
};

}  // namespace gb

#pragma once

#include <memory>
#include <string>

#include "conf/activity/lucky_star.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/activity.h"

namespace gb {

class LuckyAwardView;
class LuckyStarPage;

/// What the two lucky-star editions do apart: their requests, texts, rules and box pop-up.
struct LuckyStarEditionRules {
    LuckyStarEdition edition;
    /// The start of the edition's own text keys: "ACTIVE_LUCK_STAR_" or "ACTIVE_LUCK_STAR2_".
    std::string_view keys;
    int rules;
    void (*askState)();
    /// 0 one draw, 1 ten.
    void (*draw)(int type);
    void (*askRanking)();
    void (*praise)(Id64 roleId);
    void (*openBox)(int index);
    /// Opens the edition's box and award pop-up.
    LuckyAwardView& (*award)();

    /// The edition's text of that number.
    std::string text(int number) const;
    std::string key(int number) const;
    LuckyStarTable table() const;
    bool isFirst() const { return edition == LuckyStarEdition::first; }
};

extern const LuckyStarEditionRules luckyStarFirst;
extern const LuckyStarEditionRules luckyStarSecond;

/// The lucky star's screen: the intro, the dial and the ranking as tabs, the latest state of the activity
/// and its countdown, which the limited hub's title shows. Both editions share its layout.
class LuckyStarView : public BaseView {
public:
    enum Tab { intro = 1, dial = 2, rank = 3 };

    /// Edition 1.
    LuckyStarView();

    /// Every state that the server sends.
    void keepData(const LuckyStarReply& reply);
    /// A draw's result, for the dial.
    void delegate(const LuckyStarDrawReply& reply);
    /// The tab shown, and its page; null on the intro.
    std::pair<int, LuckyStarPage*> returnPandC() const { return {p_idx, curView.get()}; }
    /// A copy of the hidden panel that the page of the tab shown is built on.
    Owned<> pnlClone() const;
    /// A copy of one of the layout's other parts.
    Owned<> makePart(std::string_view name) const;
    const LuckyStarEditionRules& rules() const { return edition_; }

protected:
    explicit LuckyStarView(const LuckyStarEditionRules& edition)
        : BaseView({.showtype = view_show_type::UI, .layout = "LuckyStarView"}), edition_(edition) {}
    void init() override;

private:
    void onBtnContorlCallback(int tab);
    void setBtn();
    void PageChange();
    void setData();
    void fillIntro();
    void timeTick();
    std::string getTimeStr(int64_t seconds);
    void setShowFont();

    const LuckyStarEditionRules& edition_;
    int p_idx = intro;
    Weak<LuckyStarPage> curView;
    std::optional<LuckyStarReply> data;
    int64_t leftTime = 0;
    Timer timeSchedual;
    /// Set by the first state.
    bool ticking = false;
    PageButton tabs_;
    bool downTime = false;
};

class LuckyStarView2 : public LuckyStarView {
public:
    LuckyStarView2();

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<LuckyStarView> LUCKY_STAR_VIEW{"LUCKY_STAR_VIEW", "acitve.LuckyStarView"};
inline constexpr ViewName<LuckyStarView2> LUCKY_STAR_VIEW2{"LUCKY_STAR_VIEW2", "acitve.LuckyStarView2"};
}  // namespace _viewname

/// The countdown of the hub's title: before the last day, the time until it begins; in it, the time left.
/// The flag tells the last day.
std::pair<std::string, bool> luckyStarTimeText(int64_t seconds);

}  // namespace gb

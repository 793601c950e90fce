#pragma once

#include "conf/task/strategy.h"
#include "frame/base_view.h"

namespace gb {

/// A page of the guide book: the rows below one parent, each with a button.
class StrategyPage : public BaseView {
public:
    /// Lists the rows that belong to a row of the page before.
    void setData(int parent);

protected:
    explicit StrategyPage(StrategyConf::Page page)
        : BaseView({.showtype = view_show_type::UI,
                    .ShowAll = true,
                    .ShowBottom = true,
                    .layout = "StrategyPage"}),
          page_(page) {}

    /// Gives a new cell its caption and its taps.
    virtual void bindCell(Node& cell, const StrategyRow& row) = 0;

private:
    StrategyConf::Page page_;
};

class StrategyView : public StrategyPage {
public:
    StrategyView() : StrategyPage(StrategyConf::Page::topics) {}
    void onCloseSelfView() override;

private:
    void init() override;
    void bindCell(Node& cell, const StrategyRow& row) override;
};

class StrategyView_2 : public StrategyPage {
public:
    StrategyView_2() : StrategyPage(StrategyConf::Page::subTopics) {}

private:
    void bindCell(Node& cell, const StrategyRow& row) override;
};

class StrategyView_3 : public StrategyPage {
public:
    StrategyView_3() : StrategyPage(StrategyConf::Page::sources) {}

private:
    void bindCell(Node& cell, const StrategyRow& row) override;
};

/// Explains the battle properties.
class StrategyIntroView : public BaseView {
public:
    StrategyIntroView() : BaseView({.showtype = view_show_type::TIPS}) {}

    void setData(const StrategyRow& topic);
};

namespace _viewname {
inline constexpr ViewName<StrategyView> STRATEGY{"STRATEGY", "strategy.StrategyView"};
inline constexpr ViewName<StrategyView_2> STRATEGY_2{"STRATEGY_2", "strategy.StrategyView_2"};
inline constexpr ViewName<StrategyView_3> STRATEGY_3{"STRATEGY_3", "strategy.StrategyView_3"};
inline constexpr ViewName<StrategyIntroView> STRATEGY_INTRO{"STRATEGY_INTRO", "strategy.StrategyIntroView"};
}  // namespace _viewname

}  // namespace gb

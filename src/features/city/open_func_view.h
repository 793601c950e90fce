#pragma once

#include "conf/item_record.h"
#include "conf/open_func.h"
#include "features/common/unlocks.h"
#include "frame/base_view.h"

namespace gb {

/// The egg that hatches after the player has held it long enough. Null without one.
ItemPtr timedItem();

/// Announces a feature that a level has unlocked, or presents the timed item.
class OpenFuncView : public BaseView {
public:
    OpenFuncView() : BaseView({.showtype = view_show_type::GUIDE, .chatButton = ChatButton::leaves}) {}

    void setData(const OpenFuncRow& row);
    /// Shows the timed item that the player holds, and uses it once its time is up.
    void setTool();
    void onCloseSelfView() override;

private:
    void init() override;
    void initData(int seconds);
    void showCard(int mId);
    void tick();
    void goToFeature();
    void useItem();

    /// The row that is announced; without one the view shows `item_`.
    std::optional<OpenFuncRow> row_;
    ItemPtr item_;
    int time_ = 0;
};

}  // namespace gb

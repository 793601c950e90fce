/*
 * Keeps the time of the last tick under a key and compares its day with today's, so a tick lapses
 * when the day changes without being cleared.
 */
#include "features/common/today_box.h"

#include "cache/preferences.h"
#include "engine/base/clock.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"

namespace gb {

bool toldToday(std::string_view key) {
    return wallClock().sameDay(MyUserDefault::getIntegerForKey(key), wallClock().now());
}

void tellToday(std::string_view key) {
    MyUserDefault::setIntegerForKey(key, wallClock().now());
}

void askWithTodayBox(const Owner& owner, TodayQuestion question) {
    const auto sure = [key = std::move(question.key), then = std::move(question.sure)](bool ticked) {
        // The dialog closes before `then` runs, so that `then` may open the same dialog for
        // another question without having it closed again.
        mgr().ViewMgr->closeView(_viewname::NOENOUGHTVIEW);
        if (ticked) tellToday(key);
        if (then) then(ticked);
    };
    mgr()
        .ViewMgr->showView(_viewname::NOENOUGHTVIEW)
        .setData({.sure = {&owner, sure},
                  .cancel = std::move(question.cancel),
                  .cancelstr = std::move(question.cancelText),
                  .adv = std::move(question.text)});
}

}  // namespace gb

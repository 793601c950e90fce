#include "features/task/achievement_view.h"
#include "features/task/task_proxy.h"
#include "features/task/task_view.h"
#include "frame/game.h"

namespace gb {

void installTask(Game& game) {
    game.addProxy(proxy().task);
    game.addViews(_viewname::TASK, _viewname::ACHIEVEMENTVIEW);
}

}  // namespace gb

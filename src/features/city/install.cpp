/*
 * Registers the main scene and the views of the main page, the hub, newly opened features and
 * system notices.
 */
#include "features/city/fuben_view.h"
#include "features/city/main_scene.h"
#include "features/city/main_view.h"
#include "features/city/notices_view.h"
#include "features/city/open_func_view.h"
#include "frame/game.h"

namespace gb {

void installCity(Game& game) {
    game.addScene(_scenename::MAIN);
    game.addViews(_viewname::MAIN, _viewname::FUNBENVIEW, _viewname::OPEN_FUNC, _viewname::SYS_GONGGAO);
}

}  // namespace gb

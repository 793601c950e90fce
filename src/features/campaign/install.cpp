#include "features/campaign/chapter_view.h"
#include "features/campaign/copy_view.h"
#include "frame/game.h"

namespace gb {

void installCampaign(Game& game) {
    game.addViews(_viewname::COPY, _viewname::COPY_CHAPTER);
}

}  // namespace gb

/*
 * Fills the sprites of a player's head from one head code, which G_Split_Back splits into
 * portrait, frame and division. The two VIP questions are answered from global state and are not
 * asked here: showPlayerHead obeys the vipShown that its caller passes.
 */
#include "features/common/player_head.h"

#include "conf/head_code.h"
#include "features/common/screen.h"

namespace gb {
namespace {

/// The last VIP plate there is.
constexpr int topVipLevel = 17;

}  // namespace

void showPlayerHead(Node& head, int headCode, std::optional<int64_t> power, int vipLevel, bool vipShown) {
    const HeadCode code = G_Split_Back(headCode);
    head.child<Sprite>("Image_head").setImage(code.icon_img);
    head.child<Sprite>("Image_frame").setImage(G_getChatPlayerFrameIcon(power).value_or(code.frame_img));
    auto& vip = head.child<Sprite>("Image_vip");
    vip.setVisible(vipShown);
    // A level outside the plates takes the nearest one: 20 shows plate 17, and -1 shows plate 0.
    if (vipShown) vip.setImage(assetAt("font.VIP", std::clamp(vipLevel, 0, topVipLevel)));
}

void showDivisionHead(Node& head, int headCode) {
    const HeadCode code = G_Split_Back(headCode);
    head.child<Sprite>("Image_frame").setImage(code.frame_img);
    head.child<Sprite>("Image_icon").setImage(code.icon_img);
    // A recycled row keeps no badge of the player that it showed before.
    Sprite& division = head.child<Sprite>("Image_dw");
    division.setVisible(code.dw > HeadCode::min_dw);
    if (division.visible())
        division.setImage(assetAt("icon.DW_ICON", std::min(code.dw, HeadCode::topDivision)));
}

bool chatVipShown(int vipLevel) {
    // In state 1 even levels 0 and 1 show their plate.
    return vipLevel > 1 || globals().g_ios_state == 1;
}

bool vipPlatesShown() {
    return globals().g_ios_state != 0;
}

}  // namespace gb

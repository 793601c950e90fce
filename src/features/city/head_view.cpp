/*
 * Shows the player's portrait, level, power, currencies and stamina, and slides the bar's parts
 * into place at opening. After init() two things keep it current: headChanged refreshes the whole
 * bar, and a one-second clock refreshes the stamina text alone.
 */
#include "features/city/head_view.h"

#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/head_code.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/profile/role_view.h"

namespace gb {
namespace {

// Caps the index into the VIP images: a player of VIP 20 gets image 17, and a negative value image
// 0.
constexpr int topVipLevel = 17;

void buyStamina() {
    if (cache().Player->getTili() >= cache().Player->getMaxtli()) return G_TipsOfstr(tr("ROLE_TILI_MAX"));
    G_GoBuyTili();
}

// Shifts the node by the distance at once, then moves it back by the same amount, so it ends where
// the layout put it.
void enterFrom(Node& node, Vec2 distance, double delay, double duration) {
    node.setPosition(node.position() + distance);
    node.run(act::sequence({act::delay(delay), act::sineOut(act::moveBy(duration, -distance))}));
}

}  // namespace

void HeadView::init() {
    onTap("Button_stamina", buyStamina);
    onTap("Button_recharge", [] { G_GoReCharge(); });
    onTap("Button_Figure", [] { mgr().ViewMgr->showView(_viewname::ROLE); });
    slideIn();
    updateUi();
    // With banshu set, the recharge button takes no touches and loses its plus sign.
    button("Button_recharge").setTouchable(!globals().banshu);
    child("Button_recharge/Image_plus").setVisible(!globals().banshu);
    child("Image_vip").setVisible(globals().g_ios_state != 0);
    everyOnClock(1, [this] { changeTimes(); });
    cache().Player->headChanged.connect(this, [this] { updateUi(); });
}

void HeadView::slideIn() {
    constexpr double drop = 0.2;
    constexpr double slide = 0.3;
    Node& portrait = child("Panel_2");
    Node& left = child("bg_head_left");
    Node& right = child("bg_head_right");
    // Each distance puts the part just past its edge of the screen: a left bar whose right side is
    // at 300 starts 300 further left. The portrait drops for 0.2 seconds, and both bars wait for
    // it, then slide for 0.3.
    enterFrom(portrait, {0, size().height - portrait.worldBounds().bottom()}, 0, drop);
    enterFrom(left, {-left.worldBounds().right(), 0}, drop, slide);
    enterFrom(right, {size().width - right.worldBounds().left(), 0}, drop, slide);
}

void HeadView::updateUi() {
    const PlayerCache& player = *cache().Player;
    const FortuneCache& fortune = *cache().Fortune;
    sprite("Image_head").setImage(G_GetHeadIcon(player.getHead()));
    sprite("Image_vip").setImage(assetAt("font.VIP", std::clamp(player.getVip(), 0, topVipLevel)));
    label("Text_name").setText(player.getName());
    label("Text_level").setText(tr("HEAD_LEVEL", player.getLevel()));
    label("Text_power").setText(tr("HEAD_POWER", player.getPower()));
    label("Text_gold").setText(G_transFormMoney(fortune.getJb()));
    label("Text_badges").setText(G_transFormMoney(fortune.getHz()));
    label("Text_diamonds").setText(G_transFormMoney(fortune.getZs()));
    changeTimes();
}

void HeadView::changeTimes() {
    label("Text_stamina")
        .setText(fmt::format("{}/{}", cache().Player->getTili(), cache().Player->getMaxtli()));
}

}  // namespace gb

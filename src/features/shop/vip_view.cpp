/*
 * Draws the player's VIP standing, a page of privileges for each level and the effect for a new
 * level. fillVipHeader measures the cached level and experience against the recharge table;
 * VipView::init calls it and then opens the pages at the player's own level. Page indexes start at
 * 0 and levels at 1, so the code converts between them. In VipTipsView the events of the crest
 * animation decide when the digits drop in.
 */
#include "features/shop/vip_view.h"

#include "cache/player.h"
#include "conf/shop/recharge.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/shop/shop_view.h"
#include "frame/bone_load_mgr.h"

namespace gb {
namespace {

constexpr int raysEffect = 404086;
constexpr int raysClip = 4;
constexpr int crestEffect = 404846;

VipProgress playerProgress() {
    return conf().Recharge->getProgress(cache().Player->getVip(), cache().Player->getVipExp());
}

}  // namespace

void fillVipHeader(Node& header) {
    const VipProgress progress = playerProgress();
    // True below the top level while experience is still missing. With 30 experience and a
    // threshold of 120 the bar shows 25 percent; when this is false the bar is full and the
    // division is skipped.
    const bool climbing = !progress.atTop && progress.missing() > 0;
    header.child<Sprite>("Image_level").setImage(assetAt("icon.VIP", progress.level));
    header.child<ProgressBar>("Bar_vip").setPercent(
        climbing ? 100.0 * progress.experience / progress.threshold : 100);
    header.child<Label>("Text_experience")
        .setText(fmt::format("{}/{}", progress.experience, progress.threshold));
    header.child("Next").setVisible(climbing);
    header.child("Text_top").setVisible(progress.atTop);
    Sprite& nextBadge = header.child<Sprite>("Image_next_badge");
    nextBadge.setVisible(!progress.atTop);
    nextBadge.setImage(progress.atTop ? "" : assetAt("icon.VIP", progress.level + 1));
    nextBadge.setGrey(true);
    if (!climbing) return;
    header.child<Label>("Text_missing").setText(tr("SHOP_RECHARGE", progress.missing()));
    header.child<Sprite>("Image_next").setImage(assetAt("font.VIP", progress.level + 1));
}

void VipView::init() {
    fillVipHeader(child("VipHeader"));
    auto& pages = child<PageView>("Pages");
    pages.show(size_t(conf().Recharge->getVipcount()),
               {this, [this](Node& page, size_t index) { addPage(page, int(index) + 1); }});
    // Level 3 opens index 2. Level 0 has no page of its own, and max keeps it at index 0 instead
    // of letting -1 become a huge size_t.
    pages.jumpToPage(size_t(std::max(playerProgress().level - 1, 0)));
    onTap("Button_lower", [this] { turnPage(-1); });
    onTap("Button_higher", [this] { turnPage(1); });
    onTap("Button_recharge", [this] { onBtnReflahCallBack(); });
}

// The level must have a row in the table, since the row is dereferenced at once; init passes 1 up
// to getVipcount().
void VipView::addPage(Node& page, int level) {
    page.child<Sprite>("Image_badge").setImage(assetAt("icon.VIP", level));
    page.child<Label>("Text_level").setText(tr("VIP_DEC_01", level));
    Node& lines = page.child<ListView>("Lines").content();
    const auto add = [&](const std::string& text, std::string_view kind) {
        Node& line = lines.adopt(layout().make(kind));
        line.child<Label>(kind == "Line" ? "Text_line" : "Text_heading").setText(text);
    };
    const VipRow& row = *conf().Recharge->getLevel(level);
    add(tr("VIP_DEC_02"), "Category");
    for (const std::string& text : row.dec) add(text, "Line");
    std::set<int> headed;
    for (const auto& [category, text] : row.dec_2) {
        // insert reports true the first time a category turns up, so categories 1, 1, 2 give a
        // heading, two lines, a heading and one line. Entries of one category must stand together,
        // or the later ones land under another heading.
        if (headed.insert(category).second) add(trAt("VIP_CATEGORY", category), "Category");
        add(text, "Line");
    }
}

void VipView::turnPage(int by) {
    auto& pages = child<PageView>("Pages");
    constexpr double slideSeconds = 0.5;
    if (by < 0 && pages.page() == 0) return;
    pages.scrollToPage(pages.page() + by, slideSeconds);
}

void VipView::onBtnReflahCallBack() {
    // With the shop already there, closing this view is enough; otherwise the recharge page is
    // opened first.
    if (!mgr().ViewMgr->get(_viewname::SHOP)) G_GoReCharge();
    closeSelfView();
}

void VipTipsView::init() {
    onTap("Panel_1", [this] { closeSelfView(); });
}

void VipTipsView::setData(int level) {
    Node& centre = child("Centre");
    // Clears the rays, crest and digits of an earlier call, which would otherwise pile up.
    centre.removeAllChildren();
    if (auto rays = mgr().BoneLoad->loadArmature(raysEffect, raysClip))
        centre.adopt(std::move(rays)).setPosition({0, 20});
    auto crest = mgr().BoneLoad->loadArmature(crestEffect);
    if (!crest) return;
    crest->setPosition({0, 200});
    // Level 12 gives the digits "12": a1 drops the 1 at x 95 and a2 the 2 at x 150. Level 7 has no
    // second digit and ignores a2, and a negative level shows as 0.
    crest->onEvent({this, [this, digits = std::to_string(std::max(level, 0))](const std::string& event) {
                        if (event == "a1") dropDigit(digits[0], 95);
                        if (event == "a2" && digits.size() > 1) dropDigit(digits[1], 150);
                    }});
    centre.adopt(std::move(crest));
}

void VipTipsView::dropDigit(char digit, float x) {
    // Pairs of duration and height: the digit starts at 320 and comes to rest at 210 after 0.4
    // seconds in all.
    constexpr std::pair<double, float> bounces[] = {
        {0.08, 190}, {0.12, 260}, {0.05, 200}, {0.1, 230}, {0.05, 210}};
    // The digits 1 to 9 use their own number as index, and 0 uses 10.
    Sprite& picture = child("Centre").add<Sprite>(assetAt("font.VIP_DIGIT", digit == '0' ? 10 : digit - '0'));
    picture.setPosition({x, 320});
    std::vector<Action> steps;
    for (const auto& [seconds, y] : bounces) steps.push_back(act::moveTo(seconds, {x, y}));
    picture.run(act::sequence(std::move(steps)));
}

}  // namespace gb

/*
 * Plays one guide row at a time: its dialogue pages follow each other on taps, and then the
 * overlay either aims the spotlight at the row's target and stays, or closes. enterGuide resets
 * the page index and the spotlight, so an open overlay can be given the next row. The caller's
 * callback is held in endPlotCall_ and taken out when it runs, whichever way the dialogue ends.
 * Meanwhile the skip button is placed anew every frame.
 */
#include "features/guide/guide_view.h"

#include "cache/player.h"
#include "conf/guide/guide.h"
#include "engine/scene/stage.h"
#include "features/common/screen.h"
#include "features/guide/spotlight.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr int effectDepth = 200;
/// A screen whose own controls fill the skip button's place names another for it by this.
constexpr std::string_view skipPlaceName = "Guide_skip";

const Node* shownPlace(const Node& node, const Node& besides) {
    // A hidden node rules out its whole subtree, and the guide's own view is left out of the
    // search.
    if (!node.visible() || &node == &besides) return nullptr;
    if (node.name() == skipPlaceName) return &node;
    for (const Node* child : node.children()) {
        if (const Node* place = shownPlace(*child, besides)) return place;
    }
    return nullptr;
}

/// Whether a touch on the place, were the guide not over it, would reach the screen that names it, and not
/// a screen opened over that one.
bool inSight(const Node& place, const Node& guideBand) {
    // Climbs to the nearest enclosing view, the screen that named the place.
    const Node* screen = &place;
    while (screen && !dynamic_cast<const BaseView*>(screen)) screen = screen->parent();
    const Node* bands = guideBand.parent();
    if (!screen || !bands) return false;
    const Vec2 middle = place.worldBounds().center();
    const auto& all = bands->children();
    for (auto band = all.rbegin(); band != all.rend(); ++band) {
        // Bands level with the guide or above it are passed over. Among the rest, searched from
        // the last child, the first with a touch target decides: a pop-up covering the place makes
        // the answer false.
        if ((*band)->zOrder() >= guideBand.zOrder()) continue;
        if (const Node* target = TouchDispatcher::target(**band, middle)) return target->isWithin(*screen);
    }
    return true;
}

std::vector<TextRun> runsOf(const DialogueRow& page) {
    std::vector<TextRun> runs;
    for (const auto& [text, color, size] : page.dec)
        runs.push_back({text, Color{color[0], color[1], color[2]}, size});
    return runs;
}

void showSpeaker(Sprite& portrait, int img_id) {
    constexpr float playerX = 220, othersX = 500;
    const bool isPlayer = img_id == DialogueRow::playerPortrait;
    // The bool cast to int picks the file: plot_role_1 for a role sex of 1, plot_role_0 for
    // anything else.
    portrait.setImage(
        isPlayer ? fmt::format("res/views/ui_res/bg/plot_role_{}.png", int(cache().Player->getRoleSex() == 1))
                 : fmt::format("res/cards/{}.png", img_id));
    portrait.setFlipped(isPlayer);
    portrait.parent()->setPosition({isPlayer ? playerX : othersX, 0});
}

}  // namespace

void GuideView::init() {
    spotlight_ = &add<Spotlight>();
    spotlight_->setZOrder(-1);
    onTap("Panel_2", [this] { showNextPage(); });
    onTap("Button_2", [this] { skip(); });
    // The two moves cancel out, -6 and then +6, so the arrow does not drift however long it loops.
    const Action nod = act::sequence({act::moveBy(0.4, {0, -6}), act::moveBy(0.4, {0, 6})});
    child("Image_next").run(act::forever(nod));
    settle();
    // Taken before the per-frame callback starts moving the button; later it could hold a borrowed
    // place.
    skipPlace_ = child("Button_2").position();
    everyFrame([this](float) { placeSkipButton(); });
}

void GuideView::placeSkipButton() {
    Node& skip = child("Button_2");
    Node* scene = stage().scene();
    const Node* place = scene ? shownPlace(*scene, *this) : nullptr;
    if (place && !(parent() && inSight(*place, *parent()))) place = nullptr;
    // The place and the button have different parents, so the position goes through world
    // coordinates. With no place, or one out of sight, the button returns to its own spot.
    skip.setPosition(place ? skip.parent()->toLocal(place->worldBounds().center()) : skipPlace_);
}

void GuideView::enterGuide(GuideEntry entry) {
    // Stored before the row is looked up, so that an unknown id still runs the callback.
    endPlotCall_ = std::move(entry.endPlotCall);
    config_ = conf().guide->getGuideById(entry.id);
    if (!config_) {
        log::debug("the guide has no step {}", entry.id);
        return closeAndEndPlot();
    }
    if (config_->jump) child("Button_2").setVisible(false);
    // Drops the previous row's target while the new dialogue is being read.
    spotlight_->aimAt(nullptr);
    speakIndex_ = 0;
    showNextPage();
}

void GuideView::showNextPage() {
    const std::vector<int>& pages = config_->dialogues;
    // With two pages, the first call and one tap show them and a second tap goes to the target; a
    // row without pages goes there at once.
    if (speakIndex_ >= pages.size()) return goToTarget();
    showPage(conf().guide->getDialogueById(pages[speakIndex_++]));
    // The effect starts as soon as the last page appears, and its end closes the overlay without a
    // tap.
    if (speakIndex_ == pages.size() && config_->effect == GuideRow::device)
        playDeviceEffect(bind([this] { closeAndEndPlot(); }));
}

void GuideView::showPage(const DialogueRow* page) {
    child("Panel_2").setVisible(true);
    label("Text_speech").setRuns(page ? runsOf(*page) : std::vector<TextRun>{});
    // A missing dialogue row still takes up a page: an empty panel without a portrait, which a tap
    // moves past.
    if (!page) return sprite("Image_2").setImage("");
    if (!page->sound.empty()) mgr().Sound->playCoolSound(page->sound, page->yanchi);
    showSpeaker(sprite("Image_2"), page->img_id);
}

void GuideView::goToTarget() {
    child("Panel_2").setVisible(false);
    if (!config_->hasTarget()) {
        mgr().Guide->checkGuideEnd();
        return closeAndEndPlot();
    }
    spotlight_->aimAt(config_);
    // The overlay stays open for the target, but the dialogue is over, so the callback is due now.
    std::exchange(endPlotCall_, {})();
}

void GuideView::closeAndEndPlot() {
    closeSelfView();
    // Emptying the member before the call keeps the callback from running twice, and a new one set
    // during the call is not wiped afterwards.
    std::exchange(endPlotCall_, {})();
}

void GuideView::skip() {
    mgr().Guide->killGuide();
    std::exchange(endPlotCall_, {})();
}

void GuideView::playDeviceEffect(const Callback<>& done) {
    constexpr Vec2 from{500, 400}, bend{500, 500}, to{150, 700};
    auto& device = add<Sprite>("image.BG_XINGQIJI");
    device.setPosition(from);
    // The three moves add up to zero, so each shake ends where it began. The burst follows after
    // 0.1 + 2 × 0.3 = 0.7 of action time.
    const Action shake =
        act::sequence({act::moveBy(0.1, {-8, -16}), act::moveBy(0.1, {16, 0}), act::moveBy(0.1, {-8, 16})});
    const auto burst = [&device, done] {
        mgr().effect->playOn(device, guide_effect::id, guide_effect::burst, effectDepth, done);
    };
    device.run(act::sequence(
        {act::bezierTo(0.1, from, bend, to), act::repeat(shake, 2), act::call({&device, burst})}));
}

void GuideView::playNewerEffect() {
    constexpr Vec2 heart{0, 176};
    Sprite& portrait = sprite("Image_2");
    portrait.setOpacity(0);
    // The effect's node is a sibling of the portrait, not its child, so it does not depend on the
    // portrait that is hidden here.
    Node& spot = portrait.parent()->add();
    spot.setPosition(heart);
    const auto arrive = [&portrait, &spot](const std::string&) {
        mgr().effect->playOn(spot, guide_effect::id, guide_effect::arrival);
        portrait.run(act::fadeIn(0.8));
    };
    // The portrait stays invisible until the gathering effect raises an event; arrive ignores the
    // event's name.
    mgr().effect->playOn(spot, guide_effect::id, guide_effect::gathering).onEvent({this, arrive});
}

}  // namespace gb

/*
 * Shows one stage on the path and turns taps on it into fights, sweeps or a look at its rewards.
 * `show` stores the stage's entry, and the taps later judge tries, stars and stamina cost by that
 * copy, so it must be kept current. A fight may wait for an opening plot before it is sent, while
 * a sweep goes through `CopyProxy`, whose reply comes back as `setTries`. An unwon stage also gets
 * a marker and a speech bubble that loops through the keeper's lines.
 */
#include "features/campaign/stage_cell.h"

#include "cache/player.h"
#include "conf/campaign/copy.h"
#include "conf/campaign/stage_id.h"
#include "engine/render/images.h"
#include "engine/scene/stage.h"
#include "features/battle/battle_gateway.h"
#include "features/campaign/chapter_popups.h"
#include "features/campaign/copy_proxy.h"
#include "features/common/screen.h"
#include "features/guide/guide_mgr.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr float leftColumn = 140, rightColumn = 432;
constexpr float firstStageHeight = 66, stageSpacing = 220;
/// Where the keeper's feet are in the template.
constexpr Vec2 feet{120, 56};
constexpr Vec2 bubbleOffset{236, 128};
constexpr int bossPosition = 10;
constexpr Color bossColor{245, 82, 251};
constexpr int fightMarkerEffect = 404802;
constexpr int arrivalEffect = 404830;
constexpr double secondsPerLine = 3;

bool isOnTheLeft(int position) {
    return position % 2 != 0;
}

void offerSweeping() {
    ask(tr(globals().g_ios_state == 0 ? "ADVENTURE_WIPE2" : "ADVENTURE_WIPE"),
        {&mgr(), [] { G_GoReCharge(); }});
}

}  // namespace

// Positions 1, 2 and 3 are at (140, 66), (432, 286) and (140, 506): odd ones on the left, 220
// apart in height.
Vec2 StageCell::placeOf(int position) {
    return {isOnTheLeft(position) ? leftColumn : rightColumn,
            firstStageHeight + stageSpacing * float(position - 1)};
}

StageCell::StageCell(const Layout& layout, int position)
    : position_(position), face_(adopt(layout.make("Stage"))), bubble_(add()) {
    setName(fmt::format("Stage_{}", position));
    setSize(face_.size());
    // Anchored at the keeper's feet, so that the position set for the cell is where the keeper
    // stands.
    setAnchor({feet.x / size().width, feet.y / size().height});

    const bool onTheLeft = isOnTheLeft(position);
    // The bubble goes on the inner side of the path: x is 120 + 236 = 356 for a left cell and 120
    // - 236 = -116 for a right one.
    bubble_.setPosition(feet + Vec2{onTheLeft ? bubbleOffset.x : -bubbleOffset.x, bubbleOffset.y});
    bubble_.adopt(layout.make(onTheLeft ? "Bubble_left" : "Bubble_right"));

    const bool isBoss = position == bossPosition;
    child<Sprite>("Image_chest").setImage(isBoss ? "icon.boss_chest" : "icon.stage_chest");
    if (isBoss) child<Label>("Text_stage").setTextColor(bossColor);

    child("Button_stage").onTap({this, [this] { onStageTap(); }});
    child("Button_sweep").onTap({this, [this] { onSweepTap(); }});
    // Reads the entry at the tap, so the popup gets the one shown last.
    child("Button_chest").onTap({this, [this] {
                                     mgr().ViewMgr->showView(_viewname::CHAPTER_AWARD).setData(entry_);
                                 }});
}

void StageCell::show(const StageEntry& entry) {
    entry_ = entry;
    // A flight still under way would go on moving the cell after it has been placed.
    stopAllActions();
    setPosition(placeOf(position_));
    showKeeper(conf().Copy->getFbInfo(entry.fId));
    showStars();
    child("Button_sweep").setVisible(entry.start == campaign::starsPerStage);
    setTries(entry.fbCount);

    const bool isUnwon = entry.start == 0;
    // The guide points at the current stage by this name.
    face_.setName(isUnwon ? "Stage_current" : "Stage_won");
    // `show` runs again on kept cells, and markers would pile up or stay on a stage since won.
    child("Marker").removeAllChildren();
    if (isUnwon) mgr().effect->playOn(child("Marker"), fightMarkerEffect);
    speakAfter(0);
}

void StageCell::showKeeper(const StageRow* row) {
    child<Label>("Text_stage").setText(column(row, &StageRow::name).value_or(tr("COPY_DESC1")));
    Sprite& portrait = child<Sprite>("Image_portrait");
    portrait.setImage(row ? fmt::format("res/cards/{}.png", row->model) : "");
    // Without a picture there is no size to scale by, so portrait and button keep theirs.
    if (!portrait.image()) return;
    // Both are digits of the model number: 1304502 gives quality 3, its sixth digit from the
    // right, and growth stage 2, its last.
    const int quality = row->model / 100'000 % 10, growthStage = row->model % 10;
    const Size size = portrait.image()->size * res::card::copy(quality, growthStage);
    portrait.setSize(size);
    // Keeps the tap area as large as the portrait.
    child("Button_stage").setSize(size);
}

void StageCell::showStars() {
    // The children must all be sprites, as they are cast unchecked. With 2 stars the first two are
    // lit and the rest are off.
    Node& stars = child("Stars");
    stars.setVisible(entry_.start > 0);
    for (int number = 1; Node * star : stars.children())
        static_cast<Sprite*>(star)->setImage(number++ <= entry_.start ? "ui.star" : "ui.star_off");
}

void StageCell::setTries(int tries) {
    // Stored as well as shown, because `onStageTap` and `onSweepTap` check this count.
    entry_.fbCount = tries;
    child<Button>("Button_sweep").setTitle(tries > 0 ? tr("COPY_DESC2", tries) : tr("COPY_DESC3"));
}

void StageCell::flyIn() {
    const Vec2 place = placeOf(position_);
    // The anchor is at the feet, so adding their x puts the cell's left edge a full screen width
    // along the path.
    const Vec2 start{screenSize().width + feet.x, place.y};
    const Vec2 arc{0, stageSpacing / 2};
    setPosition(start);
    run(act::sequence(
        {act::bezierTo(0.5, start + arc, place + arc, place),
         act::call({this, [this] { mgr().effect->playOn(child("Button_stage"), arrivalEffect); }})}));
    // Replaces the speech that `show` started at once; after a second, the half-second flight is
    // over.
    speakAfter(1);
}

void StageCell::speakAfter(double delay) {
    // The loop runs on its own node, apart from the flight. Stopping it here keeps a second loop
    // from running beside the first.
    bubble_.stopAllActions();
    child("Bubble").setVisible(false);
    nextLine_ = 0;
    if (entry_.start > 0) return;
    const Action line = act::sequence({act::call({this, [this] { speak(); }}), act::delay(secondsPerLine)});
    bubble_.run(act::sequence({act::delay(delay), act::forever(line)}));
}

void StageCell::speak() {
    const std::vector<std::string>& lines =
        columnOrEmpty(conf().Copy->getFbInfo(entry_.fId), &StageRow::speak);
    // Also guards the remainder below against division by zero. Three lines play as 0, 1, 2, 0.
    if (lines.empty()) return;
    child<Label>("Text_speech").setText(lines[nextLine_++ % lines.size()]);
    Node& bubble = child("Bubble");
    bubble.setVisible(true);
    bubble.setScale(0.1f);
    bubble.run(act::elasticOut(act::scaleTo(0.4, 1)));
}

bool StageCell::hasStamina() const {
    return cache().Player->getTili() >= campaign::difficultyOf(campaign::chapterOf(entry_.fId)).stamina;
}

void StageCell::onStageTap() {
    FightCache& flags = *cache().Fight;
    if (flags.isClickFight) return;
    if (!hasStamina()) return G_GoBuyTili();
    if (entry_.fbCount <= 0) return G_TipsOfstr(tr("COPY_TIPS1"));

    // Read again after the battle, when `ChapterView` decides on the closing plot.
    flags.isFightPlot = entry_.start == 0;
    // An unwon stage returns to the top of the path, a won one to its own position.
    flags.curFightIndex = flags.isFightPlot ? 0 : position_;
    const std::optional<int> plot = column(conf().Copy->getFbInfo(entry_.fId), &StageRow::plot);
    if (!flags.isFightPlot || !plot) return fight();
    mgr().Guide->startFightPlot({.id = *plot, .endPlotCall = {this, [this] { fight(); }}});
}

void StageCell::fight() {
    FightCache& flags = *cache().Fight;
    flags.canJump = entry_.start == campaign::starsPerStage;
    flags.fightState = fight_state::campaign;
    proxy().battle->onSFight(StageFightRequest{entry_.fId});
    // Blocks further taps on all cells until the flag is cleared, as in `ChapterView::init`.
    flags.isClickFight = true;
}

void StageCell::onSweepTap() {
    if (entry_.fbCount <= 0) return G_TipsOfstr(tr("COPY_TIPS1"));
    if (!campaign::maySweep(cache().Player->getVip(), cache().Player->getLevel())) return offerSweeping();
    if (!hasStamina()) return G_GoBuyTili();
    proxy().copy->reqSweep(entry_.fId);
    // Holds back level-ups during the sweep; `CopyProxy::onSweep` resets it on a full bag, or on
    // another failure with no list open.
    cache().Fight->fightState = fight_state::campaign;
}

}  // namespace gb

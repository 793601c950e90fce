/*
 * Draws one chapter as a winding path of stages and boxes, and starts the guild's battles from it.
 * `init` builds the cells once and `setData` fills them, as often as needed, from the cached
 * record and the configuration. `progress_` ties the parts together: it decides which stages are
 * grey, which boxes stand open, where the marker and its speech bubble go and how far the list
 * scrolls. A tap on the current stage stores the stage being fought and sends the request; the
 * reply handler relies on that stored stage.
 */
#include "features/guild/guild_fb.h"

#include "cache/card_stats.h"
#include "cache/fight.h"
#include "cache/guild.h"
#include "conf/campaign/copy.h"
#include "conf/guild/guild.h"
#include "engine/render/images.h"
#include "features/battle/battle_gateway.h"
#include "features/common/parallax.h"
#include "features/common/screen.h"
#include "features/guild/guild_fb_award.h"
#include "features/guild/guild_fb_enter.h"
#include "frame/effect_mgr.h"
#include "frame/pages.h"
#include "message/battle.h"
#include "message/guild.h"

namespace gb {
namespace {

// Cells are numbered from the foot of the path: odd ones hold a stage, the even one after it that
// stage's box.
constexpr int cells = 8;
/// Under the first stage lies room for its plinth.
constexpr float pathFloor = 50, areaHeight = 1860 + pathFloor, lowestView = 200;
constexpr float pictureColumn = 180, boxColumn = 460;
constexpr float firstCell = 65, cellSpacing = 220, pathRise = 50;
constexpr Size closedBox{102, 89}, openedBox{117, 117};
constexpr float boxGlowRise = 58;
constexpr int boxGlowEffect = 404831, boxGlowClip = 1;
constexpr int currentEffect = 404802;
constexpr double secondsPerLine = 3;
constexpr Vec2 bubbleOffset{150, 130};
/// Beside the stage's picture, clear of its name.
constexpr Vec2 currentMarkOffset{-110, 30};
constexpr const char* closedBoxImage = "res/views/ui_res/icon/guild_box.png";
constexpr const char* openedBoxImage = "res/views/ui_res/icon/guild_box2.png";

// Cell 1 lies at 50 + 65 = 115 and cell 8 at 115 + 7 * 220 = 1655, measured from the foot of the
// path.
float cellHeight(int cell) {
    return pathFloor + firstCell + cellSpacing * float(cell - 1);
}

Vec2 cellPlace(int cell) {
    return {cell % 2 ? pictureColumn : boxColumn, cellHeight(cell)};
}

// Only the value 1 marks a box that waits to be claimed; a missing entry or another value does
// not.
bool isClaimable(const GuildDungeonRecord& record, int stageId) {
    const auto box = record.gkAwards.find(stageId);
    return box != record.gkAwards.end() && box->second == 1;
}

}  // namespace

namespace guild_stages {

// When the guild is already in a later chapter, the result lies one past the last stage, so that
// every `stage < progress_` test holds and no stage counts as current.
int progressOf(int currentStageId, int chapterId) {
    if (guild_fb::chapterOfStage(currentStageId) > chapterId) return passed;
    return guild_fb::stageNumber(currentStageId);
}

float scrollPercent(float currentCellHeight, float viewHeight) {
    // The current cell stands as high above the foot of the view, whatever the screen's height.
    const float range = areaHeight - viewHeight;
    // A view as tall as the path has nothing to scroll, and the division below would fail on a
    // range of 0.
    if (range <= 0) return 0;
    // In a view 960 high the range is 950. Cell 3, at 555, gives (950 - 355) / 950, about 63
    // percent; cell 1, at 115, would give more than 100 and cell 7, at 1435, less than 0, so both
    // are clamped to an end.
    return std::clamp((range - (currentCellHeight - lowestView)) / range, 0.f, 1.f) * 100;
}

}  // namespace guild_stages

void GuildFB::init() {
    initShared();
    // `tapStage` ignores taps while this flag is set, so one left over from the last battle has to
    // be cleared here.
    cache().Fight->isClickFight = false;
    const GuildChapterRow* chapter = conf().guild->getGuildChapter(cache().Guild->guildFBID.value_or(0));
    sprite("Backdrop/Image_land").setImage(chapter ? mapPicture(chapter->mapid2) : "scene.guild_dungeon");
    makeCells();
    // Until the chapter's reply is in, the header keeps its room but shows no empty plate or bar.
    child("Header").setOpacity(0);
    onTap("Button_close", [this] { backToMap(); });
    child<ListView>("List").onScroll({this, [this](ScrollView::Event) { slideBackground(); }});
}

bool GuildFB::isReview() const {
    return globals().banshu || globals().g_ios_state == 0;
}

// Builds what stays the same for all chapters. The names given here, such as "Stage_1" and
// "Box_1", are the paths by which the other methods find the cells.
void GuildFB::makeCells() {
    Node& path = child("Path");
    path.setSize({size().width, areaHeight});
    for (int cell = 1; cell <= cells; ++cell) {
        // Cells 1 and 2 belong to stage 1, cells 7 and 8 to stage 4.
        const int stage = (cell + 1) / 2;
        Node& face = guild_dungeon::holdAt(path, layout().make(cell % 2 ? "Stage" : "Box"), cellPlace(cell));
        face.setName(fmt::format("{}_{}", cell % 2 ? "Stage" : "Box", stage));
        // The stones lead from a cell to the next one, and the last has none after it.
        if (cell == cells) continue;
        Sprite& stones = path.add<Sprite>("image.stage_path");
        stones.setZOrder(-1);
        stones.setFlipped(cell % 2 == 0);
        // Between cells 1 and 2 the middle is (320, 225), which the rise lifts to (320, 275). The
        // negative z-order keeps the stones behind the cells.
        stones.setPosition((cellPlace(cell) + cellPlace(cell + 1)) / 2 + Vec2{0, pathRise});
    }
    guild_dungeon::holdAt(path, layout().make("Bubble"), {}).setName("Bubble");
    child("Path/Bubble").setVisible(false);
}

// Refills the whole page and may be called again on an open one. Without a record it changes
// nothing, and the header stays hidden.
void GuildFB::setData(int chapterId) {
    GuildDungeonRecord* record = guild_dungeon::record();
    if (!record) return;
    // With a maximum of 10, chapter number 10 shows chapter 9 instead. Stepping back before
    // `progressOf` is called makes that chapter count as passed, and the full hit points written
    // to the record are what `showHp` then reads.
    if (conf().guild->getMaxChapterIdx() <= chapterId % guild_fb::chapterBase) {
        --chapterId;
        record->maxHp = record->currHp = 100;
    }
    chapterId_ = chapterId;
    updateFBCount();
    progress_ = guild_stages::progressOf(record->fbId, chapterId);

    // Clears what an earlier call left behind; otherwise a second marker would appear and two
    // loops would drive the one bubble. This must come before `showStage`, which adds the new
    // marker.
    if (Node* marker = find("Path/Current")) marker->removeFromParent();
    lines_.clear();
    child("Path/Bubble").stopAllActions();
    child("Path/Bubble").setVisible(false);
    const GuildChapterRow* chapter = conf().guild->getGuildChapter(chapterId);
    for (int stage = 1; stage <= guild_fb::stagesPerChapter; ++stage) {
        // The configured list of stages goes first; a stage that it lacks gets its id worked out
        // from the chapter and number.
        const int stageId = chapter && size_t(stage) <= chapter->levels.size()
                                ? chapter->levels[stage - 1]
                                : guild_fb::stageId(chapterId, stage);
        showStage(stage, stageId);
        showBox(stage, stageId);
    }
    child<DigitLabel>("Digits_chapter").setText(std::to_string(chapterId % guild_fb::chapterBase));
    showHp(child<ProgressBar>("Bar_hp"), label("Bar_hp/Text_hp"));
    child("Header").setOpacity(255);
    scrollToCurrent(progress_);
}

void GuildFB::showStage(int stage, int stageId) {
    Node& cell = child(fmt::format("Path/Stage_{}", stage));
    const GuildFubenRow* row = conf().guild->getGuildFb(stageId);
    cell.child<Label>("Text_name").setText(row ? row->name : "");
    Sprite& picture = cell.child<Sprite>("Button_stage/Image_picture");
    picture.setImage(row ? fmt::format("res/cards/{}.png", row->model) : "");
    if (row && picture.image()) {
        const Size size = picture.image()->size * G_CardScale(row->model).value_or(1);
        picture.setSize(size);
        // The button takes the picture's size, so that the area to tap matches what is seen.
        cell.child("Button_stage").setSize(size);
    }
    const bool beaten = stage < progress_;
    picture.setFilters({.grey = beaten});
    Button& button = cell.child<Button>("Button_stage");
    button.setTag(stage);
    if (!beaten) button.onTap({this, [this, stage] { tapStage(stage); }});
    if (stage == progress_) markCurrent(stage, row);
}

// Needs a record, which `setData` has checked, and an up-to-date `progress_`. A box is closed and
// glowing when claimable, open when its stage is beaten and nothing waits, and otherwise closed
// without a glow.
void GuildFB::showBox(int stage, int stageId) {
    const GuildDungeonRecord& record = *guild_dungeon::record();
    Node& cell = child(fmt::format("Path/Box_{}", stage));
    Button& box = cell.child<Button>("Button_box");
    // `rGetAwardBox` finds the box again by this tag.
    box.setTag(stageId);
    Node& glow = cell.child("Glow");
    glow.removeAllChildren();
    const bool claimable = isClaimable(record, stageId);
    const bool opened = !claimable && stage < progress_;
    Sprite& image = box.child<Sprite>("Image_box");
    image.setImage(opened ? openedBoxImage : closedBoxImage);
    image.setSize(opened ? openedBox : closedBox);
    box.setSize(image.size());
    if (claimable) {
        glow.setPosition({glow.position().x, box.position().y + boxGlowRise});
        mgr().effect->playOn(glow, boxGlowEffect, boxGlowClip);
    }
    box.onTap({this, [stageId] {
                   // The record is read anew at the tap, since the box may have been claimed after
                   // it was drawn.
                   const GuildDungeonRecord* now = guild_dungeon::record();
                   const GuildFubenRow* row = conf().guild->getGuildFb(stageId);
                   mgr()
                       .ViewMgr->showView(_viewname::GUILD_FB_AWARD)
                       .setData(row ? row->awards : std::vector<WeightedReward>{}, stageId,
                                now && isClaimable(*now, stageId));
               }});
}

void GuildFB::markCurrent(int stage, const GuildFubenRow* row) {
    Node& cell = child(fmt::format("Path/Stage_{}", stage));
    // The marker hangs on the path and not in the stage's cell, where `setData` can find and
    // remove it by name.
    Node& marker = child("Path").add<Panel>();
    marker.setName("Current");
    marker.setPosition(cell.position() + currentMarkOffset);
    mgr().effect->playOn(marker, currentEffect);
    if (!row || row->speak.empty()) return;
    lines_ = row->speak;
    nextLine_ = 0;
    Node& bubble = child("Path/Bubble");
    bubble.setPosition(cell.position() + bubbleOffset);
    // Each round speaks a line and then waits 3 seconds. The loop runs on the bubble itself, so
    // stopping the bubble's actions in `setData` ends it.
    bubble.run(
        act::forever(act::sequence({act::call({this, [this] { speak(); }}), act::delay(secondsPerLine)})));
}

void GuildFB::speak() {
    if (lines_.empty()) return;
    Node& bubble = child("Path/Bubble");
    // The counter keeps growing and the remainder wraps it: two lines are spoken in the order 0,
    // 1, 0, 1.
    bubble.child<Label>("Text_speech").setText(lines_[nextLine_++ % lines_.size()]);
    bubble.setVisible(true);
    bubble.setScale(0.1f);
    bubble.run(act::elasticOut(act::scaleTo(0.4, 1)));
}

void GuildFB::scrollToCurrent(int stage) {
    // The list's height is needed below, so the layout has to be settled first.
    settle();
    // Stage 3 stands in cell 5, at height 995. A passed chapter uses `lowestView`, which makes
    // `scrollPercent` return 100 and opens the view at the foot.
    const float height = stage < guild_stages::passed ? cellHeight(2 * stage - 1) : lowestView;
    ListView& list = child<ListView>("List");
    list.scrollToPercent(guild_stages::scrollPercent(height, list.size().height));
    slideBackground();
}

void GuildFB::slideBackground() {
    const ListView& list = child<ListView>("List");
    // The list's offset counts from the top, the climb from the foot: in a view 960 high, offset
    // 950 is a climb of 0 and offset 0 one of 950.
    const float climbed = areaHeight - list.size().height - list.offset();
    followClimb(child("Backdrop"), climbed);
}

void GuildFB::tapStage(int stage) {
    // A request is still under way; a second tap must not start another battle.
    if (cache().Fight->isClickFight) return;
    GuildDungeonRecord* record = guild_dungeon::record();
    if (!record) return;
    if (stage > progress_) return G_TipsOfstr(tr("GUILD_DEC_12"));
    if (stage < progress_) return G_TipsOfstr(tr("GUILD_DEC_13"));
    if (record->fbCount <= 0) return guild_dungeon::buyFight(isReview(), "GUILD_DEC_14");
    // Kept before the request goes out, because the reply names the stage that follows.
    // `takeGuildBattle` needs the fought one to enter its box and to notice a change of chapter.
    cache().Guild->oldFbId = record->fbId;
    proxy().battle->onSFight(GuildFightRequest{record->fbId});
    cache().Fight->isClickFight = true;
}

// Redraws the box alone and leaves the record as it is. A reply for a stage of another chapter
// matches no tag and changes nothing.
void GuildFB::rGetAwardBox(const GuildStageBoxReply& reply) {
    for (int stage = 1; stage <= guild_fb::stagesPerChapter; ++stage) {
        Node& cell = child(fmt::format("Path/Box_{}", stage));
        if (cell.child("Button_box").tag() != reply.fbId) continue;
        cell.child("Glow").removeAllChildren();
        Sprite& image = cell.child<Sprite>("Button_box/Image_box");
        image.setImage(openedBoxImage);
        image.setSize(openedBox);
        cell.child("Button_box").setSize(openedBox);
    }
}

void GuildFB::backToMap() {
    if (auto* map = pages()->changeView(0, _viewname::GUILD_FB_ENTER)) map->setData();
}

}  // namespace gb

/*
 * Shows the dungeon's chapters as a tall map on which four gates are reused for whatever chapters
 * are in view. `setData` sizes the map from the cached record and opens it near the current
 * chapter; after that each scroll runs `placeGates`, which moves the gates and redraws those that
 * change chapter. `shown_` links a gate to its chapter for the tap. `showGate` also notes the
 * passed chapters without boxes in `finished_`, and `enter` refuses those.
 */
#include "features/guild/guild_fb_enter.h"

#include "cache/guild.h"
#include "cache/player.h"
#include "conf/guild/guild.h"
#include "features/common/screen.h"
#include "features/guild/guild_fb.h"
#include "frame/pages.h"
#include "message/guild.h"

namespace gb {
namespace {

constexpr int gates = 4;
constexpr float gateSpacing = 360, gateReach = 180;
constexpr float backdropHeight = 960;
constexpr int openingGuildLevel = 2;
constexpr int openingRoleLevel = 30;

// Counts the chapter's entries whatever their value. For a passed chapter, 0 means that there is
// nothing left to enter it for.
int boxesOfChapter(const GuildDungeonRecord& record, int chapter) {
    int boxes = 0;
    for (int stage = 1; stage <= guild_fb::stagesPerChapter; ++stage)
        boxes += record.gkAwards.contains(guild_fb::stageId(guild_fb::chapterId(chapter), stage));
    return boxes;
}

bool isComingSoon(int chapter) {
    const int last = conf().guild->getMaxChapterIdx();
    // The maximum itself is closed too: with 10, chapters 1 to 9 can be open unless the
    // configuration forbids one.
    return chapter >= last || conf().guild->isForbiden(chapter);
}

int guildLevel() {
    return cache().Guild->getGuildLevel();
}

}  // namespace

namespace guild_map {

int firstChapterInView(float bottom) {
    // A gate stays in use until its centre lies more than 180 below the view. With `bottom` at
    // `gateHeight(1) + 180` the result is still 1, and just above that it is 2.
    return int(std::ceil((bottom - gateHeight(1) - gateReach) / gateSpacing)) + 1;
}

float mapHeight(int current, float screenHeight) {
    // The map ends at the middle of the next chapter's gate, but is never shorter than the screen.
    return std::max(gateHeight(current + 1), screenHeight);
}

float openingOffset(int current, float mapHeight, float viewHeight) {
    // The offset counts from the top and is 0 when the map ends at that gate. If the gate is at
    // 700, the map 960 high and the view 800, the wanted 260 is cut to the possible 160. The inner
    // `max` keeps the upper bound from falling below the lower one.
    return std::clamp(mapHeight - gateHeight(current + 1), 0.f, std::max(0.f, mapHeight - viewHeight));
}

}  // namespace guild_map

void GuildFBEnter::init() {
    initShared();
    for (int backdrop = 1; backdrop <= 2; ++backdrop) {
        Sprite& land = child("Land").add<Sprite>("scene.guild_dungeon");
        land.setName(fmt::format("Backdrop_{}", backdrop));
        land.setZOrder(-2);
        // The second stands upside down, so that each meets the next where the two look alike.
        land.setAnchor({0, backdrop == 1 ? 0.f : 1.f});
        // Flipped about its top edge, the picture rises from its position just as the first one
        // does.
        if (backdrop == 2) land.setScale(1, -1);
    }
    for (int gate = 1; gate <= gates; ++gate) {
        Node& face = guild_dungeon::holdAt(child("Land"), layout().make("Chapter"), {});
        gates_[size_t(gate - 1)] = &face;
        // The chapter is looked up at the tap, since the gate may have been given another one by
        // scrolling.
        face.child("Button_enter").onTap({this, [this, gate] { enter(shown_[gate - 1]); }});
    }
    child<ListView>("Map").onScroll({this, [this](ScrollView::Event) {
                                         // Before `setData` has sized the map, a scroll event
                                         // would place the gates by heights that mean nothing yet.
                                         if (laidOut_) placeGates(false);
                                     }});
}

bool GuildFBEnter::isReview() const {
    return globals().banshu;
}

void GuildFBEnter::setData() {
    GuildDungeonRecord* record = guild_dungeon::record();
    if (!record) return;
    current_ = std::max(1, guild_dungeon::currentChapter(*record));
    const bool pastTheEnd = current_ >= conf().guild->getMaxChapterIdx();
    if (pastTheEnd) record->maxHp = record->currHp = 100;

    child<DigitLabel>("Digits_chapter").setText(std::to_string(current_));
    showHp(child<ProgressBar>("Bar_hp"), label("Bar_hp/Text_hp"));
    if (pastTheEnd) label("Bar_hp/Text_hp").setText("100%");
    updateFBCount();

    ListView& map = child<ListView>("Map");
    // Settled twice: here so that the map's width can be read, and again below so that the list
    // knows the new height before its offset is set.
    settle();
    const float height = guild_map::mapHeight(current_, screenSize().height);
    child("Land").setSize({map.size().width, height});
    settle();
    map.setOffset(guild_map::openingOffset(current_, height, map.size().height));
    laidOut_ = true;
    // Redraws all the gates, because the record may have changed while the chapters in view have
    // not.
    placeGates(true);
}

void GuildFBEnter::placeGates(bool redraw) {
    const ListView& map = child<ListView>("Map");
    const float height = child("Land").size().height;
    // The height of the view's lower edge above the foot of the map: 2000 - 300 - 800 = 900 for a
    // map of 2000, an offset of 300 and a view of 800.
    const float bottom = height - map.offset() - map.size().height;
    const int first = guild_map::firstChapterInView(bottom);
    for (int gate = 1; gate <= gates; ++gate) {
        const int chapter = first + gate - 1;
        Node& face = *gates_[size_t(gate - 1)];
        face.setPosition({map.size().width / 2, guild_map::gateHeight(chapter)});
        if (redraw || shown_[gate - 1] != chapter) showGate(face, chapter);
        shown_[gate - 1] = chapter;
    }
    // The two backdrops move up in steps of a whole picture: with `bottom` at 900 they stand at 0
    // and 960, with 1000 at 960 and 1920. Pulling the list below its foot counts as 0.
    const float base = backdropHeight * std::floor(std::max(0.f, bottom) / backdropHeight);
    child("Land/Backdrop_1").setPosition({0, base});
    child("Land/Backdrop_2").setPosition({0, base + backdropHeight});
}

void GuildFBEnter::showGate(Node& gate, int chapter) {
    // Named after the chapter that it shows, so that a finger can find it after any scroll.
    gate.setName(fmt::format("Chapter_{}", chapter));
    gate.setVisible(chapter >= 1);
    if (chapter < 1) return;
    const GuildDungeonRecord* record = guild_dungeon::record();
    const bool soon = isComingSoon(chapter);
    Button& enter = gate.child<Button>("Button_enter");
    enter.setBright(!soon);
    gate.child("Image_soon").setVisible(soon);
    gate.child("Image_gate").setVisible(!soon);
    gate.child<Label>("Text_caption").setText(tr("GUILD_DEC_17", chapter));
    gate.child("Text_caption").setVisible(!soon);
    Node& info = gate.child("Info");
    Node& passed = gate.child("Image_passed");
    // Both are hidden first because the gate may still show the state of the chapter it stood for
    // before.
    info.setVisible(false);
    passed.setVisible(false);
    // A chapter that is closed or lies ahead gets neither hit points nor a passed mark.
    if (soon || !record || chapter > current_) return;

    const int boxes = boxesOfChapter(*record, chapter);
    gate.child<Label>("Info/Boxes/Text_boxes").setText(std::to_string(boxes));
    gate.child("Info/Boxes").setVisible(boxes > 0);
    ProgressBar& bar = gate.child<ProgressBar>("Info/Bar_hp");
    Label& hp = gate.child<Label>("Info/Bar_hp/Text_hp");
    if (chapter == current_) {
        info.setVisible(true);
        bar.setPercent(std::clamp(record->currHp, 0, 100));
        hp.setText(guild_dungeon::hpText(*record));
        return;
    }
    passed.setVisible(true);
    if (boxes == 0) {
        // Nothing is left to claim here, so `enter` turns the player away from this chapter.
        finished_.insert(chapter);
        return;
    }
    info.setVisible(true);
    bar.setPercent(100);
    hp.setText("100%");
}

// Checks from the general to the particular, and the first reason that applies is the one the
// player reads: the chapter is closed, the guild's level, the player's level, a chapter not
// reached yet, a finished one.
void GuildFBEnter::enter(int chapter) {
    if (chapter < 1) return;
    const GuildDungeonRecord* record = guild_dungeon::record();
    if (!record) return;
    if (isComingSoon(chapter)) return G_TipsOfstr(tr("GUILD_FB_SOON"));
    if (guildLevel() < openingGuildLevel) return G_TipsOfstr(tr("GUILD_DEC_20"));
    if (cache().Player->getLevel() < openingRoleLevel)
        return G_TipsOfstr(tr("SYS_OPNE_LV", openingRoleLevel));
    if (guild_fb::chapterOfStage(record->fbId) < guild_fb::chapterId(chapter))
        return G_TipsOfstr(tr("GUILD_DEC_18"));
    if (finished_.contains(chapter)) return G_TipsOfstr(tr("GUILD_DEC_19"));

    // Set before the page changes, because `GuildFB::init` picks its backdrop by this id.
    cache().Guild->guildFBID = guild_fb::chapterId(chapter);
    if (auto* stages = pages()->changeView(0, _viewname::GUILD_FB))
        stages->setData(guild_fb::chapterId(chapter));
}

}  // namespace gb

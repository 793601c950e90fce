/*
 * Builds the dial page and the ranking page, each from a copy of the frame's layout and the table
 * of its edition. On the dial, a tap records the kind of draw and sends it; the reply becomes a
 * list of prizes, shown after the highlight has walked to its cell, or at once for ten draws. The
 * ranking asks for its list on opening and keeps the role ids that the praise buttons send. Both
 * pages read conf_ throughout, so init has to run before any data is set.
 */
#include "features/lucky_star/lucky_star_pages.h"

#include <fmt/core.h>

#include "cache/fortune.h"
#include "engine/scene/placement.h"
#include "features/common/activity_parts.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/common/sign_walk.h"
#include "features/lucky_star/lucky_award_view.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

/// Edition 1 draws from this level, whatever its table says.
constexpr int firstEditionLevel = 60;
constexpr int doubleCardQuality = 7;
constexpr int noValue = 0;
const Color priceColor = colors::white;
const Color shortColor{255, 106, 98};
const Color freeColor{109, 240, 106};

/// The grid places of cells 1 to 16: clockwise from the top left corner.
constexpr std::pair<int, int> ringPlaces[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3},
                                              {4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4}, {0, 3}, {0, 2}, {0, 1}};

// Cell 6 is the entry {4, 1}, hence Place_4_1. The index is unchecked, so callers must keep cell
// within 1 to 16.
std::string placeName(int cell) {
    const auto [column, row] = ringPlaces[size_t(cell - 1)];
    return fmt::format("Place_{}_{}", column, row);
}

// Flag 1 gives the badge and 2 the double card; any other value leaves the entry as it was
// constructed.
RewardEntry drawnPrize(const LuckyStarPrize& prize) {
    RewardEntry entry(prize.item);
    if (prize.isDoubleFlag == 1) entry.isDoubleFlag = RewardEntry::Doubling::badge;
    if (prize.isDoubleFlag == 2) entry.isDoubleFlag = RewardEntry::Doubling::doubleCard;
    return entry;
}

void setDoable(Button& button, bool doable) {
    button.setEnabled(doable);
    button.setBright(doable);
}

}  // namespace

LuckyStarPage::LuckyStarPage(LuckyStarView& frame)
    : Panel(Flow{.direction = Flow::Direction::column, .align = Align::stretch}),
      parent(frame),
      edition_(frame.rules()) {
    // The page fills the frame's list where the screen is taller than the page, and scrolls where it is not.
    setPlacement(std::make_shared<Placement>(Placement{.grow = 1}));
    // The page owns the copy through adopt and keeps only a pointer to it.
    view_ = &adopt(frame.pnlClone());
}

// All the named buttons share onBtnCallback, which tells them apart by the tag read here, at
// binding.
void LuckyStarPage::bindButtons(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        Node& button = view().child(name);
        button.onTap({this, [this, tag = button.tag()] { onBtnCallback(tag); }});
    }
}

void LuckyStarPage::showRules() const {
    mgr().ViewMgr->showView(_viewname::GUIZE).showByName(edition_.rules);
}

// The dial.

void LuckyStarView_dial::init() {
    setName("LuckyStarView_dial");
    // Loaded first, since the box thresholds below and initPrize read it.
    conf_ = edition_.table();
    Node& page = view();
    page.child("Button_28").onTap({this, [this] { onBtnOneCallback(); }});
    page.child("Button_28_0").onTap({this, [this] { onBtnTenCallback(); }});
    if (!edition_.isFirst()) {
        page.child<Button>("Button_28").setTitle(edition_.text(29));
        page.child<Button>("Button_28_0").setTitle(edition_.text(30));
    }
    bindButtons({"Button_20", "Button_21"});
    for (int box = 1; box <= boxCount; ++box) {
        Node& panel = page.child(fmt::format("Panel_box_{}", box));
        // The layout counts boxes from 1, the callbacks and the server's states from 0.
        panel.child(fmt::format("Button_box_{}", box)).onTap({this, [this, box] { onBoxCallback(box - 1); }});
        panel.child("Glow").setVisible(false);
        panel.child<ProgressBar>(fmt::format("Bar_{}", box)).setPercent(0);
        // A box beyond the table shows 0.
        const int need = box <= std::ssize(conf_.boxThresholds) ? conf_.boxThresholds[size_t(box - 1)] : 0;
        panel.child<Label>("Text_need").setNumber(need);
    }
    // The highlight appears with the first step of a walk.
    page.child("Image_67").setVisible(false);
    initPrize();
}

void LuckyStarView_dial::onBtnCallback(int tag) {
    constexpr int recharge = 1, rules = 2;
    if (tag == recharge) G_GoReCharge();
    if (tag == rules) showRules();
}

// Fills the ring from the table. Places are emptied first, so a second call would not stack cells.
void LuckyStarView_dial::initPrize() {
    const Weak<LuckyStarView> frame = parent;
    if (!frame) return;
    for (int cell = 1; cell <= cellCount; ++cell) {
        Node& place = view().child(placeName(cell));
        place.removeAllChildren();
        Node& slot = place.adopt(frame->makePart("pnl_clone_item"));
        slot.setName(fmt::format("Cell_{}", cell));
        auto& item = slot.child<ItemCell>("Cell");
        // A cell beyond the table is cleared and gets no tap.
        const bool known = cell <= std::ssize(conf_.cells);
        const LuckyStarCell entry = known ? conf_.cells[size_t(cell - 1)] : LuckyStarCell{};
        if (!known) {
            item.clear();
        } else if (entry.mId == LuckyStarTable::doubleCell) {
            // The double card cannot be looked up as an item, so its picture and quality are given
            // directly.
            item.setPicture("image.LUCKY_STAR_DOUBLE.1", doubleCardQuality);
        } else {
            item.setItem(entry.mId, entry.amount);
        }
        if (known) slot.onTap({this, [this, mId = entry.mId] { openItem(mId); }});
    }
}

void LuckyStarView_dial::setData(const LuckyStarReply& info) {
    info_ = info;
    showBoxes(info.treasureStateList, info.luckyValue);
    initDesc();
}

void LuckyStarView_dial::updateBoxes(const LuckyStarBoxReply& reply) {
    showBoxes(reply.treasureStateList, reply.luckyValue);
    // The box's rewards stand apart from a draw that may be running: its own pop-up, and the draw keeps
    // its prizes and its hold on the buttons.
    if (!reply.itemList.empty()) showPrizeInfo({reply.itemList.begin(), reply.itemList.end()});
}

// With thresholds 10, 30, 60 and a lucky value of 20, bar 1 is full, bar 2 stands at (20 - 10) /
// 20 = 50 percent, and the loop ends before box 3.
void LuckyStarView_dial::showBoxes(const IntMap& states, int luckyValue) {
    const std::vector<int>& thresholds = conf_.boxThresholds;
    // Box by box, up to the first that the lucky value has not reached: the boxes after it keep their look,
    // their state and their bar, whatever the server says of them.
    for (int box = 1; box <= boxCount; ++box) {
        Node& panel = view().child(fmt::format("Panel_box_{}", box));
        if (const auto state = states.find(box - 1); state != states.end()) {
            const bool ready = state->second == 1;
            panel.child<Sprite>("Image_box")
                .setImage(assetAt(ready ? "image.LUCKY_BOX_CLOSE" : "image.LUCKY_BOX_OPEN", box));
            panel.child("Glow").setVisible(ready);
            isGet[box - 1] = ready ? 1 : 2;
        }
        // A box without a threshold has no bar to measure.
        if (box > std::ssize(thresholds)) continue;
        auto& bar = view().child<ProgressBar>(fmt::format("Bar_{}", box));
        const int need = thresholds[size_t(box - 1)];
        if (luckyValue >= need) {
            bar.setPercent(100);
            continue;
        }
        // Each bar covers only the stretch from the previous threshold to its own.
        const int from = box == 1 ? 0 : thresholds[size_t(box - 2)];
        // Kept as a double so that the division below keeps its fraction; the test on it prevents
        // dividing by zero.
        const double span = need - from;
        bar.setPercent(span > 0 ? float(std::clamp((luckyValue - from) / span * 100, 0.0, 100.0)) : 0);
        break;
    }
}

void LuckyStarView_dial::initDesc() {
    // The texts need a state reply; before the first one there is nothing to write.
    if (!info_) return;
    Node& page = view();
    page.child<Label>("Text_28").setText(tr(edition_.key(13), conf_.praiseFreeCount));
    page.child<Label>("Text_28_0").setText(edition_.text(14));
    page.child<Label>("Text_28_0_0").setNumber(info_->luckyValue);
    page.child<Label>("Text_28_0_1").setText(edition_.text(15));
    page.child<Label>("Text_28_0_0_0").setNumber(info_->popValue);
    page.child<Label>("Text_28_0_1_0").setText(edition_.text(16));
    // Rank 0 is shown as a text instead of a number.
    page.child<Label>("Text_28_0_0_0_0")
        .setText(info_->rank == 0 ? edition_.text(17) : std::to_string(info_->rank));

    const int64_t diamonds = cache().Fortune->getZs();
    // With 1 free draw and 2 earned by praise, a player who has used 2 still draws free; at 3 the
    // price returns. The sum is taken in 64 bits so that it cannot overflow.
    const int64_t allowance = int64_t{conf_.freeTime} + info_->praiseExFreeTime;
    auto& one = page.child<Label>("Text_26");
    const bool free = info_->freeTime < allowance;
    page.child("Image_one_zs").setVisible(!free);
    if (free) {
        one.setText(edition_.text(26));
        one.setTextColor(freeColor);
    } else {
        one.setNumber(conf_.oneCost);
        // The colour is only a hint: drawTapped makes no check of the diamonds itself.
        one.setTextColor(diamonds < conf_.oneCost ? shortColor : priceColor);
    }
    auto& ten = page.child<Label>("Text_26_0");
    ten.setNumber(conf_.tenCost);
    ten.setTextColor(diamonds < conf_.tenCost ? shortColor : priceColor);
}

// Where the table sets no limit, the gate is 0.
int LuckyStarView_dial::levelGate() const {
    return edition_.isFirst() ? firstEditionLevel : conf_.levelLimit.value_or(noValue);
}

void LuckyStarView_dial::drawTapped(int type) {
    if (showing()) return G_TipsOfstr(edition_.text(22));
    if (cache().Player->getLevel() < levelGate()) return G_TipsOfstr(edition_.text(28));
    // True while a draw's reply is being played, which keeps a new draw from disturbing the walk.
    if (dial_action_success) return;
    // Set before sending, because callback relies on it to choose between the walk and the
    // immediate pop-up.
    msgType = type == 0 ? 1 : 10;
    edition_.draw(type);
}

// Plays a draw's result. The flag stays up through a walk and is lowered here only when there is
// none.
void LuckyStarView_dial::callback(const LuckyStarDrawReply& reply) {
    dial_action_success = true;
    std::vector<RewardEntry> prizes;
    for (const LuckyStarPrize& prize : reply.itemList) prizes.push_back(drawnPrize(prize));
    // The reply counts cells from 0 and the ring from 1: 0 is cell 1 and 15 is cell 16.
    const int cell = reply.randIndex + 1;
    // Ten draws have no single cell to stop on. An index outside the ring also skips the walk, so
    // its prizes are still shown.
    if (msgType == 1 && cell >= 1 && cell <= cellCount) return taperingAction(cell, std::move(prizes));
    showPrizeInfo(prizes);
    dial_action_success = false;
}

void LuckyStarView_dial::taperingAction(int cell, std::vector<RewardEntry> prizes) {
    // The walk sets out from the cell where the last one ended.
    rotateAction(changePos, cell, std::move(prizes));
}

// The starting cell moves on, the prizes appear and the flag drops only when the walk has
// finished. The prizes travel inside the closing callback, so they outlive this call.
void LuckyStarView_dial::rotateAction(int start, int cell, std::vector<RewardEntry> prizes) {
    const std::vector<WalkStep> run = dialRun(start, cell, cellCount);
    playWalk(view(), run, {this, [this](int at) { placeHighlight(at); }},
             {this, [this, cell, prizes = std::move(prizes)] {
                  changePos = cell;
                  showPrizeInfo(prizes);
                  dial_action_success = false;
              }});
}

void LuckyStarView_dial::placeHighlight(int cell) {
    Node& highlight = view().child("Image_67");
    Node* place = view().find(placeName(cell));
    if (!place || !highlight.parent()) return;
    // The highlight and the ring place need not share a parent, so the centre goes through world
    // space into the highlight's own parent.
    highlight.setPosition(highlight.parent()->toLocal(place->worldBounds().center()));
    highlight.setVisible(true);
}

void LuckyStarView_dial::showPrizeInfo(const std::vector<RewardEntry>& prizes) {
    showClaimedRewards(prizes, {.closeCaption = tr("HSUI_DESC12"), .congratulate = edition_.isFirst()});
}

void LuckyStarView_dial::onBoxCallback(int index) {
    if (showing()) return G_TipsOfstr(edition_.text(22));
    LuckyAwardView& award = edition_.award();
    // The mode comes first, then the box; the award window decides from the state whether its
    // button works.
    award.setType(LuckyAwardView::box);
    award.setBoxData(index, isGet[index]);
}

void LuckyStarView_dial::openItem(int mId) {
    if (mId != LuckyStarTable::doubleCell) return G_openItem(mId);
    // The double card is no item, and the details of a material know it by that id.
    G_OpenMaterial({.mId = mId});
}

// The ranking.

void LuckyStarView_rank::init() {
    setName("LuckyStarView_rank");
    conf_ = edition_.table();
    Node& page = view();
    bindButtons({"Button_22", "Button_22_0", "Button_22_0_0"});
    page.child<Label>("Text_17_28_0").setText(edition_.text(4));
    page.child<Label>("Text_17_28_0_0").setText(edition_.text(5));
    // Places count from 1 in the layout's names and from 0 in the arrays.
    for (int place = 1; place <= places; ++place) {
        page.child<Label>(fmt::format("p1_txt_{}", place)).setText(edition_.text(6));
        page.child(fmt::format("Img_king_{}", place)).setVisible(false);
        page.child(fmt::format("p1_dz_{}", place)).onTap({this, [this, place] { dzCallBack(place); }});
        page.child<Label>(fmt::format("Text_title_{}", place))
            .setText(tr(fmt::format("{}.{}", edition_.key(7), place)));
    }
    page.child<Label>("Text_title_1_35").setText(edition_.isFirst() ? edition_.text(14) : "");
    page.child<Label>("Text_num_1_37").setText(tr(edition_.key(25), conf_.rankMinLucky));
    // Draws every place as empty, with its praise button off, so the page is consistent until the
    // ranking arrives.
    setRank({});
    edition_.askRanking();
}

void LuckyStarView_rank::onBtnCallback(int tag) {
    constexpr int rules = 1, award = 2, refresh = 3;
    if (tag == rules) showRules();
    if (tag == award) onAward();
    if (tag == refresh) onRefresh();
}

// Fills the prizes and the player's own numbers; the ranked players themselves come through
// setRank.
void LuckyStarView_rank::setData(const LuckyStarReply& info) {
    info_ = info;
    // Kept for dzCallBack, which compares it with the limit.
    myPraiseTime = info.praiseTime;
    Node& page = view();
    for (int place = 1; place <= places; ++place) {
        auto& cell = page.child<ItemCell>(fmt::format("Image_item_{}", place));
        const bool hasPrize =
            place <= std::ssize(conf_.rankPrizes) && !conf_.rankPrizes[size_t(place - 1)].empty();
        if (!hasPrize) {
            // Clears a place that has no prize in the table.
            cell.clear();
            continue;
        }
        // Only the first reward of a place is shown.
        const Reward prize = conf_.rankPrizes[size_t(place - 1)].front();
        cell.setItem(prize.id, prize.amount);
        page.child(fmt::format("Button_item_{}", place)).onTap({this, [id = prize.id] { G_openItem(id); }});
    }
    page.child<Label>("Text_num_1").setNumber(info.luckyValue);
    page.child<Label>("Text_num_2").setNumber(info.popValue);
    // With a limit of 5 and 6 praises counted, this shows 0 rather than -1.
    page.child<Label>("Text_num_3").setNumber(std::max(conf_.praiseLimit - info.praiseTime, 0));
}

// The position in the list is the place. Entries past the last place are ignored, and places past
// the end of the list are reset to placeholders.
void LuckyStarView_rank::setRank(const std::vector<LuckyStarRanked>& rankList) {
    Node& page = view();
    for (int place = 1; place <= places; ++place) {
        const LuckyStarRanked* entry = place <= std::ssize(rankList) ? &rankList[size_t(place - 1)] : nullptr;
        auto& figure = page.child<Sprite>(fmt::format("p1_rw_{}", place));
        auto& praise = page.child<Button>(fmt::format("p1_dz_{}", place));
        Node& crown = page.child(fmt::format("Img_king_{}", place));
        if (!entry) {
            figure.setImage(assetAt("image.CONTEST_ROLE", 2));
            page.child<Label>(fmt::format("p1_name_{}", place)).setText(edition_.text(24));
            page.child<Label>(fmt::format("p1_lv_{}", place)).setText("0");
            page.child<Label>(fmt::format("p1_num_{}", place)).setText("0");
            crown.setVisible(false);
            setDoable(praise, false);
            // Without this, a shorter list would leave an earlier player's id behind the place.
            roleIds_[place - 1].reset();
            continue;
        }
        figure.setImage(entry->sex == 1 ? "image.ROLE_BOY" : "image.ROLE_GRILS");
        page.child<Label>(fmt::format("p1_lv_{}", place)).setNumber(entry->luckValue);
        page.child<Label>(fmt::format("p1_name_{}", place)).setText(entry->playerName);
        crown.setVisible(entry->isPopKing == 1);
        // Remembered for onAward, which names this player.
        if (entry->isPopKing == 1) popKing_ = entry->playerName;
        page.child<Label>(fmt::format("p1_num_{}", place)).setNumber(entry->popValue);
        setDoable(praise, true);
        roleIds_[place - 1] = entry->roleId;
    }
}

void LuckyStarView_rank::dzCallBack(int place) {
    if (showing()) return G_TipsOfstr(edition_.text(22));
    const std::optional<Id64> roleId = roleIds_[place - 1];
    // An empty place has nobody to praise.
    if (!roleId) return;
    // With a limit of 5 and 4 used, the effect plays; with 5 used, the tip appears instead. This
    // choice affects only what the player sees, as the request goes out in both cases.
    if (conf_.praiseLimit > myPraiseTime) {
        popEff(place);
    } else {
        G_TipsOfstr(edition_.text(27));
    }
    // The server has the last word on the praises left.
    edition_.praise(*roleId);
}

// Each praise gets its own copy of the effect, which rises by 100 while fading for a second and
// then removes itself, so repeated taps leave nothing behind.
void LuckyStarView_rank::popEff(int place) {
    const Weak<LuckyStarView> frame = parent;
    if (!frame) return;
    Node& panel = view().child(fmt::format("p1_player{}", place));
    Node& rising = panel.adopt(frame->makePart("Panel_eff"));
    rising.setZOrder(20);
    rising.run(
        act::sequence({act::parallel({act::moveBy(1, {0, 100}), act::fadeOut(1)}), act::removeSelf()}));
}

void LuckyStarView_rank::onRefresh() {
    if (!info_ || showing()) return G_TipsOfstr(edition_.text(22));
    // Two requests, because the ranked players and the player's own numbers reach the page by
    // separate replies.
    edition_.askRanking();
    edition_.askState();
}

void LuckyStarView_rank::onAward() {
    LuckyAwardView& award = edition_.award();
    award.setType(LuckyAwardView::award);
    // Before any king is known, the name is the same placeholder that an empty place shows.
    award.setAwardData(popKing_.value_or(edition_.text(24)));
}

}  // namespace gb

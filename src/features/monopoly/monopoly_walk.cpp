// What the board does with a roll's record: the die turns to the face thrown, the piece walks there cell by
// cell, makes the landing cell's further move after saying so, and arrives.

#include "cache/player.h"
#include "conf/lottery/monopoly.h"
#include "engine/anim/action.h"
#include "engine/text/label.h"
#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/monopoly/active_monopoly_view.h"

namespace gb {
namespace {

constexpr int faces = 6;
constexpr int dieChanges = 3 * faces;
constexpr double afterTheThrow = 0.5;
constexpr double walkStep = 0.5;
constexpr int lastCell = 40;
constexpr int multiRoll = 10;
/// The further move's points stand a little apart from the walk's.
constexpr Vec2 furtherOffset{-10, 10};
constexpr double bubbleGrows = 0.4;
constexpr double bubbleStays = 2;
constexpr double beforeTheFurtherMove = 0.5;

/// The rolling die shows 2, 3, 4, 5, 6, 2, ...: 1 only ever as a result.
int rollingFace(int change) {
    return 2 + (change - 1) % (faces - 1);
}

}  // namespace

void ActiveMonopolyView::actionDice() {
    child("Panel_11").setVisible(true);
    auto& die = sprite("Image_dice");
    die.stopAllActions();
    die.setVisible(true);
    const Vec2 rest = die.position();
    const Node& panel = child("Panel_dice");
    const Vec2 start = die.parent()->toLocal(panel.toWorld({panel.size().width / 2, panel.size().height}));
    die.setPosition({rest.x, start.y});
    die.run(act::backOut(act::moveTo(speed_.dice_time, rest)));
    die.setImage(assetAt("image.dice", rollingFace(1)));
    dieTimer_.cancel();
    dieChanges_ = 0;
    dieTimer_ = every(speed_.dice_ref, [this] { rollStep(++dieChanges_); });
}

void ActiveMonopolyView::rollStep(int changes) {
    auto& die = sprite("Image_dice");
    if (changes < dieChanges) return die.setImage(assetAt("image.dice", rollingFace(changes + 1)));
    dieTimer_.cancel();
    die.setImage(assetAt("image.dice", std::clamp(record_.point, 1, faces)));
    after(afterTheThrow, [this] {
        child("Image_dice").setVisible(false);
        moveRole();
    });
}

void ActiveMonopolyView::moveRole() {
    if (lastButton_ == multiRoll) {
        setRolePos();
        _setRoleSpeak();
        previousCell_ = record_.curStep;
        return;
    }
    // In 64 bits: a record may carry any numbers, and the walk only compares them with the cells.
    const int64_t curStep = record_.curStep, point = record_.point, further = record_.movePoint;
    int64_t end = curStep;
    int64_t start = curStep - point;
    if (further != 0) {
        movePending_ = true;
        speech_ = Speech::furtherMove;
        end = curStep - further;
        start = end - point;
    }
    int64_t walkEnd = end;
    if (lapFlag_) {
        // Round the last cell: from where the piece stood to the end of the lap, and no walk at all when it
        // stood nowhere yet.
        start = previousCell_.value_or(lastCell + 1);
        walkEnd = lastCell;
    } else {
        scrollToScrollView(speed_.scroll_move_time * double(std::clamp<int64_t>(end - start, 0, lastCell)));
    }
    std::vector<Vec2> points;
    for (const Anchor& anchor : anchors_) {
        if (anchor.id != start || start > walkEnd) continue;
        points.push_back(pieceAt(anchor, 0));
        ++start;
    }
    previousCell_ = further != 0 ? int(std::clamp<int64_t>(end, INT32_MIN, INT32_MAX)) : record_.curStep;
    walk(std::move(points));
}

void ActiveMonopolyView::walk(std::vector<Vec2> points) {
    walkPoints_ = std::move(points);
    walkAt_ = 0;
    walkTimer_.cancel();
    walkTimer_ = every(walkStep, [this] { refreshPos(); });
}

void ActiveMonopolyView::refreshPos() {
    ++walkAt_;
    if (walkAt_ >= walkPoints_.size()) {
        walkTimer_.cancel();
        return endWalk();
    }
    Vec2 point = walkPoints_[walkAt_];
    if (isGirl()) point.y += girlRise;
    if (Node* piece = piece_.get()) {
        piece->stopAllActions();
        piece->run(act::jumpTo(speed_.JUMP_SPEED, point, speed_.JUMP_EXTENT));
    }
    if (walkAt_ + 1 < walkPoints_.size() || movePending_) return;
    // The piece arrives as the last hop lands: waiting for the next step would leave it standing still
    // while the board still takes no touch, and a roll tapped then would be lost unseen.
    walkTimer_.cancel();
    walkTimer_ = after(std::clamp(speed_.JUMP_SPEED, 0.0, walkStep), [this] { endWalk(); });
}

void ActiveMonopolyView::endWalk() {
    if (!movePending_) setRolePos();
    _setRoleSpeak();
}

void ActiveMonopolyView::_setRoleSpeak() {
    if (speech_ == Speech::none) return;
    Node* piece = piece_.get();
    if (!piece) return;
    auto& bubble = piece->child("Image_speak");
    auto& words = bubble.child<Label>("Text_speak");
    const bool further = speech_ == Speech::furtherMove;
    switch (speech_) {
        case Speech::luckyDice: words.setText(tr("MONO_SPEAK_LUCK", speechCount_)); break;
        case Speech::freeRolls: words.setText(tr("MONO_SPEAK_FREE", speechCount_)); break;
        case Speech::furtherMove:
            words.setText(record_.movePoint > 0 ? tr("MOMO_MOVE_DICE1", record_.movePoint)
                                                : tr("MOMO_MOVE_DICE2", -int64_t{record_.movePoint}));
            child("Panel_11").setVisible(true);
            break;
        case Speech::none: break;
    }
    bubble.stopAllActions();
    bubble.setVisible(true);
    bubble.setScale(0.1f);
    std::vector<Action> steps{act::elasticOut(act::scaleTo(bubbleGrows, 1.5f)),
                              act::delay(bubbleStays - bubbleGrows), act::hide()};
    if (further)
        steps.push_back(
            act::sequence({act::delay(beforeTheFurtherMove), act::call(bind([this] { moveRoleDice(); }))}));
    bubble.run(act::sequence(std::move(steps)));
}

void ActiveMonopolyView::moveRoleDice() {
    speech_ = Speech::none;
    movePending_ = false;
    moveRunning_ = true;
    const int64_t from = previousCell_.value_or(record_.curStep);
    const int64_t to = record_.curStep;
    if (!lapFlag_)
        scrollToScrollView(speed_.scroll_move_time *
                           double(std::min<int64_t>(std::abs(to - from), lastCell)));
    std::vector<const Anchor*> passed;
    for (const Anchor& anchor : anchors_) {
        const bool within = record_.movePoint > 0 ? anchor.id >= from && anchor.id <= to
                                                  : anchor.id <= from && anchor.id >= to;
        if (within) passed.push_back(&anchor);
    }
    // A move back runs from the highest cell down.
    if (record_.movePoint < 0) std::ranges::reverse(passed);
    std::vector<Vec2> points;
    for (const Anchor* anchor : passed)
        points.push_back({anchor->point.x + furtherOffset.x,
                          anchor->point.y + furtherOffset.y + float(anchor->page - 1) * pageHeight_});
    previousCell_ = record_.curStep;
    walk(std::move(points));
}

void ActiveMonopolyView::setRolePos() {
    child("Panel_11").setVisible(false);
    if (lapFlag_) {
        child<ScrollView>("ScrollView_1").scrollToPercent(getPercent());
        G_TipsOfstr(tr("MONO_TOUR_DEC"));
        lapFlag_ = false;
    } else if (lastButton_ == multiRoll) {
        child<ScrollView>("ScrollView_1").scrollToPercent(getPercent());
    }
    savedPercent_ = getPercent();
    moveRunning_ = false;
    if (const Anchor* anchor = anchorOf(record_.curStep); anchor && piece_) {
        piece_.get()->stopAllActions();
        piece_.get()->setPosition(pieceAt(*anchor, isGirl() ? girlRise : 0));
    }
    if (record_.shopExists == 1) send_Shop();
    awardsCallback();
}

void ActiveMonopolyView::awardsCallback() {
    if (record_.awards.empty()) return;
    showClaimedRewards(record_.awards, {.closeCaption = tr("HSUI_DESC12")});
}

}  // namespace gb

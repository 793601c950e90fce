/*
 * Draws two views of the camp war: the member lists of both camps side by side, and the result of
 * a duel. The lists live in the cache and grow by pages: filling the last row asks for the next
 * page, and setData then draws the longer list and scrolls back to the row that asked. The duel's
 * view is filled once per record, plays its entrance in timed steps and closes itself by a
 * countdown. Its replay button uses the id that setData took from the player's own fighter.
 */
#include "features/camp/camp_compare_view.h"

#include "cache/camp.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "conf/camp/camp.h"
#include "conf/head_code.h"
#include "engine/scene/placement.h"
#include "features/battle/battle_gateway.h"
#include "features/camp/camp_proxy.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

using namespace act;

constexpr int duelEffect = 404850;
constexpr int tenThousand = 10'000;

// Null until the lists have arrived. The pointer leads into the cache, so callers fetch it anew
// instead of keeping it.
const std::vector<CampMember>* membersOf(int camp) {
    const CampMembersReply* lists = cache().Camp->getInfoData();
    if (!lists) return nullptr;
    return camp == 1 ? &lists->jusList : &lists->eviList;
}

}  // namespace

// Exactly 10,000 is still written out; 25,600 becomes 2.6 with the unit's text behind it.
std::string campPower(int power) {
    if (power <= tenThousand) return std::to_string(power);
    return fmt::format("{:.1f}{}", double(power) / tenThousand, tr("SYS_DEC7"));
}

void CampCompareView::setData() {
    initData(1);
    initData(2);
    for (int camp = 1; camp <= 2; ++camp) {
        if (membersOf(camp)) showList(camp);
    }
}

void CampCompareView::initData(int camp) {
    const CampFigures figures = cache().Camp->getDataBycamp(camp);
    const std::string side = fmt::format("Camp_{}/", camp);
    label(side + "Text_score").setText(tr("DEC_ERR_55") + std::to_string(figures.campScore));
    label(side + "Text_count").setText(fmt::format("{}:{}", tr("DEC_ERR_58"), figures.campPlayerCount));
}

void CampCompareView::showList(int camp) {
    TableView& list = child<TableView>(fmt::format("List_{}", camp));
    const size_t index = size_t(camp - 1);
    // The camp's colour is its score label's.
    const Color colour = label(fmt::format("Camp_{}/Text_score", camp)).style().color;
    const auto fill = [this, camp, index, colour](Node& row, size_t i) {
        const std::vector<CampMember>* members = membersOf(camp);
        // The table fills rows later than showList runs, so the list is looked up and its length
        // checked again here.
        if (!members || i >= members->size()) return;
        const CampMember& entry = (*members)[i];
        Label& name = row.child<Label>("Text_name");
        name.setText(entry.roleName);
        name.setTextColor(entry.roleId == cache().Player->getRoleId() ? COLOR[2] : colour);
        row.child<Label>("Text_power").setText(campPower(entry.power));
        // True only for the last row: of 20 members, index 19 gives 21 > 20, while index 18 gives
        // 20 > 20.
        if (i + 2 > members->size()) {
            askedAt_[index] = i;
            // No page noted yet counts as page 1, so the first further request is for page 2.
            pages_[index] = pages_[index].value_or(1) + 1;
            const int type = camp == 1 ? camp_list::camp1 : camp_list::camp2;
            proxy().Camp->send120103({.type = type, .page = *pages_[index]});
        }
    };
    // Not checked for null here: setData calls this only for a camp whose list is there.
    const size_t count = membersOf(camp)->size();
    list.show(count, {this, fill});
    if (const std::optional<size_t> asked = askedAt_[index]) {
        list.settle();
        // The furthest offset plus the visible height is the height of all rows together.
        const float rowHeight = list.maxOffset() + list.size().height;
        const float perRow = count > 0 ? rowHeight / float(count) : 0;
        // Puts the asking row at the bottom edge again. With 40 rows of 50 in a list 400 high, row
        // index 19 lies beyond the first 8, and the offset becomes 20 * 50 - 400 = 600. A row
        // within the first screenful needs no scrolling.
        if (perRow > 0 && float(*asked) >= std::ceil(list.size().height / perRow))
            list.setOffset(float(*asked + 1) * perRow - list.size().height);
    }
}

void CampOverView::init() {
    onTap("Shade", [this] { onCloseSelfView(); });
    onTap("Button_replay", [this] { onbtnSeeWar(); });
    everySecondOnClock([this] { changeTimes(); });
}

void CampOverView::changeTimes() {
    // From 5 the ticks show 4, 3, 2, 1 and 0, and the sixth closes the view.
    if (--count_ < 0) {
        label("Text_count").setNumber(0);
        return onCloseSelfView();
    }
    label("Text_count").setNumber(count_);
}

void CampOverView::setData(const CampDuelPush& record) {
    count_ = closingCount;
    label("Text_count").setNumber(count_);
    const int own = cache().Camp->getSelfcamp() == 1 ? 1 : 2;
    // isWin is told from camp 1's side. For a player of camp 2, a value of 0 is therefore a
    // victory.
    const bool won = (record.isWin > 0 && own == 1) || (record.isWin <= 0 && own != 1);
    sprite("Image_result").setImage(won ? "image.CAMP7" : "image.CAMP8");
    const CampFighter* self = nullptr;
    const CampFighter* opponent = nullptr;
    for (const CampFighter& fighter : record.vsUserInfo) {
        const int camp = fighter.camp == 1 ? 1 : 2;
        const bool isOwn = camp == own;
        (isOwn ? self : opponent) = &fighter;
        const std::string side = fmt::format("Fighter_{}/", camp);
        sprite(side + "Image_frame").setImage(G_GetRoleFrameByPower(fighter.power));
        sprite(side + "Image_head").setImage(G_GetHeadIcon(fighter.roleIcon));
        label(side + "Text_name").setText(isOwn ? fighter.roleName + tr("DEC_ERR_79") : fighter.roleName);
        label(side + "Text_power").setText(std::to_string(fighter.power));
        label(side + "Text_streak").setText(std::to_string(fighter.curConWinCount));
        // The own side has lost when the duel was not won, the other side when it was. The loser
        // reads 0% whatever hpRate says.
        const bool lost = isOwn != won;
        label(side + "Text_hp").setText(lost ? "0%" : fmt::format("{}%", fighter.hpRate));
    }
    if (self) {
        rid_ = self->rId;
        label("Text_streak_big").setNumber(self->curConWinCount);
    }
    if (opponent) {
        cache().Fight->curFightName = opponent->roleName;
        cache().Fight->curFightPower = opponent->power;
    }
    Label& note = label("Text_streak_note");
    // Hidden first, since a win over an opponent without a streak sets no note at all.
    note.setVisible(false);
    const int ended = opponent ? opponent->curConWinCount : 0;
    if (won && ended > 0) {
        note.setVisible(true);
        note.setText(tr("DEC_ERR_59", ended));
    } else if (!won) {
        note.setVisible(true);
        note.setText(tr("DEC_ERR_82"));
    }
    const int streak = self ? self->curConWinCount : 0;
    // A win without a streak of one's own leaves the pay labels as they are.
    if (!won || streak > 0) {
        const CampPay pay = conf().Camp->duelPay(won, streak, ended);
        label("Text_gold").setText(fmt::format("{}:{}", tr("MONEY_JB"), pay.jb));
        label("Text_badges").setText(fmt::format("{}:{}", tr("MONEY_HZ"), pay.zs));
    }

    // The view may be filled again while it is open, and the old stamp must not stay under the new
    // one.
    if (stamp_) stamp_->removeFromParent();
    // The panels' positions are read next, so the layout has to be in place by now.
    settle();
    for (int camp = 1; camp <= 2; ++camp) {
        Node& panel = child(fmt::format("Fighter_{}", camp));
        // From the middle out to their edges, as far as the gap between them lets them start.
        const Vec2 inward{camp == 1 ? 8.f : -8.f, 0};
        // Camp 1 starts 8 to the right and camp 2 8 to the left; moving by the opposite amount
        // ends where the layout had put them.
        panel.setPosition(panel.position() + inward);
        panel.setOpacity(0);
        panel.run(parallel({fadeIn(0.2), backOut(moveBy(0.5, Vec2{} - inward))}));
    }
    // The slide takes the same half second, so the effect begins as the panels arrive. It is
    // started once and left running if the view is filled again.
    after(0.5, [this] {
        if (!flash_) flash_ = mgr().effect->playOn(child("Effect"), duelEffect);
    });
    after(1.5, [this, won, own] {
        Node& stamp = child(fmt::format("Fighter_{}/Stamp", own)).adopt(layout().make("Stamp"));
        stamp.child<Sprite>("Image_stamp").setImage(won ? "image.CAMP14" : "image.CAMP15");
        stamp.setScale(3);
        // The stamp comes down from three times its size onto the player's own panel.
        stamp.run(backOut(scaleTo(0.5, 1)));
        stamp_ = stamp;
    });
}

void CampOverView::onbtnSeeWar() {
    proxy().battle->onSFight(CampVideoRequest{rid_});
}

}  // namespace gb

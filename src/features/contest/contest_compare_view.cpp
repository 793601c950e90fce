/*
 * Lets the player bet on one of two contestants and shows the bet once it is placed. setData seats
 * the pair and asks for its stakes; the betting controls stay disabled until updateinfo brings
 * them. From then on winIndex_ decides the mode: at 0 the player picks a side, then a stake, and
 * confirms; otherwise the bet is fixed, the choices are locked and the confirm button closes the
 * dialog. Comparing the lineups runs apart from this, from compare to comPareCalllBack.
 */
#include "features/contest/contest_compare_view.h"

#include "cache/contest.h"
#include "engine/scene/placement.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_view.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr int stakeCount = 3;
/// A right guess pays back twice the stake.
constexpr int payout = 2;
/// How far the sides, the lineup and the placed bet come down into the room of the stakes once a bet is
/// placed.
constexpr float placedDrop = 100;

std::string portraitOf(int sex) {
    return sex == 1 ? "image.ROLE_ICON.BOY" : "image.ROLE_ICON.GRIL";
}

}  // namespace

void ContestCompareView::init() {
    for (int stake = 1; stake <= stakeCount; ++stake)
        stakes_.addButton(child<Button>(fmt::format("Stakes/Stake_{}", stake)));
    stakes_.setBtnCallBack([this](int stake, bool) { return pickStake(stake); });
    onTap("Side_left/Button_pick", [this] { pickSide(Side::left); });
    onTap("Side_right/Button_pick", [this] { pickSide(Side::right); });
    onTap("Button_confirm", [this] { confirm(); });
    onTap("Button_lineup", [this] { compare(); });
    // Nothing is chosen before the pair's stakes have come.
    for (const char* control : {"Side_left/Button_pick", "Side_right/Button_pick", "Button_confirm"})
        child<Button>(control).setEnabled(false);
    for (int stake = 1; stake <= stakeCount; ++stake) {
        child<Button>(fmt::format("Stakes/Stake_{}", stake)).setEnabled(false);
        label(fmt::format("Stake_{}/Text_amount", stake)).setText("0");
    }
    for (const Side side : {Side::left, Side::right}) {
        sideNode(side).child<Label>("Text_name").setText("");
        sideNode(side).child<Sprite>("Frame/Image_head").setImage("");
    }
    label("Text_placed").setText("0");
    label("Text_gain").setText("0");
    child("Panel_placed").setVisible(false);
    showStakes(false);
}

Node& ContestCompareView::sideNode(Side side) const {
    return child(side == Side::left ? "Side_left" : "Side_right");
}

int ContestCompareView::chosenIndex() const {
    return side_ == Side::none ? 0 : player(side_).index;
}

void ContestCompareView::setData(const ContestUser& first, const ContestUser& second) {
    // The seat index decides left and right, whatever the order of the arguments: seats 5 and 2
    // put seat 2 on the left.
    data_ = first.index <= second.index ? std::array{first, second} : std::array{second, first};
    for (const Side side : {Side::left, Side::right}) {
        const ContestUser& user = player(side);
        sideNode(side).child<Sprite>("Frame/Image_head").setImage(portraitOf(user.sex));
        sideNode(side).child<Label>("Text_name").setText(user.roleName);
    }
    proxy().Contest->sendMsg(data_[0].index, data_[1].index);
}

void ContestCompareView::updateinfo(const ContestBetInfoReply& reply) {
    winIndex_ = reply.winIndex;
    awards_.clear();
    // Stake 0 stands for no choice in atype_, so an amount listed under it is not kept.
    for (const auto& [stake, amount] : reply.awards)
        if (stake != 0) awards_[stake] = amount;
    for (int stake = 1; stake <= stakeCount; ++stake) {
        child<Button>(fmt::format("Stakes/Stake_{}", stake)).setEnabled(true);
        const auto amount = awards_.find(stake);
        label(fmt::format("Stake_{}/Text_amount", stake))
            .setNumber(amount == awards_.end() ? 0 : amount->second);
    }
    for (const char* control : {"Side_left/Button_pick", "Side_right/Button_pick", "Button_confirm"})
        child<Button>(control).setEnabled(true);
    Button& sure = child<Button>("Button_confirm");
    sure.setTitle(tr("CONTEST_DEC10"));
    if (winIndex_ == 0) return;

    for (int stake = 1; stake <= stakeCount; ++stake)
        child<Button>(fmt::format("Stakes/Stake_{}", stake)).setEnabled(false);
    for (const Side side : {Side::left, Side::right}) sideNode(side).child("Button_pick").setVisible(false);
    sure.setTitle(tr("CONTEST_DEC11"));
    const Side backed = winIndex_ == data_[0].index ? Side::left : Side::right;
    sideNode(backed).child("Frame/Image_done").setVisible(true);
    pickStake(reply.atype);
    stakes_.setSelectButton(reply.atype);
    const auto placed = awards_.find(reply.atype);
    label("Text_placed").setNumber(placed == awards_.end() ? 0 : placed->second);
    child("Panel_placed").setVisible(true);
    showStakes(false);
    Node& block = child("Panel_bet");
    // Works on a copy, so that whatever else the placement sets is kept. The offset is assigned,
    // not added, so a second reply does not lower the block further.
    Placement lowered = block.placement() ? *block.placement() : Placement{};
    lowered.y.offset = -placedDrop;
    block.setPlacement(std::make_shared<Placement>(lowered));
}

void ContestCompareView::showStakes(bool shown) {
    child("Panel_stake").setVisible(shown);
}

void ContestCompareView::pickSide(Side side) {
    // Both buttons are put back first, because the previous pick hid the other one. A tap on the
    // side already picked takes the choice back and so leaves both on show.
    for (const Side each : {Side::left, Side::right}) {
        Node& pick = sideNode(each).child("Button_pick");
        pick.child<Sprite>("Image_pick").setImage("image.YAZHU");
        pick.setVisible(true);
    }
    if (side == side_) {
        side_ = Side::none;
        return showStakes(false);
    }
    side_ = side;
    // A stake chosen earlier is not carried over to the new pick; confirm refuses 0 until another
    // is chosen.
    atype_ = 0;
    stakes_.setSelectButton(0);
    label("Text_gain").setText("0");
    showStakes(true);
    sideNode(side).child<Sprite>("Button_pick/Image_pick").setImage("image.JIANTOU");
    sideNode(side == Side::left ? Side::right : Side::left).child("Button_pick").setVisible(false);
}

bool ContestCompareView::pickStake(int stake) {
    if (stake < 1 || stake > stakeCount) return false;
    atype_ = stake;
    const auto amount = awards_.find(stake);
    // The stake is widened before it is doubled, so 1,500,000,000 gives 3,000,000,000, which would
    // not fit a 32-bit int. A stake without an amount shows 0.
    label("Text_gain").setNumber(int64_t{amount == awards_.end() ? 0 : amount->second} * payout);
    return true;
}

void ContestCompareView::confirm() {
    if (winIndex_ != 0) return onCloseSelfView();
    // The tournament page has a say only while it is open; a false checkVideo ends the attempt
    // with no tip from here.
    if (const ContestView* main = mgr().ViewMgr->get(_viewname::CONTEST_MAIN); main && !main->checkVideo())
        return;
    if (side_ == Side::none) return G_TipsOfstr(tr("CONTEST_DEC4"));
    if (atype_ == 0) return G_TipsOfstr(tr("CONTEST_DEC5"));
    // The bet is sent by role id, whereas the bet info names the backed player by seat index, kept
    // in winIndex_.
    proxy().Contest->sendCai(atype_, player(side_).roleId);
}

void ContestCompareView::compare() {
    proxy().Contest->sendCompare(data_[0].roleId, data_[1].roleId);
    mgr().NetMgr->wait(replyTo(CompareRequest::msgId));
}

void ContestCompareView::comPareCalllBack(const CompareReply& reply) {
    const ContestUser& a = data_[0];
    const ContestUser& b = data_[1];
    auto [left, right] = sidesOf(reply, a.roleId, b.roleId);
    // The reply names its sides; each gets the id of the player whose name it carries.
    right.roleId = reply.tarBName == a.roleName ? a.roleId : b.roleId;
    // If the reply carries the names the other way round, with tarAName being b's and tarBName
    // a's, left takes b's id and right takes a's. When neither test matches, a's id goes to the
    // left and b's to the right.
    left.roleId = reply.tarAName == b.roleName ? b.roleId : a.roleId;
    AthleticsCompareView::open(right, left);
}

}  // namespace gb

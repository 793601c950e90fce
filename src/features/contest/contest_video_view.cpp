/*
 * Lists tournament battles under stage headings, with the winner and a replay button on each row.
 * setData sorts the two lists and selects the first tab; showTab then works out the row heights
 * and has the table call fillRow. Headings depend on the sorting, since a row gets one only when
 * its stage differs from that of the row before. The stage itself is worked out from frIndex.
 */
#include "features/contest/contest_video_view.h"

#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr int stageFactor = 10000;
constexpr int groupStage = 16;
constexpr int quarterFinal = 8;
constexpr int semiFinal = 4;

std::string_view titleOf(int stage) {
    switch (stage) {
        case groupStage: return "CONTEST_DEC6";
        case quarterFinal: return "CONTEST_DEC7";
        case semiFinal: return "CONTEST_DEC8";
        // Covers the final and any stage not named above.
        default: return "CONTEST_DEC9";
    }
}

}  // namespace

namespace contest_video {

int stageOf(const ContestVideoEntry& entry) {
    // The whole part is the stage and the remainder orders the fights within it: 160003 is stage
    // 16, fight 3.
    return entry.frIndex / stageFactor;
}

void orderOwn(std::vector<ContestVideoEntry>& records) {
    std::ranges::stable_sort(records, [](const ContestVideoEntry& a, const ContestVideoEntry& b) {
        // Stages rise while fights fall: 160001, 160002, 80001, 20001 becomes 20001, 80001,
        // 160002, 160001.
        if (stageOf(a) != stageOf(b)) return stageOf(a) < stageOf(b);
        return a.frIndex % stageFactor > b.frIndex % stageFactor;
    });
}

}  // namespace contest_video

void ContestVideoView::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) { return showTab(tab); });
    // A row made only to be measured and released at the end of init. Its full height serves rows
    // with a heading, and its card alone the rows without.
    const Owned<> sample = layout().make("Record");
    titledLength_ = sample->fixedSize().height.value_or(0);
    untitledLength_ = sample->child("Card").fixedSize().height.value_or(0);
}

void ContestVideoView::setData(const ContestVideoListReply& reply) {
    own_ = reply.selfVideo;
    contest_video::orderOwn(own_);
    all_ = reply.videoArrays;
    // Plain frIndex order also groups the stages, but here the fights within a stage run first to
    // last, unlike the player's own list.
    std::ranges::stable_sort(all_, {}, &ContestVideoEntry::frIndex);
    child("Tab_2").setVisible(!all_.empty());
    // Comes last, because the click leads to showTab, which reads both the lists and the measured
    // heights.
    tabs_.initClick(1);
}

void ContestVideoView::setOther(const std::string& name) {
    // Without a name there is nobody else to title the list after: it stays the player's own.
    if (name.empty()) return;
    label("Text_other").setText(tr("CONTEST_DEC31", name));
    child("Panel_other").setVisible(true);
    child("Tabs").setVisible(false);
}

bool ContestVideoView::startsStage(size_t index) const {
    const std::vector<ContestVideoEntry>& records = shown();
    // The first test also guards the access to index - 1. Beyond that, the index must lie within
    // the shown list.
    return index == 0 || contest_video::stageOf(records[index]) != contest_video::stageOf(records[index - 1]);
}

bool ContestVideoView::showTab(int tab) {
    // Set first, since shown() picks the list by it and everything below goes through shown().
    tab_ = tab;
    // Only the rows in sight are made: the records' count costs no more than a line's length each.
    std::vector<float> lengths;
    lengths.reserve(shown().size());
    // One length for each record, in list order: for 20001, 80002, 80001 the first two rows are
    // titled and the third is not.
    for (size_t index = 0; index < shown().size(); ++index)
        lengths.push_back(startsStage(index) ? titledLength_ : untitledLength_);
    auto& list = child<TableView>("List");
    list.setLineLengths(std::move(lengths));
    // The lists differ in length, so a new tab starts from the top and does not inherit the
    // other's scroll position.
    list.setOffset(0);
    list.show(shown().size(), {this, [this](Node& row, size_t index) { fillRow(row, index); }});
    return true;
}

void ContestVideoView::fillRow(Node& row, size_t index) {
    if (index >= shown().size()) return;
    const ContestVideoEntry& record = shown()[index];
    Node& title = row.child("Panel_title");
    // Set both ways on each fill, so that a reused row does not keep an earlier record's heading.
    title.setVisible(startsStage(index));
    if (startsStage(index))
        title.child<Label>("Text_heading").setText(tr(titleOf(contest_video::stageOf(record))));
    row.setName(fmt::format("Record_{}", record.frIndex));
    row.child<Label>("Text_a").setText(record.roleAName);
    row.child<Label>("Text_b").setText(record.roleBName);
    // An unfought win of side A counts as a win; any other value gives the fight to side B.
    const bool aWon = record.win == contest_win::sideA || record.win == contest_win::sideAUnfought;
    row.child<Sprite>("Image_a").setImage(aWon ? "image.WIN" : "image.LOSE");
    row.child<Sprite>("Image_b").setImage(aWon ? "image.LOSE" : "image.WIN");
    // Stages below 4 take the final's wording for the result.
    const bool final = contest_video::stageOf(record) < semiFinal;
    row.child<Label>("Text_result")
        .setText(tr(final ? "CONTEST_DEC28" : "CONTEST_DEC14", aWon ? record.roleAName : record.roleBName));
    Node& replay = row.child("Button_replay");
    // A battle that was not fought has nothing to replay.
    replay.setVisible(record.win != contest_win::sideAUnfought);
    // Keeps the video's id by value, so the tap does not depend on the record still being in the
    // list.
    replay.onTap(bind([id = record.videoId] {
        proxy().battle->sendLwds(id);
        mgr().NetMgr->wait(replyTo(ContestVideoRequest::msgId));
    }));
}

}  // namespace gb

/*
 * Shows the second contest's groups and their games as paged lists with two tabs. The base class
 * handles tabs, titles, scrolling and paging, while the two derived views supply the rows from the
 * cross cache and send the page requests. Control runs in a circle: initClick() asks for page 1,
 * the reply leads to setData() and reloadTable(), and drawing the last row asks for the next page.
 * initPages() has to run before the first reload, because it measures the row heights.
 */
#include "features/cross/cross2_list_views.h"

#include "cache/cross.h"
#include "cache/player.h"
#include "conf/format.h"
#include "conf/head_code.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/arena/athletics_compare_view.h"
#include "features/battle/battle_gateway.h"
#include "features/common/player_head.h"
#include "features/common/screen.h"
#include "features/cross/cross_proxy.h"

namespace gb {
namespace {

/// A row without its group's title is shorter by the title, but for this much.
constexpr float untitledSpare = 5;
constexpr int lowestVipShown = 2;

/// "prefix.name" as its two parts, the second empty when missing.
std::pair<std::string, std::string> splitName(const std::string& name) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

int isSelfOf(int tab) {
    return tab == GroupPagesView::ownGroup ? 1 : 0;
}

}  // namespace

void GroupPagesView::initPages() {
    // The selected tab stands out and does nothing more.
    for (const int tab : {ownGroup, allGroups}) {
        onTap(fmt::format("Tab_{}", tab), [this, tab] {
            if (tab != tab_) initClick(tab);
        });
    }
    // A throwaway row is built just to measure the layout. If it is 100 high with a title of 30,
    // untitled rows get 100 - 30 + 5 = 75.
    const Owned<> sample = layout().make("Row");
    titledLength_ = sample->fixedSize().height.value_or(0);
    untitledLength_ =
        titledLength_ - sample->child("Panel_title").fixedSize().height.value_or(0) + untitledSpare;
}

// Does not check whether the tab is already selected, so it also serves for the first selection;
// the tap handler filters repeated taps.
void GroupPagesView::initClick(int tab) {
    tab_ = tab;
    button("Tab_1").setHighlighted(tab == ownGroup);
    button("Tab_2").setHighlighted(tab == allGroups);
    // The row that asked last belongs to the other tab's list.
    remembered_.reset();
    page_ = 1;
    askPage(isSelfOf(tab), 1);
}

// Compares with the row before, so the rows of one group must stand together: groups 3, 3, 4 put
// titles on rows 0 and 2. Row 0 is answered without reading the model.
bool GroupPagesView::showsTitle(size_t index) const {
    return index == 0 || (index < rowCount() && groupOf(index) != groupOf(index - 1));
}

void GroupPagesView::reloadTable() {
    TableView& table = child<TableView>("List");
    std::vector<float> lengths;
    for (size_t index = 0; index < rowCount(); ++index)
        lengths.push_back(showsTitle(index) ? titledLength_ : untitledLength_);
    table.setLineLengths(lengths);
    // A first page starts at the top; later pages go on from the row that asked for them.
    if (page_ == 1) table.setOffset(0);
    table.show(rowCount(), {this, [this](Node& row, size_t index) { fill(row, index); }});
    if (!remembered_ || *remembered_ >= rowCount() || table.size().height <= 0) return;
    // Once the list is longer than its window, the row that asked for the page stays at the window's foot.
    const auto fullRows = size_t(std::ceil(table.size().height / std::max(titledLength_, 1.f)));
    if (*remembered_ < fullRows) return;
    // Puts the foot of that row at the foot of the window: a row starting at 900 and 75 long in a
    // window of 450 gives an offset of 525.
    table.setOffset(table.offsetOf(*remembered_) + lengths[*remembered_] - table.size().height);
}

void GroupPagesView::fill(Node& row, size_t index) {
    // The rows live in the model, which a reply may have changed since the table last counted them.
    if (index >= rowCount()) return;
    fillRow(row, index);
    row.child("Panel_title").setVisible(showsTitle(index));
    // The last row asks for the next page, once; past the last page the proxy sends nothing.
    if (index + 2 <= rowCount() || remembered_ == index) return;
    remembered_ = index;
    // While initClick() has not run, page_ is empty and the rows shown count as page 1.
    page_ = page_ ? *page_ + 1 : 2;
    // The request is put off so that it does not go out while the table is still filling its rows;
    // tab and page are copied as they are now.
    after(0, [this, isSelf = isSelfOf(tab_), page = *page_] { askPage(isSelf, page); });
}

void Cross2GroupView::init() {
    initPages();
    label("Text_desc").setText(tr("RES_BIG_56", ""));
    initClick(allGroups);
}

void Cross2GroupView::setData() {
    const SecondGroupsReply& groups = cache().Cross->getPageData();
    // A rank of 0 hides the tab of the player's own group.
    setBtnVisible(groups.selfRank != 0);
    label("Text_desc").setText(tab() == ownGroup ? tr("RES_BIG_56", groups.selfRank) : tr("RES_BIG_62"));
    reloadTable();
}

size_t Cross2GroupView::rowCount() const {
    return cache().Cross->getPageData().lwdsArrays.size();
}

int Cross2GroupView::groupOf(size_t row) const {
    return cache().Cross->getPageData().lwdsArrays[row].arrayId;
}

void Cross2GroupView::fillRow(Node& row, size_t index) {
    const SecondGroupMember& member = cache().Cross->getPageData().lwdsArrays[index];
    const auto [server, name] = splitName(member.preRoleName);
    row.child<Label>("Text_server").setText(server);
    row.child<Label>("Text_name").setText(name);
    row.child<Label>("Text_power").setText(G_FormatPower(member.power));
    row.child<DigitLabel>("Panel_title/Digits_group").setText(std::to_string(member.arrayId));
    const int vip = G_Split_Back(member.roleIcon).vip;
    showPlayerHead(row.child("Head"), member.roleIcon, std::nullopt, vip, vip >= lowestVipShown);
    // The id is copied, since the member it comes from lives in the model and may be replaced
    // before the tap.
    row.child("Button_compare").onTap(bind([id = member.roleId] {
        const Id64 own = cache().Player->getRoleId();
        if (id == own) return G_TipsOfstr(tr("CONTEST_DEC27"));
        proxy().Cross->send_123005({.tarType = cross_target::role, .tarAId = own, .tarBId = id}, id);
    }));
}

void Cross2GroupView::askPage(int isSelf, int page) {
    proxy().Cross->send_123022(isSelf, page);
}

void Cross2GroupView::comPareCalllBack(const CrossCompareReply& reply, const Id64& otherRoleId) {
    const std::string& own = cache().Player->getName();
    const Id64 ownId = cache().Player->getRoleId();
    // The reply names its sides, so the player's side is found by the name after the dot and gets
    // his own id, the other side the id passed in.
    const bool aIsOwn = splitName(reply.tarAName).second == own;
    const bool bIsOwn = splitName(reply.tarBName).second == own;
    auto [a, b] = sidesOf(reply, aIsOwn ? ownId : otherRoleId, bIsOwn ? ownId : otherRoleId);
    a.huoban.clear();
    b.huoban.clear();
    const auto askSeat = proxy().Cross->seatsOf(cross_target::role);
    // The player's lineup goes second, whichever side of the reply it came on.
    aIsOwn ? AthleticsCompareView::open(b, a, askSeat) : AthleticsCompareView::open(a, b, askSeat);
}

// Unlike the group list, this view asks for nothing here; its first page waits for a call to
// initClick().
void Cross2VideoView::init() {
    initPages();
}

size_t Cross2VideoView::rowCount() const {
    return cache().Cross->getPageVideoData().videoArrays.size();
}

int Cross2VideoView::groupOf(size_t row) const {
    return cache().Cross->getPageVideoData().videoArrays[row].arrayId;
}

void Cross2VideoView::fillRow(Node& row, size_t index) {
    const SecondVideoEntry& video = cache().Cross->getPageVideoData().videoArrays[index];
    // The units of `aWin` tell who won: 1 the first side.
    const bool aWon = video.aWin % 10 == 1;
    row.child<DigitLabel>("Panel_title/Digits_group").setText(std::to_string(video.arrayId));
    row.child<Label>("Text_a").setText(video.preRoleNameA);
    row.child<Label>("Text_b").setText(video.preRoleNameB);
    // With `aWin` at 21 the first side is shown as the winner, with 12 the second; any units digit
    // other than 1 counts for the second.
    row.child<Sprite>("Image_a").setImage(aWon ? "image.WIN" : "image.LOSE");
    row.child<Sprite>("Image_b").setImage(aWon ? "image.LOSE" : "image.WIN");
    row.child<Label>("Text_result").setText(tr("RES_BIG_59", aWon ? video.preRoleNameA : video.preRoleNameB));
    row.child("Button_replay").onTap(bind([this, id = video.frId] {
        // Stored before the game is requested, with the tab read at the time of the tap: videoList
        // + 1 for the own group, videoList + 2 for all.
        cache().Cross->setVideo(replay_return::videoList + tab());
        proxy().battle->onSFight(CrossFinalVideoRequest{id});
    }));
}

void Cross2VideoView::askPage(int isSelf, int page) {
    proxy().Cross->send_123023(isSelf, page);
}

}  // namespace gb

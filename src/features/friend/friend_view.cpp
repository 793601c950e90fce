/*
 * Shows three tabs over one table: friends, players found and gifts of stamina. The lists live in
 * the friend cache, one per tab, and shown() picks the list of the selected tab, so the tab has to
 * be selected before rows are drawn. Choosing a tab draws the cached list at once and asks the
 * proxy for a new one, which comes back through setListData. Taps on a row send requests, and the
 * replies change the cache or fetch the list again. The badge on the gifts tab shows the number
 * held in the player cache.
 */
#include "features/friend/friend_view.h"

#include "cache/player.h"
#include "features/chat/chatting_proxy.h"
#include "features/common/player_head.h"
#include "features/common/screen.h"
#include "features/friend/friend_proxy.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

// On the friends tab a nonzero value marks stamina already given, on the gifts tab a gift already
// claimed.
bool isGiven(const FriendRecord& record) {
    return record.isTl != 0;
}

}  // namespace

void FriendView::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        selectTab(tab);
        return true;
    });
    onTap("Button_search", [this] { search(); });
    onTap("Button_batch", [] { proxy().friend_->reqSysRecommandFriend(""); });
    onTap("Button_claim_all", [this] { claimAll(); });
    // drawRows reads the list at selectedTab() - 1, so a tab must be selected before the first
    // draw.
    tabs_.setSelectButton(friend_tab::friends);
    drawRows();
    tabs_.initClick(friend_tab::friends);
}

void FriendView::selectTab(int tab) {
    // Chosen before the rows are drawn, which read the chosen tab's list: the rows that come into sight
    // later must not count those of the tab that was left.
    tabs_.setSelectButton(tab);
    child("Panel_friends").setVisible(tab == friend_tab::friends);
    child("Panel_search").setVisible(tab == friend_tab::found);
    child("Panel_gifts").setVisible(tab == friend_tab::gifts);
    setRedPoint(friend_tab::gifts);
    // Draws what the cache holds from last time, so the table matches the tab while the request
    // below is under way.
    drawRows();
    switch (tab) {
        case friend_tab::friends: return proxy().friend_->reqFriendList();
        case friend_tab::found: return proxy().friend_->reqSysRecommandFriend("");
        default: return proxy().friend_->reqGetMenualList();
    }
}

// Stores the list even when another tab is showing, and only then decides whether to redraw. Tabs
// count from 1 and the cached lists from 0; a tab outside the range is dropped before it can index
// them. The count is used for the gifts tab alone.
void FriendView::setListData(int tab, std::vector<FriendRecord> list, std::optional<int> count) {
    if (tab < 1 || tab > friend_tab::count) return;
    cache().Friend->readFriendData()[tab - 1] = std::move(list);
    if (tab == friend_tab::gifts && count) {
        // A negative count becomes 0, the value at which the claim buttons answer with a tip and
        // send nothing.
        claimsLeft_ = std::max(*count, 0);
        label("Text_claims").setNumber(claimsLeft_);
    }
    // Refreshed before the early return, since the number may have changed while another tab is
    // selected.
    setRedPoint(friend_tab::gifts);
    if (tab != selectedTab()) return;
    if (tab == friend_tab::friends) label("Text_count").setNumber(static_cast<int64_t>(shown().size()));
    drawRows();
}

void FriendView::drawRows() {
    // The callback gets an index, not a record, and looks it up in the selected tab's list when
    // the row is filled.
    child<TableView>("List").show(shown().size(), {this, [this](Node& row, size_t i) { fillRow(row, i); }});
}

void FriendView::fillRow(Node& row, size_t index) {
    const FriendRecord& record = shown()[index];
    Node& head = row.child("Head");
    showPlayerHead(head, record.roleIcon, record.power, record.vipLevel, vipPlatesShown());
    // The id is copied into the tap, because the record belongs to a list that the next reply
    // replaces.
    head.onTap({this, [id = record.roleId] { proxy().Chat->reqFriendInfo(id); }});
    row.child<Label>("Text_name").setText(record.roleName);
    row.child<Label>("Text_level").setText(tr("FRIEND_LEVEL", record.roleLevel));
    row.child<Label>("Text_power").setText(G_FormatPower(record.power));
    row.child<Label>("Text_guild").setText(record.guildName.empty() ? tr("HSUI_DESC38") : record.guildName);
    row.child<Label>("Text_time").setText(offlineText(record.listTime));
    fillAction(row.child<Button>("Button_action"), record);
}

void FriendView::fillAction(Button& action, const FriendRecord& record) {
    const int tab = selectedTab();
    // Found players are not checked for the mark, so their button to send a request stays visible.
    const bool done = tab != friend_tab::found && isGiven(record);
    action.setVisible(!done);
    action.parent()->child("Image_done").setVisible(done);
    action.child("Image_icon").setVisible(tab != friend_tab::found);
    if (done) return;
    // Indexed by tab - 1, so the order must follow the tabs: friends, found, gifts.
    static constexpr const char* titles[] = {"HSUI_DESC27", "HSUI_DESC26", "HSUI_DESC1"};
    action.setTitle(tr(titles[tab - 1]));
    // The tab is captured as the row is filled, so the tap does what the button's title said. The
    // claims left are read at the moment of the tap.
    action.onTap({this, [this, tab, id = record.roleId] {
                      if (tab == friend_tab::friends) return proxy().friend_->reqGiveMenual(id);
                      if (tab == friend_tab::found) return proxy().friend_->reqInvitationFriend(id);
                      if (claimsLeft_ <= 0) return G_TipsOfstr(tr("FRIEND_TIPS10"));
                      proxy().friend_->reqGetMenual(id);
                  }});
}

void FriendView::search() {
    const std::string name = trimmed(child<EditBox>("Edit_search").text());
    // An empty name would ask for recommendations instead of searching.
    if (name.empty()) return G_TipsOfstr(tr("FRIEND_TIPS12"));
    proxy().friend_->reqSysRecommandFriend(name);
}

void FriendView::claimAll() {
    if (shown().empty()) return;
    if (claimsLeft_ <= 0) return G_TipsOfstr(tr("FRIEND_TIPS10"));
    // Noted before the request goes out, because getMenualSucc works out the amount gained from
    // the values before the claim.
    capAtClaim_ = cache().Player->getMaxtli();
    staminaAtClaim_ = cache().Player->getTili();
    if (capAtClaim_ == staminaAtClaim_) return G_TipsOfstr(tr("FRIEND_TIPS11"));
    // An empty id claims every gift, and getMenualSucc knows such a reply by its empty id.
    proxy().friend_->reqGetMenual({});
}

// Marks the friend as given in the cached list and moves the row to the end, without asking for
// the list again. A friend no longer in the list is ignored.
void FriendView::reqGiveMenualSucc(const GiveStaminaReply& reply) {
    auto& friends = cache().Friend->readFriendData()[friend_tab::friends - 1];
    const auto found = std::ranges::find(friends, reply.roleId, &FriendRecord::roleId);
    if (found == friends.end()) return;
    // Copied out first, since the erase ends the life of the element found.
    FriendRecord given = *found;
    given.isTl = 1;
    friends.erase(found);
    friends.push_back(std::move(given));
    if (selectedTab() == friend_tab::friends) drawRows();
}

void FriendView::getMenualSucc(const ClaimStaminaReply& reply) {
    if (!reply.roleId) {
        if (capAtClaim_ <= staminaAtClaim_) return G_TipsOfstr(tr("FRIEND_TIPS11"));
        const int gifts = unclaimedGifts(cache().Friend->readFriendData()[friend_tab::gifts - 1]);
        // The gain is limited by the room for stamina and by the gifts. With a cap of 100, stamina
        // of 95 and 8 unclaimed gifts, the tip says 5. The cached list still shows the gifts as
        // they were, so it is counted before the new list is requested below.
        G_TipsOfstr(tr("FRIEND_TIPS13", std::min(capAtClaim_ - staminaAtClaim_, gifts)));
    } else {
        G_TipsOfstr(tr("FRIEND_TIPS13", 1));
    }
    proxy().friend_->reqGetMenualList();
}

void FriendView::delFriendSucc(const DeleteFriendReply& reply) {
    const auto& rows = shown();
    const auto found = std::ranges::find(rows, reply.roleId, &FriendRecord::roleId);
    // The reply is matched by id only, so the name comes from the rows on show, read before the
    // list is fetched again.
    if (found != rows.end()) G_TipsOfstr(tr("FRIEND_TIPS1", found->roleName));
    proxy().friend_->reqFriendList();
}

void FriendView::setRedPoint(int tab) {
    // The tab only chooses the button; the number is the same for any of them.
    if (Button* button = tabs_.getButton(tab)) GUIButton(*button).setNumber(cache().Player->getHaoYNumber());
}

void FriendView::onCloseSelfView() {
    closeSelfView();
    G_mainView();
}

}  // namespace gb

/*
 * Draws the guild's members and applicants from copies of the cached records, so sorting and
 * removing rows here leaves the cache alone. Choosing a tab requests its records and goes back to
 * the first order, and choosing an order sorts both copies and redraws the shown one. setData1 and
 * setData2 store new records without drawing the rows, so a call that sorts and redraws, such as
 * pagebtninit, must follow them. Row buttons check offices and limits and then send a request; the
 * row itself goes when delItembyRoleId or delItembyData is called. The appointment dialog at the
 * end works on its own copy of one member.
 */
#include "features/guild/guild_member_view.h"

#include <cmath>
#include <tuple>

#include "cache/guild.h"
#include "cache/player.h"
#include "conf/guild/guild.h"
#include "conf/shop/recharge.h"
#include "features/chat/chatting_proxy.h"
#include "features/common/player_head.h"
#include "features/common/screen.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_view.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

// Seven days in seconds, 604,800, the unit in which lastTime tells how long a member has been
// away.
constexpr int impeachAfter = 7 * 86'400;
constexpr Color dangerRed{255, 80, 80};
constexpr Color onlineGreen{120, 230, 120};
constexpr Color offlineGrey{176, 168, 214};

GulildCache& guild() {
    return *cache().Guild;
}

// Turns a key round for an ascending sort: powers 900 and 500 become -900 and -500, so the
// stronger one comes first.
int64_t down(int64_t value) {
    return -value;
}

/// The order's keys: the first decides, each later one breaks the ties before it.
auto keysOf(const GuildMember& m, int order) {
    // Last key of each order, so that members equal in all else still get a fixed order.
    const int64_t high = m.roleId.high;
    switch (order) {
        case 2:
            // All branches must give the same tuple type for the auto return, so each key is
            // widened to int64_t. Here the points decide, highest first, and among equals a
            // shorter absence wins, with 0 for a member who is online.
            return std::tuple{down(m.totalPoint), int64_t{m.lastTime}, int64_t{m.job}, down(m.power), high};
        case 3:
            return std::tuple{down(m.power), int64_t{m.job}, int64_t{m.lastTime}, down(m.roleLevel), high};
        default:
            // Order 1 and any unknown order: a member who is online (0) stands before one away for
            // 60 seconds, whatever their offices.
            return std::tuple{int64_t{m.lastTime}, int64_t{m.job}, down(m.power), down(m.roleLevel), high};
    }
}

auto keysOf(const GuildApplicant& a, int order) {
    const int64_t high = a.roleId.high;
    switch (order) {
        case 2:
            // Applicants go by role level here, where members go by points, which is why showTab
            // gives the second order button another title.
            return std::tuple{down(a.roleLevel), int64_t{a.job}, int64_t{a.lastTime}, down(a.power), high};
        case 3:
            return std::tuple{down(a.power), int64_t{a.job}, int64_t{a.lastTime}, down(a.roleLevel), high};
        default:
            return std::tuple{int64_t{a.lastTime}, int64_t{a.job}, down(a.power), down(a.roleLevel), high};
    }
}

void showVip(Node& row, int vip) {
    Sprite& badge = row.child<Sprite>("Image_vip");
    // The level is looked up only when above 0, and one without a configuration counts as unknown.
    // Visibility is set on each call, so a row filled again for another player does not keep the
    // earlier badge.
    const bool known = vip > 0 && conf().Recharge->getLevel(vip);
    badge.setVisible(globals().g_ios_state != 0 && known);
    if (known) badge.setImage(assetAt("icon.VIP", vip));
}

int memberLimit() {
    // A level below 1 is read as level 1. A level without a configured count gives 0, and review
    // then answers each acceptance with the tip for a full guild.
    const int level = guild().getGuildLevel();
    return conf().guild->getLimitCount(level > 0 ? level : 1).value_or(0);
}

}  // namespace

std::string lastOnlineText(int64_t seconds) {
    constexpr int64_t hour = 3600, day = 86'400;
    if (seconds <= 0) return tr("GUILD_DEC_ONLINE_1");
    // Minutes round up, so 1 second gives 1 and 61 seconds give (61 + 59) / 60 = 2; a 0 can't
    // appear.
    if (seconds < hour) return tr("HSUI_DESC23", (seconds + 59) / 60);
    // Hours round to the nearest: 5,399 seconds give 1 and 5,400 give 2. Days below work alike,
    // with the change at half a day.
    if (seconds < day) return tr("HSUI_DESC24", (seconds + hour / 2) / hour);
    return tr("HSUI_DESC25", (seconds + day / 2) / day);
}

void showGuildHead(Node& row, int code) {
    showDivisionHead(row.child("Head"), code);
}

std::string guildJobName(int job) {
    // Offices outside 1 to 3 take the nearest name, so 0 reads as 1 and 7 as 3, and no missing
    // text key is asked for.
    return tr(fmt::format("GUILD_DEC_POSTION_{}", std::clamp(job, 1, 3)));
}

// The record type picks the keysOf overload. The sort is stable, so records that tie on all five
// keys keep the order they came in.
template <class Record>
void GuildMemberView::sortBy(std::vector<Record>& records, int order, Tab) {
    std::ranges::stable_sort(
        records, [order](const Record& a, const Record& b) { return keysOf(a, order) < keysOf(b, order); });
}

// The template's body is in this file, so other files can link only against the record types
// instantiated here.
template void GuildMemberView::sortBy(std::vector<GuildMember>&, int, Tab);
template void GuildMemberView::sortBy(std::vector<GuildApplicant>&, int, Tab);

void GuildMemberView::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        showTab(tab);
        return true;
    });
    orders_.addButtons(child("Orders"));
    orders_.setBtnCallBack([this](int order, bool) {
        showOrder(order);
        return true;
    });
    onTap("Applicants/Button_refuse_all", [this] { refuseAll(); });
    // Comes last because showTab titles and clicks the order buttons, which must have been added
    // by then. Any argument other than applicantsTab opens the members.
    tabs_.initClick(initArg() == applicantsTab ? applicantsTab : membersTab);
}

TableView& GuildMemberView::list() const {
    return child<TableView>(tab_ == membersTab ? "List_members" : "List_applicants");
}

void GuildMemberView::showTab(int tab) {
    // Set before anything else, since list() and redraw() pick their table by it.
    tab_ = tab;
    child("Applicants").setVisible(tab == applicantsTab);
    child("List_members").setVisible(tab == membersTab);
    if (tab == membersTab) {
        proxy().guild->sendCallMember();
    } else {
        proxy().guild->sendShengheList();
        // Shows the count the cache holds now; setData2 writes it again when the applicants
        // arrive.
        showMemberCount();
    }
    orders_.getButton(2)->setTitle(tr(tab == membersTab ? "GUILD_DEC51" : "GUILD_DEC52"));
    // Leads to showOrder, so the tab is drawn at once from the records held so far, without
    // waiting for the reply.
    orders_.initClick(1);
}

void GuildMemberView::showOrder(int order) {
    order_ = order;
    sortBy(members_, order, membersTab);
    sortBy(applicants_, order, applicantsTab);
    // The old scroll position means nothing in a new order, so the list starts at the top.
    list().setOffset(0);
    redraw();
}

void GuildMemberView::redraw(std::optional<size_t> removed) {
    TableView& shown = list();
    if (tab_ == membersTab) {
        shown.show(members_.size(), {this, [this](Node& row, size_t index) { fillMember(row, index); }});
    } else {
        shown.show(applicants_.size(),
                   {this, [this](Node& row, size_t index) { fillApplicant(row, index); }});
    }
    if (!removed) return;
    // The removed row's place stays on the bottom edge, unless it was among the first screenful.
    const float height = shown.size().height;
    // The step between the first two rows, including any gap between them. With fewer than two
    // rows left there is no step to measure, and the list goes to the top.
    const float rowHeight = shown.count() > 1 ? shown.offsetOf(1) - shown.offsetOf(0) : 0;
    if (rowHeight <= 0 || static_cast<float>(*removed) < std::ceil(height / rowHeight))
        return shown.setOffset(0);
    // With a view 500 high and rows of 120, removing index 4 or lower goes to the top, as 500 /
    // 120 rounds up to 5. Index 9 gives 10 * 120 - 500 = 700, cut to the furthest offset when the
    // list has become too short for that.
    shown.setOffset(
        std::clamp(static_cast<float>(*removed + 1) * rowHeight - height, 0.f, shown.maxOffset()));
}

void GuildMemberView::setData1() {
    members_ = guild().getMemberInfo();
}

void GuildMemberView::setData2() {
    applicants_ = guild().getShenhe();
    showMemberCount();
}

void GuildMemberView::pagebtninit(int tab) {
    // A hidden tab needs nothing here, as showTab starts it in the first order anyway.
    if (tab == tab_) orders_.initClick(1);
}

void GuildMemberView::delItembyRoleId(Id64 roleId) {
    const auto found = std::ranges::find(members_, roleId, &GuildMember::roleId);
    if (found == members_.end()) return;
    // Taken before the erase, which invalidates the iterator. An id that isn't listed has already
    // returned, leaving the list and its scroll position alone.
    const auto index = static_cast<size_t>(found - members_.begin());
    members_.erase(found);
    if (tab_ == membersTab) redraw(index);
}

void GuildMemberView::delItembyData(Id64 roleId, int decision) {
    // Stays empty when the id isn't listed, and redraw then keeps the scroll position. Refusing
    // everyone ignores the id and gives 0, which leads to the top.
    std::optional<size_t> index;
    if (decision == guild_review::refuseAll) {
        applicants_.clear();
        index = 0;
    } else if (const auto found = std::ranges::find(applicants_, roleId, &GuildApplicant::roleId);
               found != applicants_.end()) {
        index = static_cast<size_t>(found - applicants_.begin());
        applicants_.erase(found);
    }
    // Written whichever tab is shown, because an acceptance also changes the number of members.
    showMemberCount();
    if (tab_ == applicantsTab) redraw(index);
}

bool GuildMemberView::ishitTest(Vec2 point) const {
    return child("List_applicants").worldBounds().contains(point);
}

void GuildMemberView::showMemberCount() {
    label("Applicants/Text_count").setText(fmt::format("{}/{}", guild().getGuildCount(), memberLimit()));
}

void GuildMemberView::fillMember(Node& row, size_t index) {
    // setData1 can store a shorter list before redraw tells the table its new length, so a row may
    // be asked for that no longer exists.
    if (index >= members_.size()) return;
    const GuildMember& member = members_[index];
    const bool self = member.roleId == cache().Player->getRoleId();
    showGuildHead(row, member.roleIcon);
    showVip(row, member.vipLevel);
    row.child<Label>("Text_level").setText(tr("ITEM_LEVEL", member.roleLevel));
    row.child<Label>("Text_name").setText(member.roleName);
    row.child<Label>("Text_job").setText(guildJobName(member.job));
    row.child<Label>("Text_power").setText(G_FormatPower(member.power));
    row.child<Label>("Text_today").setNumber(member.todayPoint);
    row.child<Label>("Text_total").setNumber(member.totalPoint);
    row.child<Label>("Text_online").setText(lastOnlineText(member.lastTime));
    row.child<Label>("Text_online").setTextColor(member.lastTime == 0 ? onlineGreen : offlineGrey);

    const int mine = guild().getSelfJob();
    enum Role { none, appoint, impeachment, expulsion };
    Role first = none, second = none;
    // The player's own row gets no buttons. The leader can appoint or expel the others, anyone
    // else sees impeachment on the leader's row, and a vice sees expulsion on the remaining rows,
    // other vices included; expel turns those down.
    if (!self) {
        if (mine == guild_job::leader) {
            first = appoint;
            second = expulsion;
        } else if (member.job == guild_job::leader) {
            first = impeachment;
        } else if (mine == guild_job::vice) {
            second = expulsion;
        }
    }
    const auto arm = [&](const char* name, Role role) {
        Button& button = row.child<Button>(name);
        button.setVisible(role != none);
        if (role == none) return;
        // Indexed by Role, so the captions must stay in the order of the enum.
        const char* captions[] = {"", "GUILD_DEC6", "GUILD_DEC8", "GUILD_DEC7"};
        button.setTitle(tr(captions[role]));
        layouts().restyle(button, role == appoint ? "primary compact" : "danger compact");
        // The handler keeps its own copy of the member, since members_ may be replaced or
        // shortened while the button is on screen.
        button.onTap({this, [this, member, role] {
                          if (role == appoint)
                              return mgr().ViewMgr->showView(_viewname::GUILD_RENMING).setData(member);
                          role == impeachment ? impeach(member) : expel(member);
                      }});
    };
    arm("Button_first", first);
    arm("Button_second", second);
    // The reply opens the member's player card.
    row.child("Head").onTap({this, [self, id = member.roleId] {
                                 if (!self) proxy().Chat->reqFriendInfo(id);
                             }});
}

void GuildMemberView::fillApplicant(Node& row, size_t index) {
    if (index >= applicants_.size()) return;
    const GuildApplicant& applicant = applicants_[index];
    showGuildHead(row, applicant.roleIcon);
    showVip(row, applicant.vipLevel);
    row.child<Label>("Text_level").setText(tr("ITEM_LEVEL", applicant.roleLevel));
    row.child<Label>("Text_name").setText(applicant.roleName);
    row.child<Label>("Text_power").setText(G_FormatPower(applicant.power));
    for (const auto& [name, decision] :
         {std::pair{"Button_accept", guild_review::accept}, {"Button_refuse", guild_review::refuse}}) {
        Button& button = row.child<Button>(name);
        // A touch handler instead of a tap, because review needs the position. Only a release on
        // the button counts, so sliding the finger off it cancels the decision.
        button.onTouch({this, [this, applicant, decision, &button](const Touch& touch) {
                            if (touch.phase == Touch::Phase::ended && button.covers(touch.position))
                                review(applicant, decision, touch);
                        }});
    }
}

void GuildMemberView::expel(const GuildMember& member) {
    const int mine = guild().getSelfJob();
    // The office is read again at the tap, as it may have changed since the row was drawn. A vice
    // may expel ordinary members and nobody else.
    if (mine == guild_job::member || (mine == guild_job::vice && member.job != guild_job::member)) {
        return G_TipsOfstr(tr("GUILD_DEC9"));
    }
    // The question may stay open after the row and its record are gone, so it carries the id
    // alone.
    const Id64 id = member.roleId;
    showTips({.richtext = tr("GUILD_DEC10", member.roleName),
              .sure = bind([id] { proxy().guild->sendTuichu(id); }),
              .cancel = Callback<>{},
              .surestr = tr("SURE")});
}

void GuildMemberView::impeach(const GuildMember& leader) {
    // An absence of 604,799 seconds is still too short; 604,800 is enough. The value is the one
    // the list was loaded with.
    if (leader.lastTime < impeachAfter) return G_TipsOfstr(tr("GUILD_DEC30"));
    std::string office = guildJobName(leader.job);
    // Removing single bytes is sound in UTF-8 text, where a space byte is never part of a longer
    // character.
    std::erase_if(office, [](char c) { return c == ' '; });
    const Id64 id = leader.roleId;
    showTips({.richtext = DialogRecord::Text{{.text = tr("GUILD_DEC13"), .color = colors::white, .size = 24},
                                             {.text = office, .color = dangerRed, .size = 24}},
              .sure = bind([id] {
                  // Impeachment travels as an appointment, with this code in the place of an
                  // office.
                  proxy().guild->sendAppoint({guild_career::impeach, id});
              }),
              .cancel = Callback<>{},
              .surestr = tr("SURE")});
}

void GuildMemberView::review(const GuildApplicant& applicant, int decision, const Touch& touch) {
    // Buttons of a row that is partly scrolled out can reach past the list's edge, and touches
    // there must not decide anything.
    if (!ishitTest(touch.position)) return;
    if (guild().getSelfJob() == guild_job::member) return G_TipsOfstr(tr("GUILD_DEC9"));
    // The limit concerns acceptance alone: with 30 members of 30, a refusal is still sent.
    if (decision == guild_review::accept && guild().getGuildCount() >= memberLimit()) {
        return G_TipsOfstr(tr("GUILD_DEC26"));
    }
    proxy().guild->sendShenghe({decision, applicant.roleId});
}

void GuildMemberView::refuseAll() {
    ask(tr("GUILD_DEC50"), bind([] {
            // The decision covers all applicants, so the id "-1" stands where a single applicant's
            // id would be.
            proxy().guild->sendShenghe({guild_review::refuseAll, Id64::fromKey("-1")});
        }));
}

void GuildMemberView::onCloseSelfView() {
    G_MainGuild();
}

// The appointment dialog.

void GuildRMView::init() {
    // The layout's buttons carry the office's number in their names, so the two must agree.
    for (const int job : {guild_job::leader, guild_job::vice, guild_job::member}) {
        onTap(fmt::format("Button_job_{}", job), [this, job] { appoint(job); });
    }
    onTap("Shade", [this] { closeSelfView(); });
}

void GuildRMView::setData(const GuildMember& member) {
    member_ = member;
    label("Text_name").setText(member.roleName);
    label("Text_job").setText(guildJobName(member.job));
}

void GuildRMView::appoint(int job) {
    // Indexed by office with a filler at 0, so job must be 1 to 3.
    const char* questions[] = {"", "GUILD_DEC14", "GUILD_DEC15", "GUILD_DEC16"};
    const GuildMember member = member_;
    showTips({.richtext = tr(questions[job], member.roleName),
              .sure = bind([this, member, job] {
                  // Checked when the player confirms, against the cache as it is by then: one vice
                  // already in office is enough to stop the appointment and close the dialog.
                  const auto& all = guild().getMemberInfo();
                  if (job == guild_job::vice &&
                      std::ranges::count(all, guild_job::vice, &GuildMember::job) > 0) {
                      G_TipsOfstr(tr("GUILD_DEC17"));
                      return closeSelfView();
                  }
                  // The dialog stays open after sending; the proxy closes it when the appointment
                  // succeeds.
                  proxy().guild->sendAppoint({job, member.roleId});
              }),
              .cancel = Callback<>{},
              .surestr = tr("SURE")});
}

}  // namespace gb

#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/guild.h"

namespace gb {

class TableView;

/// The guild's members and applicants, in three orders each, with the buttons that each office allows.
class GuildMemberView : public BaseView {
public:
    GuildMemberView()
        : BaseView({.showtype = view_show_type::UI,
                    .ShowAll = true,
                    .bottomType = BottomType::nothing,
                    .ShowBottom = true}) {}

    enum Tab { membersTab = 1, applicantsTab = 2 };

    void setData1();
    void setData2();
    /// Puts the tab back in the first order, when it is shown.
    void pagebtninit(int tab);
    void delItembyRoleId(Id64 roleId);
    void delItembyData(Id64 roleId, int decision);
    /// Whether a point of the screen lies within the applicants' list.
    bool ishitTest(Vec2 point) const;
    void onCloseSelfView() override;

    /// The record, sorted in that order.
    template <class Record>
    static void sortBy(std::vector<Record>& records, int order, Tab tab);

private:
    void init() override;
    void showTab(int tab);
    void showOrder(int order);
    void redraw(std::optional<size_t> removed = std::nullopt);
    void fillMember(Node& row, size_t index);
    void fillApplicant(Node& row, size_t index);
    void showMemberCount();
    void expel(const GuildMember& member);
    void impeach(const GuildMember& leader);
    void review(const GuildApplicant& applicant, int decision, const Touch& touch);
    void refuseAll();
    TableView& list() const;

    PageButton tabs_;
    PageButton orders_;
    int tab_ = membersTab;
    int order_ = 1;
    std::vector<GuildMember> members_;
    std::vector<GuildApplicant> applicants_;
};

/// Gives a member another office.
class GuildRMView : public BaseView {
public:
    GuildRMView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const GuildMember& member);

private:
    void init() override;
    void appoint(int job);

    GuildMember member_;
};

namespace _viewname {
inline constexpr ViewName<GuildMemberView> GUILD_MEMBER{"GUILD_MEMBER", "guild.GuildMemberView"};
inline constexpr ViewName<GuildRMView> GUILD_RENMING{"GUILD_RENMING", "guild.GuildRMView"};
}  // namespace _viewname

/// "在线", "5分钟前" and so on.
std::string lastOnlineText(int64_t seconds);
/// The office's name.
std::string guildJobName(int job);
/// Fills a row's "Head": the frame, the portrait and the division badge of a head code.
void showGuildHead(Node& row, int code);

}  // namespace gb

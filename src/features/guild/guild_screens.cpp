/*
 * Small operations on the guild screens, each of which looks its screens up by name when called,
 * so nothing here holds a view between calls. Some pass the reply on to the view; others let it
 * draw from the guild cache, as the hall and the guild list do, so the cache must be up to date
 * before the call.
 */
#include "features/guild/guild_screens.h"

#include "cache/guild.h"
#include "features/bag/change_name_view.h"
#include "features/common/screen.h"
#include "features/guild/guild_member_view.h"
#include "features/guild/guild_notice_views.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_search_view.h"
#include "features/guild/guild_view.h"
#include "frame/scene_mgr.h"

namespace gb::guild_screens {

template <class View>
View* open(const ViewName<View>& name) {
    return mgr().ViewMgr->get(name);
}

void redrawHall() {
    const auto& info = cache().Guild->getGuildBaseInfo();
    // Without stored base info the hall keeps what it shows.
    if (GuildView* hall = open(_viewname::GUILD_VIEW); hall && info) hall->setData(*info);
}

void renamed(const GuildRenameReply& reply) {
    if (GuildView* hall = open(_viewname::GUILD_VIEW)) hall->updateName(reply);
}

void closeRename() {
    if (Changename* dialog = open(_viewname::CAHNGENAME)) dialog->onCloseSelfView();
}

void showGuildList(bool withList) {
    GuildSearchView* list = open(_viewname::GUILD_LIST);
    // `showView` returns a reference, so from here on `list` is not null.
    if (!list) list = &mgr().ViewMgr->showView(_viewname::GUILD_LIST);
    // With `withList` false no rows are drawn, and a list that was already open keeps its own.
    if (withList) list->setData();
}

bool guildListOpen() {
    return open(_viewname::GUILD_LIST) != nullptr;
}

void redrawGuildRow(int row) {
    if (GuildSearchView* list = open(_viewname::GUILD_LIST)) list->updateDataByidx(row);
}

void closeFounding() {
    // This calls `closeSelfView` because the list's `onCloseSelfView` would also take the player
    // to the main view.
    if (GuildSearchView* list = open(_viewname::GUILD_LIST)) list->closeSelfView();
    if (GuildCreateView* dialog = open(_viewname::GUILD_CREATE)) dialog->onCloseSelfView();
}

void joinedGuild() {
    if (GuildSearchView* list = open(_viewname::GUILD_LIST)) {
        // The guild's data is asked for only when the list is open, that is, when the player was
        // still looking for a guild.
        proxy().guild->sendGuilmsg();
        list->closeSelfView();
    }
    if (GuildCreateView* dialog = open(_viewname::GUILD_CREATE)) dialog->onCloseSelfView();
}

void showMembers() {
    if (GuildMemberView* page = open(_viewname::GUILD_MEMBER)) {
        page->setData1();
        // The data is set before the tab is switched, here and for the applicants.
        page->pagebtninit(GuildMemberView::membersTab);
    }
}

void showApplicants() {
    if (GuildMemberView* page = open(_viewname::GUILD_MEMBER)) {
        page->setData2();
        page->pagebtninit(GuildMemberView::applicantsTab);
    }
}

void removeApplicant(Id64 roleId, int decision) {
    if (GuildMemberView* page = open(_viewname::GUILD_MEMBER)) page->delItembyData(roleId, decision);
    // The bar's dot is refreshed even if the members page is closed, since the two are open
    // independently.
    if (GuildBar* bar = open(_viewname::GUILD_BAR)) bar->setRedPoint();
}

void removeMember(Id64 roleId) {
    if (GuildMemberView* page = open(_viewname::GUILD_MEMBER)) page->delItembyRoleId(roleId);
}

void closeAppointment() {
    if (GuildRMView* dialog = open(_viewname::GUILD_RENMING)) dialog->onCloseSelfView();
}

void showNews() {
    if (GuildNoticesView* page = open(_viewname::GUILD_DT)) page->setData();
}

void showJoinSettings(const GuildJoinSettingsReply& reply) {
    if (GuildSetView* dialog = open(_viewname::GUILD_JOB)) dialog->setData(reply);
}

void closeJoinSettings() {
    if (GuildSetView* dialog = open(_viewname::GUILD_JOB)) dialog->onCloseSelfView();
}

bool inCity() {
    const BaseScene* city = mgr().SceneMgr->get(_scenename::MAIN);
    // The city scene may not exist, and then the answer is false whatever is shown.
    return city && mgr().SceneMgr->getNowShowScene() == city;
}

void closeAll() {
    // `AnyViewName` lets names of different view types share one list. A new pop-up closes with
    // the others only if its name is added here.
    const std::initializer_list<AnyViewName> popUps{_viewname::GUILD_RENMING, _viewname::GUILD_JOB,
                                                    _viewname::GUILD_CHANGE,  _viewname::GUILD_CREATE,
                                                    _viewname::GUILD_LIST,    _viewname::CAHNGENAME};
    for (const AnyViewName& name : popUps) mgr().ViewMgr->closeView(name);
}

}  // namespace gb::guild_screens

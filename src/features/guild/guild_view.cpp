/*
 * Draws the guild hall and the bar with its management menu, and turns taps on them into pages or
 * requests. G_MainGuild opens the hall from the cached guild record and hands that record to
 * setData; without a record it asks the server for one. The hall keeps its own copy in shown_ for
 * renaming, while the bar reads job, rank and pending reviews from the caches. Both find their
 * buttons by tag, so the enum values in the header must match the tags in the layouts.
 */
#include "features/guild/guild_view.h"

#include "cache/guild.h"
#include "cache/player.h"
#include "conf/guild/guild.h"
#include "engine/text/label.h"
#include "features/bag/change_name_view.h"
#include "features/common/screen.h"
#include "features/guild/guild_member_view.h"
#include "features/guild/guild_notice_views.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_qifu.h"
#include "features/guild/guild_science.h"
#include "features/guild/guild_two_rank.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr int dungeonDotLevel = 30;
constexpr Color unwritten{176, 168, 214};

GulildCache& guild() {
    return *cache().Guild;
}

/// Follows every touch on its area without taking it from what lies underneath, and calls back when one ends.
class TouchWatcher : public Node {
public:
    explicit TouchWatcher(Callback<> ended) : ended_(std::move(ended)) {}

private:
    Claim claim(const Touch& touch) override { return covers(touch.position) ? Claim::watch : Claim::ignore; }
    void touched(const Touch& touch) override {
        // A cancelled touch counts as ended, so the callback runs however the touch finishes.
        if (touch.phase == Touch::Phase::ended || touch.phase == Touch::Phase::cancelled) ended_();
    }

    Callback<> ended_;
};

}  // namespace

void G_MainGuild() {
    const auto& info = guild().getGuildBaseInfo();
    Pages* scene = pages();
    if (!scene) return;
    // Only the request goes out here; the page on screen stays as it is.
    if (!info) return proxy().guild->sendGuilmsg();
    if (GuildView* hall = scene->changeView(0, _viewname::GUILD_VIEW)) hall->setData(*info);
}

void GuildView::init() {
    for (const Building building : {prayer, tech, dungeon, shop}) {
        Node& button = *findByTag(building);
        button.onTap({this, [this, building] { enter(building); }});
    }
    // While g_ios_state is 0 the tech building is hidden, and GuildBar::init hides both ranking
    // entries on the same condition.
    const bool reduced = globals().g_ios_state == 0;
    child("Building_tech").setVisible(!reduced);
    // Stays hidden until setData has a record to judge by.
    child("Button_rename").setVisible(false);
    onTap("Button_rename", [this] { rename(); });

    const PlayerCache& player = *cache().Player;
    child("Building_prayer/RedDot").setVisible(player.getGongHJLNumber() > 0);
    // The first count lights the dot at any level, the second only from dungeonDotLevel: with 0
    // and 3, a player of level 29 sees no dot and one of level 30 does.
    child("Building_dungeon/RedDot")
        .setVisible(player.getGongHTongGJLNumber() > 0 ||
                    (player.getGongHFuBJLNumber() > 0 && player.getLevel() >= dungeonDotLevel));
}

void GuildView::setData(const GuildBaseInfo& info) {
    shown_ = info;
    label("Text_name").setText(info.guildName);
    child<DigitLabel>("Digits_level").setText(std::to_string(info.guildLevel));
    const std::optional<int> exp = conf().guild->getExp(info.guildLevel);
    ProgressBar& bar = child<ProgressBar>("Bar_exp");
    // A level with no experience figure, or one of 0, has nothing to measure against, so the bar
    // is full and the text repeats the guild's own figure, such as 350/350.
    if (exp && *exp > 0) {
        bar.setShare(info.guildExp, *exp);
        label("Bar_exp/Text_exp").setText(fmt::format("{}/{}", info.guildExp, *exp));
    } else {
        bar.setPercent(100);
        label("Bar_exp/Text_exp").setText(fmt::format("{}/{}", info.guildExp, info.guildExp));
    }
    label("Text_points").setNumber(info.guildPoint);
    label("Text_power").setText(G_FormatPower(info.guildPower));
    label("Text_members")
        .setText(
            fmt::format("{}/{}", info.guildCount, conf().guild->getLimitCount(info.guildLevel).value_or(0)));
    label("Text_notice").setText(info.guildGonggao.empty() ? tr("GUILD_NOTICE_EMPTY") : info.guildGonggao);
    label("Text_notice").setTextColor(info.guildGonggao.empty() ? unwritten : colors::white);
    // Takes both a pending rename in the record and the leader's job.
    child("Button_rename").setVisible(info.changeNameSign > 0 && guild().getSelfJob() == guild_job::leader);
}

void GuildView::updateName(const GuildRenameReply& reply) {
    // Keeps the copy in step, so the next rename box opens with the new name.
    shown_.guildName = reply.name;
    shown_.changeNameSign = reply.changeNameSign;
    label("Text_name").setText(reply.name);
    child("Button_rename").setVisible(reply.changeNameSign > 0);
}

// Prayer and tech open their screens at once. The dungeon and the shop only send a request here,
// and the shop also waits for its reply.
void GuildView::enter(Building building) {
    switch (building) {
        case prayer:
            mgr().Sound->playViewGonghuiYanfa();
            if (Pages* scene = pages()) scene->changeView(2, _viewname::GUIILD_QIFU);
            break;
        case tech:
            // The screen is open by the time the round's state comes.
            proxy().guild->send_117501({guild_tech_op::state, 0});
            mgr().ViewMgr->showView(_viewname::GUILD_SCIENCE);
            break;
        case dungeon: proxy().guild->sendEnterCopy(); break;
        case shop:
            proxy().guild->sendShopMsg();
            proxy().guild->waitFor(GuildShopReply::msgId);
            break;
    }
}

void GuildView::rename() {
    Changename& box = mgr().ViewMgr->showView(_viewname::CAHNGENAME);
    box.setData1(shown_.guildName,
                 {&box, [](std::string name) { proxy().guild->send_117401(std::move(name)); }});
}

void GuildView::onCloseSelfView() {
    if (Pages* scene = pages()) scene->changePageView(1);
}

// The bar.

void GuildBar::init() {
    for (const int entry : {rankings, worldRanking, management, members, news, back, quit, applications,
                            notice, joinSettings}) {
        findByTag(entry)->onTap({this, [this, entry] { tapped(entry); }});
    }
    const bool reduced = globals().g_ios_state == 0;
    findByTag(rankings)->setVisible(!reduced);
    findByTag(worldRanking)->setVisible(!reduced);
    showMenu(false);
    // While the menu is open, a touch anywhere else closes it, and goes on to whatever it landed on.
    auto& catcher = child("Catcher").add<TouchWatcher>(Callback<>{this, [this] { showMenu(false); }});
    const Pins edgeToEdge{.low = Length{}, .high = Length{}};
    catcher.setPlacement(std::make_shared<Placement>(Placement{.x = edgeToEdge, .y = edgeToEdge}));
    setData();
    setRedPoint();
}

void GuildBar::setData() {
    // Lower job numbers are higher posts, so this takes the entry from everyone below the leader.
    if (guild().getSelfJob() > guild_job::leader) findByTag(joinSettings)->setVisible(false);
    const auto& info = guild().getGuildBaseInfo();
    // Without a cached record the rank is 0, which shows the unranked text.
    const int rank = info ? info->areaRank : 0;
    label("Text_rank").setText(rank > 0 ? tr("GUILD_BAR_RANK", rank) : tr("GUILD_BAR_UNRANKED"));
}

void GuildBar::setRedPoint() {
    // Reviews concern posts above plain member; for others both dots stay off, whatever the count.
    const bool reviews = cache().Player->getShenHeNumber() > 0 && guild().getSelfJob() < guild_job::member;
    child("Button_members/RedDot").setVisible(reviews);
    child("Menu/Entry_applications/RedDot").setVisible(reviews);
}

// The catcher is shown and hidden together with the menu, since its only work is to close it.
void GuildBar::showMenu(bool shown) {
    child("Menu").setVisible(shown);
    child("Catcher").setVisible(shown);
}

void GuildBar::tapped(int entry) {
    Pages* scene = pages();
    // Management is left out because its case flips the menu by its present visibility; closing
    // the menu first would make that case open it every time.
    if (entry != management) showMenu(false);
    switch (entry) {
        case rankings:
            // Rankings that are already open are left alone, so the player keeps the chosen tab
            // and place in the list.
            if (!mgr().ViewMgr->get(_viewname::GUILD_TWO_RABK)) {
                mgr().ViewMgr->showView(_viewname::GUILD_TWO_RABK).pageviewChange(GuildTwoRank::serverTab);
            }
            break;
        case worldRanking: G_TipsOfstr(tr("ROLE_GONGHUI")); break;
        case management: showMenu(!child("Menu").visible()); break;
        case members:
            if (scene) scene->changeView(0, _viewname::GUILD_MEMBER);
            break;
        case news:
            // The news is requested only once its page has opened.
            if (scene && scene->changeView(0, _viewname::GUILD_DT)) proxy().guild->sendDongtai();
            break;
        // With the hall open, back leads to the main view; from the guild's other pages it leads
        // to the hall.
        case back: mgr().ViewMgr->get(_viewname::GUILD_VIEW) ? G_mainView() : G_MainGuild(); break;
        case quit: askToQuit(); break;
        case applications:
            if (scene) scene->changeView(GuildMemberView::applicantsTab, _viewname::GUILD_MEMBER);
            break;
        case notice:
            if (guild().getSelfJob() < guild_job::member) {
                mgr().ViewMgr->showView(_viewname::GUILD_CHANGE);
            } else {
                G_TipsOfstr(tr("GUILD_DEC9"));
            }
            break;
        case joinSettings: mgr().ViewMgr->showView(_viewname::GUILD_JOB); break;
        default: break;
    }
}

void GuildBar::askToQuit() {
    // A leader may not quit while others remain: with a count of 2 this shows a message and stops,
    // with 1 the question below is asked.
    if (guild().getSelfJob() == guild_job::leader && guild().getGuildCount() > 1) {
        return G_TipsOfstr(tr("GUILD_DEC35"));
    }
    DialogRecord record{.richtext = tr("GUILD_DEC18"),
                        .sure = {this, [] { proxy().guild->sendTuichu(cache().Player->getRoleId()); }},
                        .cancel = Callback<>{},
                        .surestr = tr("SURE")};
    mgr().ViewMgr->showTipsView(_viewname::TIPS).setData(std::move(record));
}

}  // namespace gb

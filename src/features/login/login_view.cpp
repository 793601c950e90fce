/*
 * Fetches the server list page by page, lets the player pick a server and passes the pick on to
 * the login. A reply goes from `xmlHttpRequest` to `setData`, which fills the table rows and the
 * recent list, and `showLists` draws both. `choosscall` is the one place that sets `chosen_`;
 * `StareGame` does nothing without it, and `logIn` copies it into `g_var()` before the SDK is
 * asked to log in. `httpConnect_` tells the retry timer, the server button and the paging how the
 * last request went.
 */
#include "features/login/login_view.h"

#include "cache/player.h"
#include "cache/preferences.h"
#include "engine/io/http.h"
#include "features/common/screen.h"
#include "features/login/sdk_bridge.h"
#include "frame/effect_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr double retrySeconds = 10;

bool accountIsTyped() {
    return g_var().platform == "win32";
}

int logoEffect() {
    switch (globals().version.platform_id) {
        case 202: return 404853;
        case 206: return 404868;
        default: return 404819;
    }
}

void playMusic() {
    mgr().Sound->init();
    mgr().Sound->playLoginMusic();
}

void describe(Node& box, const ServerRecord& server) {
    box.child<Label>("Text_area").setText(std::to_string(server.area_id) + tr("SYS_DEC5"));
    box.child<Label>("Text_name").setText(server.name);
    // A type outside 0 to 3 gets no picture. The asset index is shifted by one, so type 2 takes
    // entry 3.
    const bool known = server.type >= ServerRecord::fresh && server.type <= ServerRecord::notYetOpen;
    box.child<Sprite>("Image_state").setImage(known ? assetAt("font.LOGIN_TYPE", server.type + 1) : "");
}

void applyAccountPreferences() {
    constexpr int letScreenSleep = 2;
    const std::string prefix = g_var().debug_accountId + "_";
    // Only a stored 2 lets the screen sleep; any other number keeps it awake.
    mgr().sdk->setWakeLock(MyUserDefault::getIntegerForKey(prefix + user_default_keys::SCREEN_LOCK) !=
                           letScreenSleep);
    cache().Player->setShowRedBag(MyUserDefault::getStringForKey(prefix + user_default_keys::REDBAG_SHOW));
}

}  // namespace

void LoginView::init() {
    onTap("Button_server", [this] { onTxtChoose(); });
    onTap("Button_start", [this] { StareGame(); });
    onTap("Button_close", [this] { child("Panel_servers").setVisible(false); });
    initAccount();
    label("Text_version")
        .setText(fmt::format("{}.{}.{}", mgr().sdk->getProjectVersion(), globals().version.pkg_version,
                             g_msg_version));
    bgMove();
    after(0.1, [this] { playLogo(); });

    // Loaded before the request, because the ids of the history go into its address.
    history_ = loadLoginHistory();
    xmlHttpRequest();
    everyOnClock(retrySeconds, [this] {
        // A request that is still waiting and a list that has arrived are left alone. The retry
        // begins at page 1, whichever page failed.
        if (httpConnect_ == HttpState::failed) xmlHttpRequest();
    });
    stage().foregroundChanged.connect(this, [this](bool foreground) {
        if (foreground) xmlHttpRequest();
    });
}

void LoginView::initAccount() {
    child("Panel_account").setVisible(accountIsTyped());
    if (!accountIsTyped()) return;
    g_var().debug_accountId = MyUserDefault::getAcount(user_default_keys::GAME_LOGIN_USER_ACCOUNT_KEY);
    child<EditBox>("Edit_account").setText(g_var().debug_accountId);
}

void LoginView::bgMove() {
    constexpr double climbSeconds = 18;
    Node& scenery = child("Scenery");
    settle();
    // Scenery taller than the view moves by the difference: a view of 1000 and scenery of 1400
    // give -400. Shorter scenery gives 0 and stays where it is.
    scenery.run(act::moveBy(climbSeconds, {0, std::min(0.f, size().height - scenery.size().height)}));
}

void LoginView::playLogo() {
    constexpr int startButtonGlow = 404821;
    mgr().effect->playOn(child("Logo"), logoEffect());
    mgr().effect->playOn(child("Button_start"), startButtonGlow);
}

void LoginView::resCreateRole() {
    mgr().SceneMgr->LoadingScene(_scenename::ROLE);
}

void LoginView::xmlHttpRequest(int page) {
    httpConnect_ = HttpState::waiting;
    const auto answered = [this, page](const HttpReply& reply) {
        // A reply that arrives but cannot be read counts as a failure too, so the timer tries
        // again.
        const auto servers = reply.ok() ? readServerPage(reply.body) : std::nullopt;
        // Set before `setData`, which leads to table cells that ask for the next page only in the
        // `received` state.
        httpConnect_ = servers ? HttpState::received : HttpState::failed;
        servers ? setData(page, *servers) : G_TipsOfstr(tr("LOGIN_DEC2"));
    };
    http().get(serverListUrl(history_, page), {this, answered});
}

void LoginView::setData(int page, const ServerPage& reply) {
    page_ = page;
    pageTotal_ = reply.pageTotal;
    // Page 1 starts both lists over; a later page only adds rows and leaves the recent list as it
    // is.
    if (page == 1) {
        rows_.clear();
        loginList_ = lastLoginList(reply, history_);
    }
    const auto isListed = [this](const ServerRecord& server) {
        return std::ranges::any_of(rows_, [&](const ServerRecords& row) {
            return std::ranges::count(row, server.server_id, &ServerRecord::server_id) > 0;
        });
    };
    // Each page is paired on its own, so a page's odd last server stands alone in its row.
    ServerRecords fresh;
    // A server already in a row, or earlier in this same page, is skipped, so an id appears in the
    // table once.
    for (const ServerRecord& server : reply.list) {
        if (!isListed(server) && std::ranges::count(fresh, server.server_id, &ServerRecord::server_id) == 0)
            fresh.push_back(server);
    }
    // Five new servers make rows of 2, 2 and 1; `std::min` keeps the last range from running past
    // the end.
    for (size_t first = 0; first < fresh.size(); first += 2)
        rows_.emplace_back(fresh.begin() + first, fresh.begin() + std::min(first + 2, fresh.size()));
    showLists();
    // The front of the recent list becomes the choice. If it is not open, `choosscall` shows its
    // tip instead and leaves `chosen_` as it was.
    if (page == 1 && !loginList_.empty()) choosscall(loginList_.front());
}

void LoginView::showLists() {
    Node& recent = child("List_last");
    recent.removeAllChildren();
    for (const ServerRecord& server : loginList_) showServer(recent.adopt(layout().make("Server")), server);

    // Two cells a row; the second of a row with one server stays empty.
    const auto fill = [this](Node& button, size_t index) {
        // `index` counts cells, not rows: with rows of 2, 2 and 1 there are six cells, cell 4
        // shows the single server of row 2 and cell 5 is hidden.
        const ServerRecords& row = rows_[index / 2];
        button.setVisible(index % 2 < row.size());
        if (button.visible()) showServer(button, row[index % 2]);
        // Filling a cell of the last row is what loads the next page. The request sets the state
        // to `waiting`, so the second cell of that row does not ask again.
        const bool atEnd = index / 2 + 1 == rows_.size();
        if (atEnd && httpConnect_ == HttpState::received && page_ < pageTotal_) xmlHttpRequest(page_ + 1);
    };
    child<TableView>("List_all").show(rows_.size() * 2, {this, fill});
}

void LoginView::showServer(Node& button, const ServerRecord& server) {
    describe(button, server);
    dynamic_cast<Button&>(button).setHighlighted(chosen_ && chosen_->server_id == server.server_id);
    // The record is captured by value, since a new page 1 clears the rows that `server` may refer
    // to.
    button.onTap(bind([this, server] { choosscall(server); }));
}

void LoginView::onTxtChoose() {
    if (httpConnect_ == HttpState::failed || page_ == 0) xmlHttpRequest();
    child("Panel_servers").setVisible(true);
}

void LoginView::choosscall(const ServerRecord& server) {
    if (!server.isOpen()) return tell(server.tip_str);
    chosen_ = server;
    describe(child("Button_server"), server);
    // Drawn again so that the highlight moves to the new choice.
    showLists();
    playMusic();
}

void LoginView::StareGame() {
    if (!chosen_) return;
    if (accountIsTyped() && child<EditBox>("Edit_account").text().empty())
        return G_TipsOfstr(tr("LOGIN_DEC_06"));
    child("Scenery").stopAllActions();
    logIn();
    // Comes after `logIn`, which on the desktop puts the typed account into `g_var()`; the
    // preference keys start with that account.
    applyAccountPreferences();
}

void LoginView::logIn() {
    LoginFields& fields = g_var();
    // A connection that a refused login has left open may be to another server.
    if (fields.debug_ip != chosen_->host || fields.debug_port != chosen_->port) mgr().NetMgr->closeNoView();
    fields.server_id = chosen_->server_id;
    fields.debug_ip = chosen_->host;
    fields.debug_port = chosen_->port;
    fields.debug_name = chosen_->name;
    fields.area_id = chosen_->area_id;
    if (accountIsTyped()) {
        fields.debug_accountId = child<EditBox>("Edit_account").text();
        MyUserDefault::setAcount(user_default_keys::GAME_LOGIN_USER_ACCOUNT_KEY, fields.debug_accountId);
    }
    saveLoginHistory(loginList_, *chosen_);
    // The desktop logs in at once with the typed account. Elsewhere the channel is asked first,
    // and its result leads to `_login`.
    accountIsTyped() ? mgr().sdk->_login() : mgr().sdk->loginGame();
    playMusic();
}

}  // namespace gb

/*
 * Carries an account from the login request to the main scene. An accepted login leads to
 * resLoginRole(), whose answer fills the caches in LoginRoleCallBack(); that then asks for the bag
 * and loads the main scene. Two paths branch off: an account without a role raises roleMissing,
 * and a role without a career may first go into the newcomer battle. Many requests here turn the
 * loading sign on, and their callbacks turn it off before looking at the status, so a failure does
 * not leave it standing.
 */
#include "features/login/login_proxy.h"

#include "cache/copy.h"
#include "cache/equipment.h"
#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/rune.h"
#include "cache/tick.h"
#include "conf/guide/guide.h"
#include "features/common/screen.h"
#include "features/guide/guide_mgr.h"
#include "features/navigation/navigation.h"
#include "frame/loading.h"
#include "frame/scene_mgr.h"
#include "message/draw.h"
#include "message/player.h"
#include "message/protocol.h"

namespace gb {
namespace {

constexpr int32_t atHighestLevel = 21040004;
constexpr int firstStarter = 1;

/// The text for a name that is refused with that status, or null.
const char* nameRefusal(int32_t status) {
    // The result is a text key, not the text. Null means the status has no wording of its own
    // here: resCreateRole() then shows a general failure, while checkNameCallBack() only logs it.
    switch (status) {
        case status::nameTaken: return "LOGIN_ACCCOUNT_EXIT";
        case status::nameNotAllowed: return "LOGIN_ACCCOUNT_EXIT_NO";
        case status::noRole: return "LOGIN_ACCCOUNT_EXIT_ROLE";
        default: return nullptr;
    }
}

void showMarquee(const std::string& text) {
    cache().Player->keepGongGao(text);
}

}  // namespace

LoginProxy::LoginProxy() {
    add(&LoginProxy::resCreateRole);
    add(&LoginProxy::checkNameCallBack);
    add(&LoginProxy::onErrorCallBack);
    add(&LoginProxy::resLogin);
    add(&LoginProxy::bagCallBack);
    add(&LoginProxy::LoginRoleCallBack);
    add(&LoginProxy::GongGaoCallBack);
    add(&LoginProxy::GongGaoUpdate);
}

void LoginProxy::reqLogin(const LoginRequest& request) {
    // The request is not kept while the connection opens, so the caller has to ask again
    // afterwards.
    if (!isConnect()) return mgr().NetMgr->quickConnect();
    sendAndWait(request);
}

void LoginProxy::resLogin(const LoginReply& reply) {
    G_Loading(false);
    // A version of 0 in the reply counts as agreeing; any other must equal g_msg_version.
    const bool versionsAgree = reply.versionId == 0 || reply.versionId == g_msg_version;
    if (!versionsAgree) return mgr().NetMgr->errorMsg(reply.status, true);
    switch (reply.status) {
        case status::ok: break;
        case status::noRole: return roleMissing();
        case status::nameTaken: return G_TipsOfstr(tr("LOGIN_ACCCOUNT_EXIT"));
        case status::loginExpired: return G_TipsError(reply.status);
        default: return mgr().NetMgr->errorMsg(reply.status, true);
    }
    // This leaves before setInfo(), so on this path the login reply is not stored in the player
    // cache.
    if (reply.career == 0 && globals().fight_newer_state) return learnSexBeforeNewcomerBattle();
    cache().Player->setInfo(reply);
    resLoginRole();
}

void LoginProxy::learnSexBeforeNewcomerBattle() {
    // The login reply does not say whether the hero is a boy or a girl, and the battle's plot shows it.
    awaitingNewcomerBattle_ = true;
    G_Loading(true);
    send(RoleInfoRequest{});
}

void LoginProxy::roleInfoArrived() {
    // Reading and clearing the flag in one step means that only the first arrival after the login
    // starts the battle; later role records pass without effect.
    if (!std::exchange(awaitingNewcomerBattle_, false)) return;
    G_Loading(false);
    G_EnterNewerFight();
}

void LoginProxy::resLoginRole() {
    G_Loading(true);
    send(RoleDataRequest{});
}

void LoginProxy::LoginRoleCallBack(const RoleDataReply& reply) {
    G_Loading(false);
    // A failed reply returns before any cache is touched and before the main scene is loaded.
    if (reply.status != status::ok) return mgr().NetMgr->errorMsg(reply.status);
    cache().Player->setRoleInfo(reply.roleInfo);
    cache().Fortune->setFortuneInfo(reply.money);
    cache().Player->openFuncData(conf().guide->getOpenFunc());
    mgr().Guide->initGuideId(reply.guideId);
    cache().Copy->setZjInfo(reply.fbInfos);
    cache().Fortune->setGonggao(reply.notices);
    resLongSucc();
    // The caches are filled before this, so the main scene's load is requested with the role's
    // data already stored.
    mgr().SceneMgr->LoadingScene(_scenename::MAIN);
    firstShow_ = true;
    oneSecondTick().start();
}

void LoginProxy::resLongSucc() {
    G_Loading(true);
    send(BagRequest{});
    send(DrawRequest{});
    // The signal is raised after the bag and draw requests have been sent, so requests made by its
    // listeners come after those two.
    roleLoaded();
}

void LoginProxy::bagCallBack(const BagReply& reply) {
    log::debug("The bag holds {} records", reply.packInfo.size());
    G_Loading(false);
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().Pack->setPackInfo(reply.packInfo);
    cache().Equipment->setEquitpmentInfo(reply.equipInfo);
    cache().Rune->setInfo(reply);
    // Called last, when pack, equipment and runes all hold the new data; its listeners would
    // otherwise see a mix of old and new.
    cache().Player->mainRedPointsChanged();
}

void LoginProxy::reqCreateRole(const CreateRoleRequest& request) {
    G_Loading(true);
    log::debug("{}", trace(request));
    send(request);
}

void LoginProxy::resCreateRole(const CreateRoleReply& reply) {
    G_Loading(false);
    if (reply.status != status::ok) {
        const char* text = nameRefusal(reply.status);
        return G_TipsOfstr(tr(text ? text : "LOGIN_ACCCOUNT_FAIL"));
    }
    cache().Player->setCreateLogin(true);
    cache().Player->setLoginSign(reply.loginSign);
    roleCreated(reply.roleIdStr);
    // Three ways on from here. With g_ios_state 0 the first starter is chosen without asking.
    // Otherwise the newcomer battle starts if it is switched on. If it is off, nothing is done,
    // because CreateRoleView::setNext() has already opened the starter choice.
    if (globals().g_ios_state == 0) return sendChangeCarrer(firstStarter);
    if (globals().fight_newer_state) G_EnterNewerFight();
}

void LoginProxy::sendChangeCarrer(int career) {
    G_Loading(true);
    send(ChooseStarterRequest{career});
}

void LoginProxy::sendcheckName(const std::string& name) {
    G_Loading(true);
    send(CheckNameRequest{name});
}

void LoginProxy::checkNameCallBack(const CheckNameReply& reply) {
    G_Loading(false);
    // Through listenTo() in the login installation, this signal makes an open role creation view
    // go on with setNext().
    if (reply.status == status::ok) return nameAccepted();
    if (const char* text = nameRefusal(reply.status)) return G_TipsOfstr(tr(text));
    log::debug("The name check failed with {}", reply.status);
}

void LoginProxy::onErrorCallBack(const ErrorPush& push) {
    // `status` tells whether the push itself is good, and only then does errorId name the error to
    // show. Two errors get their own wording, the two barred cases go to the network manager, and
    // the rest are shown as a general tip.
    if (push.status != status::ok) return mgr().NetMgr->errorMsg(push.status);
    switch (push.errorId) {
        case atHighestLevel: return G_TipsOfstr(tr("PROMOTE_LAST"));
        case status::bagFull: return G_TipsOfstr(tr("PROMOTE_ENOUGH"));
        case status::accountBarred:
        case status::addressBarred: return mgr().NetMgr->errorMsg(push.errorId);
        default: return G_TipsError(push.errorId);
    }
}

void LoginProxy::send101103() {
    send(MarqueeRequest{});
}

void LoginProxy::GongGaoCallBack(const MarqueeReply& reply) {
    // A failed reply is dropped silently, and the text kept before stays.
    if (reply.status == status::ok) showMarquee(reply.noticeStr);
}

void LoginProxy::GongGaoUpdate(const MarqueePush& push) {
    if (push.status == status::ok) showMarquee(push.noticeStr);
}

}  // namespace gb

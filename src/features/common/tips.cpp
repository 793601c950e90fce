/*
 * Gives the player feedback as a toast, a plain notice or a question whose answer leads on to
 * another screen. G_TipsOfstr is the centre: it recognises special messages by their translated
 * text, and the currency checks send most of their messages through it. G_BuyAnything and
 * G_CheckData report to the player themselves, so a caller only has to stop on false.
 */
#include "features/common/tips.h"

#include "cache/fortune.h"
#include "cache/pack.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/toast.h"
#include "message/login.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

void closeScreen(Screen screen) {
    mgr().ViewMgr->closeView(nameOf(screen));
}

/// Closes it as its own close button does.
void dismiss(Screen screen) {
    // Does nothing when the screen is not open.
    if (BaseView* view = mgr().ViewMgr->get(nameOf(screen).path)) view->onCloseSelfView();
}

/// The dialogs from which a purchase or a claim can meet a full bag.
void closeAcquiringDialogs() {
    closeScreen(Screen::shopPurchase);
    dismiss(Screen::guildDungeonRewards);
}

void goAndCompose() {
    closeAcquiringDialogs();
    G_GoToView({std::string(nameOf(Screen::workshop).key), 0});
}

void goAndRecharge() {
    G_GoReCharge();
    for (const Screen guildScreen : {Screen::guildList, Screen::guildCreation}) closeScreen(guildScreen);
    dismiss(Screen::islandSpeedUp);
    dismiss(Screen::islandChoice);
}

}  // namespace

void G_TipsOfstr(std::string_view text) {
    // The match is on the whole text, so a message with anything added to it falls through to the
    // toast.
    if (text == tr("ACT_HATCH_DESC5")) return ask(std::string(text), {&mgr(), closeAcquiringDialogs});
    if (text == tr("NO_ENOUGH_PACK"))
        return ask(fmt::format("{},{}?", text, tr("NO_ENOUGH_COMPOSE")), {&mgr(), goAndCompose});
    if (text == tr("NO_ENOUGH_ZS")) return ask(std::string(text), {&mgr(), [] { G_GoReCharge(); }});
    // This one message is dropped without any feedback.
    if (text != tr("MAIL_NOMOREMESSAGE")) showToast(text);
}

void G_TipsForNoEnough(int moneyType) {
    switch (moneyType) {
        case money_type::gold: return G_TipsOfstr(tr("NO_ENOUGH_JB"));
        case money_type::badges: return G_TipsOfstr(tr("NO_ENOUGH_HZ"));
        case money_type::dataSource: return G_TipsOfstr(tr("RES_PPP_49"));
        case money_type::worldFragments: return G_TipsOfstr(tr("NO_ENOUGH_SKSP"));
        // Every type not listed above ends here. Unlike the question in G_TipsOfstr, its answer
        // also closes the guild and island dialogs.
        default: return ask(tr("NO_ENOUGH_ZS"), {&mgr(), goAndRecharge});
    }
}

void G_TipsForColorEnough(std::string_view text) {
    tell(text.empty() ? tr("COLORTOOLOWER") : std::string(text));
}

void G_TipsForColorEquipEnough() {
    tell(tr("COLORTOOLOWEREQUIP"));
}

void recommendVip(std::string_view text, bool fresh) {
    const auto recharge = [](bool) {
        // The dialog is closed before the recharge page is opened.
        mgr().ViewMgr->closeView(_viewname::NOENOUGHTVIEW);
        G_GoReCharge();
    };
    ViewMgr& views = *mgr().ViewMgr;
    (fresh ? views.showTipsView(_viewname::NOENOUGHTVIEW) : views.showView(_viewname::NOENOUGHTVIEW))
        .setData({.sure = {&mgr(), recharge},
                  .cancel = Callback<>{},
                  .surestr = tr("RECHARGE"),
                  .vip = std::string(text)});
}

bool G_BuyAnything(int moneyType, int64_t price, int64_t count) {
    const int64_t balance = cache().Fortune->getMoneyByType(moneyType);
    // The product is taken in double, because two large int64_t factors could overflow.
    const double total = double(price) * double(count);
    // A zero count makes the total 0, so the balance is then held against a single price. At price
    // 100 and count 0, a balance of 50 reports the shortage, while 200 reports the count below;
    // both return false.
    if (double(balance) < total || (total == 0 && balance < price)) {
        G_TipsForNoEnough(moneyType);
        return false;
    }
    if (total == 0) G_TipsOfstr(tr("NO_ENOUGH_COUT"));
    return total != 0;
}

bool G_CheckData() {
    // An empty list counts as not arrived. The reply comes later, so this call still returns false
    // after asking.
    if (!cache().Pack->getTypePackInfo(pack_type::SPRITE).empty()) return true;
    mgr().NetMgr->send(BagRequest{});
    mgr().NetMgr->wait(replyTo(BagRequest::msgId));
    return false;
}

}  // namespace gb

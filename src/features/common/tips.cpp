#include "features/common/tips.h"

#include "cache/fortune.h"
#include "cache/pack.h"
#include "features/common/screen.h"
#include "features/guild/guild_reward_view.h"
#include "features/island/dig_progress_view.h"
#include "features/island/dig_set_view.h"
#include "features/shop/shop_buy_view.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/toast.h"
#include "message/login.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

/// The dialogs from which a purchase or a claim can meet a full bag.
void closeAcquiringDialogs() {
    mgr().ViewMgr->closeView(_viewname::SHOP_BUY);
    if (auto* rewards = mgr().ViewMgr->get(_viewname::GUILD_FB_REWARD)) rewards->onCloseSelfView();
}

void goAndCompose() {
    closeAcquiringDialogs();
    G_GoToView({"COMPOSE", 0});
}

void goAndRecharge() {
    G_GoReCharge();
    for (const std::string_view guildScreen : {"GUILD_LIST", "GUILD_CREATE"}) {
        if (const std::string_view path = mgr().ViewMgr->pathOf(guildScreen); !path.empty())
            mgr().ViewMgr->closeView(path);
    }
    if (auto* speedUp = mgr().ViewMgr->get(_viewname::DIG_JIASU_SECOND)) speedUp->onCloseSelfView();
    if (auto* crystals = mgr().ViewMgr->get(_viewname::DIG_CHOOSE)) crystals->onCloseSelfView();
}

}  // namespace

void G_TipsOfstr(std::string_view text) {
    if (text == tr("ACT_HATCH_DESC5")) return ask(std::string(text), {&mgr(), closeAcquiringDialogs});
    if (text == tr("NO_ENOUGH_PACK"))
        return ask(fmt::format("{},{}?", text, tr("NO_ENOUGH_COMPOSE")), {&mgr(), goAndCompose});
    if (text == tr("NO_ENOUGH_ZS")) return ask(std::string(text), {&mgr(), [] { G_GoReCharge(); }});
    if (text != tr("MAIL_NOMOREMESSAGE")) showToast(text);
}

void G_TipsForNoEnough(int moneyType) {
    switch (moneyType) {
        case money_type::gold: return G_TipsOfstr(tr("NO_ENOUGH_JB"));
        case money_type::badges: return G_TipsOfstr(tr("NO_ENOUGH_HZ"));
        case money_type::dataSource: return G_TipsOfstr(tr("RES_PPP_49"));
        case money_type::worldFragments: return G_TipsOfstr(tr("NO_ENOUGH_SKSP"));
        default: return ask(tr("NO_ENOUGH_ZS"), {&mgr(), goAndRecharge});
    }
}

void G_TipsForColorEnough(std::string_view text) {
    tell(text.empty() ? tr("COLORTOOLOWER") : std::string(text));
}

void G_TipsForColorEquipEnough() {
    tell(tr("COLORTOOLOWEREQUIP"));
}

void recommendVip(std::string_view text) {
    const auto recharge = [](bool) {
        mgr().ViewMgr->closeView(_viewname::NOENOUGHTVIEW);
        G_GoReCharge();
    };
    mgr()
        .ViewMgr->showView(_viewname::NOENOUGHTVIEW)
        .setData({.sure = {&mgr(), recharge},
                  .cancel = Callback<>{},
                  .surestr = tr("RECHARGE"),
                  .vip = std::string(text)});
}

bool G_BuyAnything(int moneyType, int64_t price, int64_t count) {
    const int64_t balance = cache().Fortune->getMoneyByType(moneyType);
    const double total = double(price) * double(count);
    if (double(balance) < total || (total == 0 && balance < price)) {
        G_TipsForNoEnough(moneyType);
        return false;
    }
    if (total == 0) G_TipsOfstr(tr("NO_ENOUGH_COUT"));
    return total != 0;
}

bool G_CheckData() {
    if (!cache().Pack->getTypePackInfo(pack_type::SPRITE).empty()) return true;
    mgr().NetMgr->send(BagRequest{});
    mgr().NetMgr->wait(replyTo(BagRequest::msgId));
    return false;
}

}  // namespace gb

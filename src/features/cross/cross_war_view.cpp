#include "features/cross/cross_war_view.h"

#include <algorithm>

#include "cache/cross.h"
#include "cache/player.h"
#include "conf/cross/cross.h"
#include "conf/head_code.h"
#include "conf/sys.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_proxy.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int places = 16;
constexpr int rulesPage = 19;
constexpr int secondsADay = 86400;
constexpr int askAgainAfter = 5;
constexpr int worshipEffect = 404826;
constexpr int worshipMovement = 4;
/// The champion's look: head picture 12 of his sex.
constexpr int championHead = 12;
constexpr int champion = 1;

int slotOf(int index) {
    const auto found = std::ranges::find(bracketOrder, index);
    return found == std::end(bracketOrder) ? 0 : int(found - std::begin(bracketOrder)) + 1;
}

std::string matchName(int stage, int number) {
    return fmt::format("Match{}_{}", stage, number);
}

int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

/// The sex that a head code gives, 1 where it gives none.
int sexOf(int headCode) {
    const int sex = G_Split_Back(headCode).sex;
    return sex == 2 ? 2 : 1;
}

/// Days, hours, minutes and seconds, each only when there are any.
std::string countdownText(int seconds) {
    const int parts[] = {seconds / secondsADay, seconds % secondsADay / 3600, seconds % 3600 / 60,
                         seconds % 60};
    constexpr const char* keys[] = {"DUI_DEC_71", "DUI_DEC_90", "DUI_DEC_91", "DUI_DEC_92"};
    std::string text;
    for (size_t i = 0; i < std::size(parts); ++i) {
        if (parts[i] > 0) text += tr(keys[i], parts[i]);
    }
    return text;
}

std::string championPortrait(int headCode) {
    return fmt::format("res/head/{}{}.png", sexOf(headCode), championHead);
}

}  // namespace

void CrossWinwarView::init() {
    showtype = view_show_type::UI;
    addSelfView();
    onTap("Button_close", [this] { onCloseSelfView(); });
    onTap("Button_rule", [] { showRules(rulesPage); });
    onTap("Button_reward", [] { mgr().ViewMgr->showView(_viewname::CROSS_WIN_REWARD).setData(); });
    onTap("Button_worship", [] { proxy().Cross->send_123007(); });
    for (const auto& [stage, count] : {std::pair{16, 8}, {8, 4}, {4, 2}, {2, 1}}) {
        for (int number = 1; number <= count; ++number) {
            const std::string name = matchName(stage, number);
            matches_[name].stage = stage;
            onTap(name, [this, name] { tapMatch(name); });
        }
    }
    clearPage();
    every(1, [this] { changeTimes(); });
}

void CrossWinwarView::setData(KingsWarReply& record) {
    asked_ = false;
    data_ = &record;
    if (record.nextTime > 0) askedAtZero_ = false;
    pause_ = askedAtZero_ && record.nextTime <= 0 ? askAgainAfter : 0;
    changeTimes();
    std::vector<Finalist> entries = record.rankUkings;
    std::ranges::stable_sort(entries, {}, &Finalist::index);
    clearPage();
    for (const Finalist& entry : entries) place(entry);
    classify(int(entries.size()));
}

void CrossWinwarView::clearPage() {
    label("Text_phase").setText(tr("RES_RES_57"));
    label("Text_time").setText("");
    label("Text_desc").setText(tr("RES_RES_52"));
    for (const char* part : {"Image_frame", "Image_head", "Text_server", "Text_champion"})
        child(part).setVisible(false);
    for (int slot = 1; slot <= places; ++slot) {
        label(fmt::format("Text_pre_{}", slot)).setText("");
        label(fmt::format("Text_name_{}", slot)).setText("");
        sprite(fmt::format("Line1_{}", slot)).setImage("image.CROSS_XIAN_OLD.1");
    }
    for (int pair = 1; pair <= places / 2; ++pair)
        sprite(fmt::format("Line2_{}", pair)).setImage("image.CROSS_XIAN_OLD.2");
    for (int block = 1; block <= places / 4; ++block)
        sprite(fmt::format("Line3_{}", block)).setImage("image.CROSS_XIAN_OLD.3");
    for (auto& [name, match] : matches_) {
        match.entries.clear();
        match.played = false;
        label(name + "/Text_label").setText("?");
        sprite(name + "/Image_kind").setImage("image.LUXIANG");
    }
}

void CrossWinwarView::place(const Finalist& entry) {
    const int slot = slotOf(entry.index);
    if (slot == 0) return;
    label(fmt::format("Text_pre_{}", slot)).setText(G_SplitStr(entry.namePre, "\n"));
    label(fmt::format("Text_name_{}", slot)).setText(G_SplitStr(entry.roleName, "\n"));
    if (entry.win <= 8) sprite(fmt::format("Line1_{}", slot)).setImage("image.CROSS_XIAN.1");
    if (entry.win <= 4) sprite(fmt::format("Line2_{}", ceilDiv(slot, 2))).setImage("image.CROSS_XIAN.2");
    if (entry.win <= 2) sprite(fmt::format("Line3_{}", ceilDiv(slot, 4))).setImage("image.CROSS_XIAN.3");
    matches_[matchName(16, ceilDiv(slot, 2))].entries.push_back(entry);
    if (entry.win <= 8) matches_[matchName(8, ceilDiv(slot, 4))].entries.push_back(entry);
    if (entry.win <= 4) matches_[matchName(4, ceilDiv(slot, 8))].entries.push_back(entry);
    if (entry.win <= 2) matches_[matchName(2, 1)].entries.push_back(entry);
    if (entry.win == champion) showChampion(entry);
}

void CrossWinwarView::showChampion(const Finalist& entry) {
    for (const char* part : {"Image_frame", "Image_head", "Text_server", "Text_champion"})
        child(part).setVisible(true);
    label("Text_champion").setText(entry.namePre + "." + entry.roleName);
    label("Text_server").setText(tr("RES_RES_69"));
    sprite("Image_frame").setImage(G_Split_Back(entry.roleIcon).frame_img);
    sprite("Image_head").setImage(championPortrait(entry.roleIcon));
}

void CrossWinwarView::classify(int total) {
    for (auto& [name, match] : matches_) {
        if (match.stage == 2 && match.entries.size() == 1 && total != 1) match.entries.clear();
        std::string text = "?";
        std::string picture = "image.LUXIANG";
        if (match.entries.size() == 1) text = tr("RES_RES_77");
        if (match.entries.size() >= 2) {
            match.played = match.entries[0].win != match.entries[1].win;
            text = tr(match.played ? "RES_RES_59" : "RES_RES_58");
            if (!match.played) picture = "image.JINGCAI";
        }
        label(name + "/Text_label").setText(text);
        sprite(name + "/Image_kind").setImage(picture);
    }
}

void CrossWinwarView::tapMatch(const std::string& name) {
    const Match& match = matches_[name];
    if (match.played) {
        const std::vector<Finalist> pair(match.entries.begin(), match.entries.begin() + 2);
        cache().Cross->keepInfobefor(pair, match.stage);
        return mgr().ViewMgr->showView(_viewname::CROSS_VIDEO_TRUE).setPlayerData(pair, match.stage);
    }
    if (match.entries.empty()) return G_TipsOfstr(tr("RES_RES_61"));
    if (match.entries.size() == 1) return G_TipsOfstr(tr("RES_RES_62"));
    mgr().ViewMgr->showView(_viewname::CROSS_WIN_COMPARE).setData({match.entries[0], match.entries[1]});
}

void CrossWinwarView::changeTimes() {
    if (!data_) return;
    const int state = data_->state;
    label("Text_phase").setText(tr(state == 3 ? "RES_RES_65" : state == 2 ? "RES_RES_66" : "RES_RES_64"));
    label("Text_time").setText(countdownText(std::max(data_->nextTime, 0)));
    if (data_->nextTime > 0 || asked_) return;
    if (pause_ > 0) {
        --pause_;
        return;
    }
    asked_ = true;
    askedAtZero_ = true;
    proxy().Cross->send_123006();
}

void CrossMoBaiView::init() {
    showtype = view_show_type::UI;
    ShowAll = true;
    addSelfView();
    onTap("Button_close", [this] { onCloseSelfView(); });
    onTap("Button_worship", [] { proxy().Cross->send_123008(); });
    child("Image_boy").setVisible(true);
    child("Image_girl").setVisible(false);
    label("Text_name").setText("");
    label("Text_count").setText("0");
    label("Text_award").setNumber(conf().Sys->getValue("cross_today_mb_sh").whole());
    after(0.1, [this] { mgr().effect->playOn(child("Effect"), worshipEffect, worshipMovement); });
}

void CrossMoBaiView::setData(const KingsWorshipInfoReply& reply) {
    data_ = reply;
    if (reply.zqwzName.empty()) G_TipsOfstr(tr("RES_RES_53"));
    label("Text_name").setText(reply.zqwzName);
    label("Text_count").setNumber(reply.mbrs);
    child("Image_girl").setVisible(reply.sex == 2);
    child("Image_boy").setVisible(reply.sex != 2);
    showButton(reply.todayMb);
}

void CrossMoBaiView::setserverData(const KingsWorshipReply& reply) {
    G_TipsOfstr(tr("RES_RES_63", reply.mbzs));
    data_.mbrs = reply.mbrs;
    data_.todayMb = reply.todayMb;
    showButton(reply.todayMb);
    label("Text_count").setNumber(reply.mbrs);
}

void CrossMoBaiView::showButton(int todayMb) {
    Button& button = this->button("Button_worship");
    button.setEnabled(todayMb == 0);
    button.setBright(todayMb == 0);
}

void CrossRewardView::init() {
    showtype = view_show_type::UI;
    ShowAll = true;
    addSelfView();
    onTap("Button_close", [this] { onCloseSelfView(); });
}

void CrossRewardView::setData() {
    std::vector<const CrossRewardRow*> rows = conf().Cross->getAllItemaward();
    std::ranges::stable_sort(rows, {}, &CrossRewardRow::id);
    ListView& list = child<ListView>("List");
    list.clear();
    Node& preview = list.content().adopt(layout().make("Champion"));
    const int sex = cache().Player->getRoleSex() == 2 ? 2 : 1;
    preview.child<Sprite>("Image_head").setImage(fmt::format("res/head/{}{}.png", sex, championHead));
    for (const CrossRewardRow* row : rows) {
        Node& line = list.appendRow();
        const bool medal = row->id == 1 || row->id == 2;
        line.child<Sprite>("Image_rank").setVisible(medal);
        if (medal) line.child<Sprite>("Image_rank").setImage(assetAt("icon.RANK", row->id));
        line.child<Label>("Text_place").setVisible(!medal);
        line.child<Label>("Text_place").setText(row->name);
        std::vector<Reward> items(row->items.rbegin(), row->items.rend());
        items.resize(std::min<size_t>(items.size(), 3));
        line.child<RewardRow>("Rewards").setRewards(items);
    }
}

}  // namespace gb

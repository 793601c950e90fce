/*
 * Shows the attribute lines of one device with their levels, gains and prices, and asks the server
 * to raise them. `init` requests the first device, and the reply comes back through
 * `XqjProxy::onLines` to `setData`, which rebuilds the rows. A row's button sends a step, whose
 * reply reaches `updateMsg` and only refills the rows that stand. `levels_` ties these together:
 * it holds the attributes that have a row.
 */
#include "features/leader/inheriting_view.h"

#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/formation/xqj.h"
#include "engine/base/log.h"
#include "features/common/card_display.h"
#include "features/common/screen.h"
#include "features/leader/leader_proxies.h"

namespace gb {
namespace {

constexpr int usualCap = 200;
constexpr Color enough = COLOR[2];
constexpr Color lacking = COLOR[6];

// `addRow` names the row by this and `fillRows` finds it again by the same name, so attribute 3 is
// `Line_3` in both.
std::string rowName(int attribute) {
    return fmt::format("Line_{}", attribute);
}

// Exactly 10000 is still written out, while 12345 becomes 1.2 and the unit. Callers compare the
// exact balance, not this rounded text.
std::string balanceText(int64_t balance) {
    constexpr int64_t wan = 10'000;
    return balance > wan ? fmt::format("{:.1f}{}", double(balance) / wan, tr("SYS_DEC7"))
                         : std::to_string(balance);
}

void showGain(Node& row, std::string_view name, int gain, bool shown) {
    Label& label = row.child<Label>(name);
    label.setText(fmt::format("+{}", gain));
    setBlinking(label, shown, 0.5);
}

}  // namespace

void InheritingView::init() {
    const Table<XqjTitleRow>& devices = conf().Xqj->getAllItem();
    for (const XqjTitleRow& device : devices)
        child("Heads").add<Sprite>(fmt::format("res/views/ui_res/icon/{}.png", device.src));
    for (const char* arrow : {"Arrow_left", "Arrow_right"}) child(arrow).setVisible(devices.size() > 1);
    if (!devices.empty()) proxy().Xqj->send_129001(devices.begin()->id);
}

void InheritingView::setData(const InheritingReply& reply) {
    const XqjTitleRow* device = conf().Xqj->getItemListbyId(reply.xqjType);
    if (!device) return log::debug("There is no inheriting device {}", reply.xqjType);
    type_ = reply.xqjType;
    levels_ = reply.signMap;
    // An attribute without a line on this device gets no row, so it must leave `levels_` before
    // the rows are added and filled.
    erase_if(levels_, [device](const auto& entry) { return !device->lineOf(entry.first); });
    sprite("Image_title").setImage(fmt::format("res/views/ui_res/imagefont/{}.png", device->name));
    child<ListView>("List").clear();
    for (const auto& [attribute, level] : levels_) addRow(attribute);
    fillRows();
}

void InheritingView::addRow(int attribute) {
    Node& row = child<ListView>("List").appendRow();
    row.setName(rowName(attribute));
    row.child<Sprite>("Image_line").setImage(assetAt("font.IN_PRO", attribute));
    row.child<Label>("Text_attribute").setText(trAt("DEC_NEW_03", attribute));
    // The key is worked out while `type_` is this row's device and is held by value in the
    // handler.
    row.child("Button_up").onTap(bind([line = xqjLineKey(type_, attribute)] {
        proxy().Xqj->send_129002(line);
    }));
}

void InheritingView::updateMsg(const InheritingStepReply& reply) {
    G_TipsOfstr(tr("RES_BIG_17"));
    for (const auto& [attribute, level] : reply.signMap) {
        // An attribute without a row is passed over, because `fillRows` would look for a row that
        // was never added.
        if (levels_.contains(attribute)) levels_[attribute] = level;
    }
    // Rows that did not rise are filled too, since their price colour depends on the balance at
    // this moment.
    fillRows();
}

void InheritingView::fillRows() {
    for (const auto& [attribute, level] : levels_) fillRow(child(rowName(attribute)), attribute, level);
}

void InheritingView::fillRow(Node& row, int attribute, int level) const {
    const XqjConf& tables = *conf().Xqj;
    const XqjTitleRow* device = tables.getItemListbyId(type_);
    const InheritingLine* line = device ? device->lineOf(attribute) : nullptr;
    // Each lookup hangs on the one before it, so a missing device, line or level row leaves all
    // later pointers null. `level + 1LL` widens the sum before it can overflow an int.
    const XqjUpRow* current = line ? tables.getItembyID(xqjLevelKey(type_, attribute, level)) : nullptr;
    const XqjUpRow* next = current ? tables.getItembyID(xqjLevelKey(type_, attribute, level + 1LL)) : nullptr;
    // The lower limit counts: a player of level 35 on a line capped at 60 sees 35, and a player of
    // level 80 sees 60. `line` is set whenever `current` is.
    const int cap = current ? std::min(cache().Player->getLevel(), line->cap) : usualCap;
    const int bonus = current ? current->bonus(attribute) : 0;
    const int power = current ? current->power : 0;

    row.child<Label>("Text_level")
        .setRuns({{std::to_string(level), level == cap ? lacking : enough}, {fmt::format("/{}", cap)}});
    row.child<Label>("Text_bonus").setText(fmt::format("+{}", bonus));
    row.child<Label>("Text_power").setText(fmt::format("+{}", power));
    // Without a next row the gains are +0 and are passed as not shown. With power 120 now and 150
    // next, the gain reads +30.
    showGain(row, "Text_level_gain", 1, next);
    showGain(row, "Text_bonus_gain", next ? next->bonus(attribute) - bonus : 0, next);
    showGain(row, "Text_power_gain", next ? next->power - power : 0, next);
    showPrice(row, current);
}

void InheritingView::showPrice(Node& row, const XqjUpRow* current) {
    const InheritingPrice* price = entryAt(columnOrEmpty(current, &XqjUpRow::cost_type), 1);
    row.child("Step").setVisible(price != nullptr);
    if (!price) return;
    const bool isCoin = price->moneyType == money_type::gold || price->moneyType == money_type::diamonds;
    // A price in anything but gold or diamonds is measured against the badges, and shows their
    // icon.
    const int type = isCoin ? price->moneyType : money_type::badges;
    const int64_t balance = cache().Fortune->getMoneyByType(type);
    row.child<Sprite>("Image_currency").setImage(assetAt("icon.MONEY_ICON", type));
    row.child<Label>("Text_price")
        .setRuns({{balanceText(balance), balance < price->amount ? lacking : enough},
                  {fmt::format("/{}", price->amount)}});
}

}  // namespace gb

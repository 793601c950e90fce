/*
 * Shows a record as one of several bodies and passes the user's choice to its callbacks. `setData`
 * must come before a tap, since the buttons read `record_`; `send101006Callback` later changes the
 * price and rebuilds the body alone.
 */
#include "frame/dialogs/noenought_view.h"

#include "cache/globals.h"
#include "conf/colors.h"
#include "conf/text.h"

namespace gb {
namespace {

constexpr Color emphasis = COLOR_TEXT[6];

std::vector<TextRun> priced(std::string before, int64_t diamonds, std::string after) {
    return {
        {std::move(before)}, {.image = "image.ZS"}, {std::to_string(diamonds), emphasis}, {std::move(after)}};
}

}  // namespace

void Noenoughtview::init() {
    onTap("Button_sure", [this] { record_.sure(child<CheckBox>("CheckBox").selected()); });
}

void Noenoughtview::setData(Record record) {
    record_ = std::move(record);
    button("Button_sure").setTitle(record_.surestr.empty() ? tr("SURE") : record_.surestr);
    button("Button_close").setTitle(record_.cancelstr.empty() ? tr("CANCEL") : record_.cancelstr);
    button("Button_close").setVisible(record_.cancel.has_value());
    // A VIP text hides the check box even when `adv` or `cross` is given too.
    child("Row_check").setVisible(!record_.vip && (record_.adv || record_.cross));
    // A tick made for an earlier record must not reach the new `sure`.
    child<CheckBox>("CheckBox").setSelected(false);
    label("Text_body").setRuns(body());
}

std::vector<TextRun> Noenoughtview::body() const {
    if (record_.vip) return {{*record_.vip}, {tr("RES_VIP_VIP"), emphasis}, {'\n' + tr("ACTIVE_TEXT42")}};
    if (record_.adv) return {{*record_.adv}};
    if (record_.cross) return priced(tr("DEC_NEW_55"), *record_.cross, ',' + tr("DEC_NEW_56"));
    if (globals().g_ios_state == 0) return {};
    return priced(tr("ACTIVE_TEXT39"), record_.amount, tr("ACTIVE_TEXT40"));
}

void Noenoughtview::send101006Callback(int64_t amount) {
    // Shows only when `body` gets as far as the plain price; `vip`, `adv` and `cross` come first.
    record_.amount = amount;
    label("Text_body").setRuns(body());
}

void Noenoughtview::onCloseSelfView() {
    if (record_.cancel) (*record_.cancel)();
    closeSelfView();
}

}  // namespace gb

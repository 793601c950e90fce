/*
 * Fills the shared confirm layout from a record and runs the callback of the button tapped.
 * `ConfirmBase` sets captions, text and heading, its subclasses decide what confirming does, and
 * the free functions open the general dialog with a ready record.
 */
#include "frame/dialogs/tips_view.h"

#include "conf/text.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"

namespace gb {

void ConfirmBase::init() {
    layout().setOpacity(0);
    layout().run(act::fadeIn(0.5));
    onTap("Button_sure", [this] { onSure(); });
    onTap("Button_cancel", [this] { onCancel(); });
}

void ConfirmBase::setData(DialogRecord record) {
    record_ = std::move(record);
    // `TestTipsView::onSure` hides the view, so a new record has to show it again.
    setVisible(true);
    button("Button_sure").setTitle(record_.surestr.empty() ? tr("SURE") : record_.surestr);
    button("Button_cancel").setTitle(record_.cancelstr.empty() ? tr("CANCEL") : record_.cancelstr);
    button("Button_cancel").setVisible(record_.cancel.has_value());
    label("Text_body").setRuns(record_.richtext.runs);
    // Hidden only for a rich text whose record does not set `title`.
    child("Heading").setVisible(!record_.richtext.rich || record_.title);
}

void ConfirmBase::onCancel() {
    if (record_.cancel) (*record_.cancel)();
    closeSelfView();
}

void TestTipsView::setData(DialogRecord record) {
    ConfirmBase::setData(std::move(record));
    child("Row_check").setVisible(!record_.checktext.empty());
    label("Text_1_1").setText(record_.checktext);
}

void TestTipsView::onSure() {
    setVisible(false);
    // Without a check text the answer is false, whatever state the box was left in.
    record_.checked(!record_.checktext.empty() && child<CheckBox>("CheckBox_1").selected());
    record_.sure();
    closeSelfView();
}

void ConfirmView::onSure() {
    record_.sure();
    closeSelfView();
}

void showTips(DialogRecord record, std::optional<Band> band) {
    mgr().ViewMgr->showTipsView(_viewname::TIPS, band).setData(std::move(record));
}

void ask(DialogRecord::Text question, Callback<> sure) {
    // The empty callback still counts as present, which is what shows the cancel button.
    showTips({.richtext = std::move(question), .sure = std::move(sure), .cancel = Callback<>{}});
}

void tell(DialogRecord::Text text, Callback<> sure) {
    showTips({.richtext = std::move(text), .sure = std::move(sure)});
}

}  // namespace gb

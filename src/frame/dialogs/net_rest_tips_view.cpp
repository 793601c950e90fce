/*
 * Switches the dialog between its panel and a spinner, and leaves it open after either button.
 */
#include "frame/dialogs/net_rest_tips_view.h"

namespace gb {

void NetRestTipsView::setData(DialogRecord record) {
    ConfirmBase::setData(std::move(record));
    showHidePanel(true);
}

void NetRestTipsView::showHidePanel(bool show) {
    child("Panel").setVisible(show);
    child("Spinner").setVisible(!show);
}

void NetRestTipsView::onSure() {
    if (!record_.sure) return;
    // Comes before `sure`, so that a record set from within it shows its panel.
    showHidePanel(false);
    record_.sure();
}

void NetRestTipsView::onCancel() {
    if (record_.cancel) (*record_.cancel)();
}

}  // namespace gb

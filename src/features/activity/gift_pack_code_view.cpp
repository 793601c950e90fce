#include "features/activity/gift_pack_code_view.h"

#include "features/common/gift_code_proxy.h"
#include "features/common/screen.h"

namespace gb {

void GiftPackCodeView::init() {
    child<EditBox>("Edit_code").setPlaceholder(tr("ACTIVE_TEXT19"));
    label("Text_17").setText(tr("ACTIVE_TEXT17"));
    label("Text_18").setText(tr("ACTIVE_TEXT18"));
    child<Button>("Button_sure").setTitle(tr("HSUI_DESC12"));
    // Only the ends are trimmed; the server judges the rest, an empty code too.
    onTap("Button_sure",
          [this] { proxy().GiftPackCode->reqGetGift(trimmed(child<EditBox>("Edit_code").text())); });
}

}  // namespace gb

/*
 * Lets the player write one broadcast line and send it. The face grid appends to the same edit box
 * that the player types in, and send() runs its checks on that text before the Horn proxy gets it.
 * Sending does not close the view; sendMsgSucc() does.
 */
#include "features/chat/horn_view.h"

#include "cache/fortune.h"
#include "cache/pack.h"
#include "conf/props.h"
#include "conf/sensitive_words.h"
#include "features/chat/chatting_view.h"
#include "features/chat/horn_proxy.h"
#include "features/common/message_item.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr Color shortfall{255, 0, 0};

}  // namespace

void HornView::init() {
    totalHornNum_ = cache().Pack->getItemAmountByMid(pack_type::PRO, props::loudspeaker);
    // The cost of one against the stock: with none left it reads "1/0", the 0 in red.
    label("Text_owned")
        .setRuns({{"1/"}, {std::to_string(totalHornNum_), totalHornNum_ > 0 ? colors::white : shortfall}});
    label("Text_price").setNumber(diamondPrice);
    child("Panel_faces").setVisible(false);
    fillFaceGrid(child("Grid_faces"), *this, [this](int face) { addFace(face); });
    onTap("Button_face", [this] { child("Panel_faces").setVisible(isFacialPaneShow_ = !isFacialPaneShow_); });
    onTap("Button_send", [this] { send(); });
}

void HornView::addFace(int face) {
    child("Panel_faces").setVisible(isFacialPaneShow_ = false);
    appendFace(child<EditBox>("Edit_message"), face, facialCountMax);
}

void HornView::send() {
    const std::string text = child<EditBox>("Edit_message").text();
    const int faces = countFaces(text);
    if (text.empty()) return G_TipsOfstr(tr("CHAT_TIPS10"));
    if (faces > facialCountMax) return G_TipsOfstr(tr("CHAT_TIPS14", facialCountMax));
    // Faces do not count here.
    if (countCharacters(text) - faceCodeLength * faces > textCountMax)
        return G_TipsOfstr(tr("CHAT_TIPS11", textCountMax));
    if (conf().SensitiveWords->isContentSpecialChar(text)) return G_TipsOfstr(tr("CHAT_TIPS13"));
    // Diamonds matter only when no loudspeaker was held at opening: then 10 are enough, and 9
    // bring up the recharge offer.
    if (totalHornNum_ <= 0 && cache().Fortune->getZs() < diamondPrice) {
        return showTips({.richtext = tr("NO_ENOUGH_ZS"),
                         .sure = bind([this] {
                             G_GoReCharge(diamondPrice);
                             onCloseSelfView();
                         }),
                         .cancel = Callback<>{}});
    }
    proxy().Horn->sendMsg(text);
}

}  // namespace gb

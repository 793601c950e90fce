/*
 * Writes a letter to another player, or an answer to one of their letters. An answer has a mail
 * id, and that mail is booked as accepted on sending or refused on closing; a new letter has none
 * and touches no mail.
 */
#include "features/mail/private_email_view.h"

#include "cache/mail.h"
#include "conf/sensitive_words.h"
#include "features/chat/chatting_view.h"
#include "features/common/message_item.h"
#include "features/common/screen.h"
#include "features/mail/mail_proxy.h"

namespace gb {

void PrivateEmailView::init() {
    child("Panel_faces").setVisible(false);
    fillFaceGrid(child("Grid_faces"), *this, [this](int face) { addFace(face); });
    onTap("Button_face", [this] { child("Panel_faces").setVisible(isFacialPaneShow_ = !isFacialPaneShow_); });
    onTap("Button_send", [this] { send(); });
}

void PrivateEmailView::setTargetRid(Id64 roleId, std::string_view name) {
    dxRid_ = roleId;
    if (!name.empty()) label("Text_to").setText(name);
}

void PrivateEmailView::setMailid(Id64 mailId) {
    mailId_ = mailId;
    // A mail no longer in the cache counts as not answered before.
    const MailRecord* mail = cache().Mail->find(mailId);
    answeredBefore_ = mail && mail->mState == mail_state::accepted;
}

void PrivateEmailView::addFace(int face) {
    child("Panel_faces").setVisible(isFacialPaneShow_ = false);
    appendFace(child<EditBox>("Edit_letter"), face, facialCountMax);
}

void PrivateEmailView::send() {
    // The first check that fails shows its toast and sends nothing, so the text stays in the box
    // to be corrected.
    const std::string text = child<EditBox>("Edit_letter").text();
    const int length = countCharacters(text);
    if (length == 0) return G_TipsOfstr(tr("CHAT_TIPS10"));
    if (length > textCountMax) return G_TipsOfstr(tr("CHAT_TIPS18", textCountMax));
    if (countFaces(text) > facialCountMax) return G_TipsOfstr(tr("CHAT_TIPS14", facialCountMax));
    if (conf().SensitiveWords->isContentSpecialChar(text)) return G_TipsOfstr(tr("CHAT_TIPS13"));
    if (mailId_) proxy().Mail->sendGet(*mailId_, mail_state::accepted);
    proxy().PrivateEmail->sendMsg(dxRid_, text);
}

void PrivateEmailView::onCloseSelfView() {
    // Leaving an answer unsent refuses the letter, unless it was already accepted when this view
    // opened.
    if (mailId_ && !answeredBefore_) proxy().Mail->sendGet(*mailId_, mail_state::refused);
    closeSelfView();
}

}  // namespace gb

/*
 * Draws the mailbox list and the reader that shows one notice in full. Neither the list nor its
 * rows keep mails: they are read from the mail cache by tab and index each time a row is filled.
 * Choosing a tab asks the proxy for its first page and draws at once what the cache already holds,
 * and filling the last row asks for the next page. Taps send the mail's id and its new state
 * through the proxy, and updateData or updateinfo then bring the list in line with the cache.
 */
#include "features/mail/mail_view.h"

#include <ranges>

#include "cache/mail.h"
#include "conf/activity/active.h"
#include "conf/constants.h"
#include "conf/table.h"
#include "engine/base/clock.h"
#include "engine/base/utf8.h"
#include "features/common/hub.h"
#include "features/common/item_cell.h"
#include "features/common/message_item.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/contest/contest_proxy.h"
#include "features/island/dig_proxy.h"
#include "features/mail/mail_proxy.h"
#include "features/mail/private_email_view.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"

namespace gb {
namespace {

constexpr int hour = 3600;
// Rewards that a row or the reader has room for; further ones are not drawn.
constexpr int slots = 3;
constexpr float letterWidth = 320;

/// Keeps whole characters only.
std::string cutBytes(std::string_view text, size_t bytes) {
    // The limit counts bytes, not characters. At 60 bytes, twenty Chinese characters of three
    // bytes each fit, and a character that would cross the limit is left out whole.
    std::string cut;
    for (const char32_t c : utf8::decode(text)) {
        std::string next = cut;
        utf8::append(next, c);
        if (next.size() > bytes) break;
        cut = std::move(next);
    }
    return cut;
}

// Drops control characters, line breaks, plain spaces and the wide space U+3000 wherever they
// stand, so "a b" becomes "ab".
std::string cleaned(std::string_view text) {
    std::string result;
    for (const char32_t c : utf8::decode(text)) {
        if (c <= ' ' || c == 0x7f || c == 0x3000) continue;
        utf8::append(result, c);
    }
    return result;
}

// Relies on the states for whole tabs being consecutive and in tab order: from 997 for tab 1, tab
// 3 gives 999.
int bulkState(int tab) {
    return mail_state::allOfTab1 + tab - 1;
}

/// Grey is for a button that takes no tap; one that still opens the mail again stays bright.
void setButton(Button& button, std::string_view title, bool enabled) {
    button.setVisible(true);
    button.setTitle(tr(title));
    button.setEnabled(enabled);
    button.setBright(enabled);
}

/// The button of a mail dealt with that still opens it: blue, beside the gold of what a mail still asks.
void setReopening(Button& button, std::string_view title) {
    setButton(button, title, true);
    layouts().restyle(button, "secondary compact");
}

}  // namespace

// Units are rounded down and the comparisons are strict: exactly one day still reads as 24 hours,
// 7199 seconds as 1 hour, and exactly one hour gets the text without a number.
std::string mailAgeText(int seconds) {
    if (seconds > secondsADay) return tr("MAILVIEW_MSG_Day", seconds / secondsADay);
    if (seconds > hour) return tr("MAILVIEW_MSG", seconds / hour);
    return tr("MAILVIEW_MSG_NOLONG");
}

// Length is measured in characters after cleaning, but the cut is in bytes. With attachments, 21
// Chinese characters become the first 20 and dots, while 20 or fewer return the body as it came,
// spaces included. Without attachments even a short body is returned cleaned.
std::string shortNotice(std::string_view body, bool withAttachments) {
    const std::string clean = cleaned(body);
    const size_t length = utf8::decode(clean).size();
    if (withAttachments) return length > 20 ? cutBytes(clean, 60) + "..." : std::string(body);
    return length > 50 ? cutBytes(clean, 150) + "..." : clean;
}

// The words to remove come from the text table, so a title that does not end with exactly those
// words is returned whole.
std::string letterSender(std::string_view title) {
    const std::string tail = tr("RES_GG_91");
    if (title.size() >= tail.size() && title.ends_with(tail)) title.remove_suffix(tail.size());
    return std::string(title);
}

void MailView::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        // The list does not wait for this request: it is drawn from the cached mails straight
        // away, and the reply brings the rest.
        proxy().Mail->sendMessage(tab, true);
        initAllPanle(tab);
        return true;
    });
    if (globals().banshu) {
        tabs_.getButton(2)->setVisible(false);
        tabs_.getButton(3)->setVisible(false);
    }
    child("Button_all").setVisible(false);
    onTap("Button_all", [this] {
        // Without a selected tab, bulkState would give a number below the first of the bulk
        // states.
        if (selectedTab() >= 1) proxy().Mail->sendGet(allMails, bulkState(selectedTab()));
    });
    // Comes last, because the first selection needs the callback in place, and initAllPanle shows
    // Button_all again after it was hidden above.
    tabs_.initClick(1);
}

// Needs a tab from 1 to 3, as it picks one of three titles by tab - 1.
void MailView::initAllPanle(int tab) {
    static constexpr const char* bulkTitles[] = {"DEC_NEW_15", "DEC_NEW_17", "DEC_NEW_16"};
    setRedPoint();
    Button& bulk = button("Button_all");
    bulk.setVisible(true);
    bulk.setTitle(tr(bulkTitles[tab - 1]));
    auto& list = child<TableView>("List");
    list.setOffset(0);
    updateData();
}

// Hands the table a fresh row count, which is needed whenever mails were added to or removed from
// the tab. The rows themselves look up the cache when they are filled.
void MailView::updateData() {
    const size_t count = cache().Mail->getDataByType(selectedTab()).size();
    child<TableView>("List").show(count, {this, [this](Node& row, size_t i) { fillRow(row, i); }});
}

// The id is not used: the list is reloaded as a whole, not just the row of that mail.
void MailView::updateinfo(Id64) {
    setRedPoint();
    child<TableView>("List").reload();
}

void MailView::setRedPoint() {
    for (int tab = 1; tab <= mailTabs; ++tab)
        GUIButton(*tabs_.getButton(tab)).setNumber(cache().Mail->getCoutbytype(tab));
}

void MailView::fillRow(Node& row, size_t index) {
    const auto& mails = cache().Mail->getDataByType(selectedTab());
    // The cache may have shrunk since the table was given its count.
    if (index >= mails.size()) return;
    // A copy, because the tap handlers below outlive this call and the cached list can change in
    // the meantime.
    const MailRecord mail = mails[index];
    // The last row asks for the next page, which comes only if there is one and it is not on its way.
    if (index + 1 == mails.size()) proxy().Mail->sendMessage(selectedTab());

    row.child<Label>("Text_title").setText(mail.titleStr + "：");
    row.child<Label>("Text_time").setText(mailAgeText(mail.lastTime));
    row.child("Image_new").setVisible(mail.mState == mail_state::fresh);

    // One of the three panels is shown. Items take precedence, so a letter with items is drawn as
    // a reward row.
    const bool withItems = !mail.items.empty();
    const bool isLetter = mail.mtype == mail_kind::letter;
    row.child("Panel_reward").setVisible(withItems);
    row.child("Panel_text").setVisible(!withItems && !isLetter);
    row.child("Panel_letter").setVisible(!withItems && isLetter);
    const std::string body =
        mail.mtype == mail_kind::notice ? shortNotice(mail.contentStr, withItems) : mail.contentStr;
    if (withItems) {
        row.child<Label>("Text_reward_body").setText(body);
        std::vector<RewardInfo> shown(mail.items.begin(),
                                      mail.items.begin() + std::min<size_t>(slots, mail.items.size()));
        row.child<RewardRow>("Rewards").setRewards(shown);
    } else if (isLetter) {
        Node& letter = row.child("Panel_letter");
        // A row filled before may still hold an earlier letter, which the new one would be drawn
        // over.
        letter.removeAllChildren();
        // The row centres it.
        letter.add<MessageItem>().initWithStr(mail.contentStr, letterWidth, 10, 40);
    } else {
        auto& label = row.child<Label>("Text_body");
        TextStyle style = label.style();
        // Both sizes are set explicitly, since the row may last have shown a mail of another kind.
        style.size = mail.mtype == mail_kind::acknowledge ? 20 : 22;
        label.setStyle(style);
        label.setText(body);
    }

    Button& left = row.child<Button>("Button_left");
    Button& right = row.child<Button>("Button_right");
    // Both buttons start hidden and usable, so a kind that sets none, or leaves its case early,
    // shows none from an earlier mail.
    for (Button* button : {&left, &right}) {
        button->setVisible(false);
        button->setBright(true);
        button->setEnabled(true);
    }
    // Takes back the blue that setReopening may have given this button for another mail.
    layouts().restyle(right, "primary compact");
    const Id64 id = mail.mailId;
    const bool read = mail.mState == mail_state::read;
    switch (mail.mtype) {
        case mail_kind::reward:
            // Once read, the button turns grey and takes no further tap, so the same mail is not
            // claimed twice from here.
            if (withItems)
                setButton(right, read ? "MAILVIEW_GET_OVER" : "MAILVIEW_GET", !read);
            else
                setButton(right, read ? "MAILVIEW_DEC3" : "MAILVIEW_DEC2", !read);
            right.onTap({this, [id] { proxy().Mail->sendGet(id, mail_state::read); }});
            break;
        case mail_kind::notice:
            if (read)
                setReopening(right, withItems ? "MAILVIEW_GET_OVER" : "MAILVIEW_DEC3");
            else
                setButton(right, "MAILVIEW_DEC2", true);
            // The reader opens on each tap, but the state is sent just for an unread mail. With
            // items the claim shows a toast in place of the pop-up; without items it shows
            // nothing.
            right.onTap({this, [mail, read, withItems] {
                             if (!read)
                                 proxy().Mail->sendGet(mail.mailId, mail_state::read, true, !withItems);
                             mgr().ViewMgr->showView(_viewname::MAILVIEWBACK).setData(mail);
                         }});
            break;
        case mail_kind::contestResult:
            setButton(right, "MAILVIEW_DEC5", true);
            // Each tap asks for the contest's winners; marking the mail as read goes along with it
            // while the mail is fresh.
            right.onTap({this, [id, withItems, fresh = mail.mState == mail_state::fresh] {
                             // As for a notice, the toast about the claim is for a mail that brought
                             // something.
                             if (fresh) proxy().Mail->sendGet(id, mail_state::read, true, !withItems);
                             proxy().Contest->sendWinnerMsg();
                         }});
            break;
        case mail_kind::acknowledge:
            setButton(right, read ? "MAILVIEW_DEC3" : "MAILVIEW_DEC2", !read);
            right.onTap({this, [id] { proxy().Mail->sendGet(id, mail_state::read); }});
            break;
        case mail_kind::arenaNotice:
            if (withItems) break;
            setButton(right, "MAILVIEW_QJJ", true);
            right.onTap({this, [] { openHubMode(hub_mode::arena); }});
            break;
        case mail_kind::islandReport:
            setButton(right, "DEC_ERR_06", true);
            // The mail's id travels in the roleId field, and the type byMail tells the request
            // apart from one for a player.
            right.onTap({this, [id, fresh = mail.mState == mail_state::fresh] {
                             if (fresh) proxy().Mail->sendGet(id, mail_state::read);
                             G_GoToView({.view = std::string(_viewname::FUNBENVIEW.key), .page = 0});
                             proxy().Dig->sendDigMainMsg({.roleId = id, .type = IslandsAsk::byMail});
                         }});
            break;
        case mail_kind::friendRequest:
        case mail_kind::guildRequest:
            if (withItems) break;
            // Relies on the answered states being greater than fresh. An answered request keeps
            // one grey button, which says accepted for that state and refused for any other.
            if (mail.mState > mail_state::fresh) {
                setButton(right,
                          mail.mState == mail_state::accepted ? "MAILVIEW_ARGEE_OVER" : "MAILVIEW_REF_OVER",
                          false);
                break;
            }
            setButton(left, "MAILVIEW_REF", true);
            setButton(right, "MAILVIEW_ARGEE", true);
            left.onTap({this, [id] { proxy().Mail->sendGet(id, mail_state::refused); }});
            right.onTap({this, [id] { proxy().Mail->sendGet(id, mail_state::accepted); }});
            break;
        case mail_kind::letter: {
            if (withItems) break;
            static constexpr const char* titles[] = {"MAILVIEW_DEC6", "MAILVIEW_DEC7", "MAILVIEW_DEC8"};
            // An accepted letter gives 1, a refused one 2 and any other state 0. Only 0 keeps the
            // gold button; the other two turn blue but still open the letter.
            const int which = mail.mState == mail_state::accepted  ? 1
                              : mail.mState == mail_state::refused ? 2
                                                                   : 0;
            which == 0 ? setButton(right, titles[which], true) : setReopening(right, titles[which]);
            // Opening a letter sends no state. The letter view books it as accepted or refused
            // when it is sent or closed.
            right.onTap({this, [mail] {
                             auto& letter = mgr().ViewMgr->showView(_viewname::PRIVATEEMAIL);
                             letter.setMailid(mail.mailId);
                             letter.setTargetRid(mail.sendRoleId, letterSender(mail.titleStr));
                         }});
            break;
        }
        default: break;
    }
}

void MailView::onCloseSelfView() {
    closeSelfView();
    G_mainView();
}

void MainBackView::init() {
    onTap("Button_close_reader", [this] { closeSelfView(); });
}

void MainBackView::setData(const MailRecord& mail) {
    label("Text_title").setText(mail.titleStr);
    label("Text_body").setText(mail.contentStr);
    // The reader may have been left scrolled by an earlier notice.
    child<ScrollView>("Scroll_body").setOffset(0);
    child("Text_caption").setVisible(!mail.items.empty());
    // Unlike the row, the reader names and draws its items by their ids alone.
    std::vector<Reward> shown;
    for (const RewardInfo& item : mail.items | std::views::take(slots))
        shown.push_back({item.mId, item.amount});
    child<RewardRow>("Rewards").setRewards(shown);
}

}  // namespace gb

/*
 * Follows messages between the player and others: mail and letters, chat, the loudspeaker with its
 * ticker, and red packets. The tests act by taps and typed text, bring in what others do through
 * commands, and then check the screen together with the caches and balances behind it. Mail is
 * found by title, in the cache through mailTitled() and on screen by its list row, while ticker
 * lines and packet offers are read from one ticker view. Rows on a later page need a scroll to the
 * list's end and some time before they can be found, and a toast is taken soon after the tap that
 * causes it.
 */
#include "cache/chat.h"
#include "cache/friend.h"
#include "cache/mail.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "cache/redbag.h"
#include "conf/activity/active.h"
#include "conf/item.h"
#include "engine/ui/scroll_view.h"
#include "features/arena/athletics_view.h"
#include "features/bag/get_item_view.h"
#include "features/bag/pack_view.h"
#include "features/chat/chatting_view.h"
#include "features/chat/horn_tips_view.h"
#include "features/chat/horn_view.h"
#include "features/contest/contest_winner_main.h"
#include "features/friend/friend_info_view.h"
#include "features/friend/friend_view.h"
#include "features/mail/mail_view.h"
#include "features/mail/private_email_view.h"
#include "features/redbag/redbag_views.h"
#include "frame/scene_mgr.h"
#include "support/journey.h"

namespace gb {
namespace {

constexpr int diamondPacket = 221015005;

class Messages : public Journey {
protected:
    void openMail() {
        tap("MainView/Panel_youxiang");
        view(_viewname::MAILVIEW);
    }

    // Gives the first mail with this title among those the cache holds for the tab. A mail on a
    // page that has not arrived is not found, and the throw then ends the test with the title in
    // its message. The result is a reference, so a record needed after the list changes has to be
    // copied.
    static const MailRecord& mailTitled(int tab, std::string_view title) {
        for (const MailRecord& mail : cache().Mail->getDataByType(tab)) {
            if (mail.titleStr == title) return mail;
        }
        throw std::runtime_error(fmt::format("no mail {} in tab {}", title, tab));
    }

    // Takes the ticker from the view manager without opening it and dereferences it at once, so
    // loginAs() has to come first.
    static HornTipsView& ticker() { return *gb::mgr().ViewMgr->get(_viewname::HORNTIPS); }
};

TEST_F(Messages, TheMailboxPagesClaimsReadsAndActsOnAWholeTab) {
    loginAs("veteran");
    EXPECT_GT(cache().Player->getYJnumber(), 0);
    openMail();
    EXPECT_EQ(cache().Mail->getDataByType(1).size(), 10u);
    look("mail");
    auto& list = node<TableView>("MailView/List");
    // Bringing the last row into sight is what asks for the next page, and the second that follows
    // lets it arrive: 10 mails from page 1 and 5 from page 2.
    list.setOffset(list.maxOffset());
    run(1);
    EXPECT_EQ(cache().Mail->getDataByType(1).size(), 15u) << "the last row asked for page 2, once";
    list.setOffset(0);

    // Read right before the claim, so the rise of 10000 is this mail's reward.
    const int64_t gold = role().balance(dev::Currency::gold);
    tapInRow("MailView/List", "开服福利·第1天", "Button_right");
    view(_viewname::PACKGETITEM);
    EXPECT_EQ(role().balance(dev::Currency::gold), gold + 10000);
    EXPECT_EQ(mailTitled(1, "开服福利·第1天").mState, mail_state::read);
    EXPECT_EQ(textInRow("MailView/List", "开服福利·第1天", "Button_right"), tr("MAILVIEW_GET_OVER"));
    tap("GetItemView/Button_sure");

    tapInRow("MailView/List", "版本更新公告", "Button_right");
    EXPECT_EQ(takeToast(), tr("MAILVIEW_DEC4"));
    view(_viewname::MAILVIEWBACK);
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM));
    EXPECT_EQ(find("MainBackView/Button_close"), nullptr) << "the reader closes by its one button below";
    look("mail-notice");
    tap("MainBackView/Button_close_reader");
    // A claimed reward takes no tap and is grey; a read notice still opens its reader and stays bright, in
    // the blue of the lesser choices, as only what a mail still asks is gold.
    auto& claimed = dynamic_cast<Button&>(row("MailView/List", "开服福利·第1天").child("Button_right"));
    auto& notice = dynamic_cast<Button&>(row("MailView/List", "版本更新公告").child("Button_right"));
    EXPECT_FALSE(claimed.bright());
    EXPECT_TRUE(notice.bright());
    EXPECT_EQ(notice.faces().normal, "ui.button_blue");
    look("mail-claimed");
    tap(notice);
    view(_viewname::MAILVIEWBACK);
    EXPECT_TRUE(takeToast().empty()) << "claimed once";
    tap("MainBackView/Button_close_reader");

    tap("MailView/Button_all");
    EXPECT_EQ(takeToast(), tr("DEC_NEW_18"));
    // The tab's count and the records are checked apart, since a count of 0 alone would not show
    // that the loaded mails had changed state.
    EXPECT_EQ(cache().Mail->getCoutbytype(1), 0);
    for (const MailRecord& mail : cache().Mail->getDataByType(1)) EXPECT_NE(mail.mState, mail_state::fresh);
}

TEST_F(Messages, AnAcceptedRequestMakesAFriendAndTheBulkRefusalSparesIt) {
    loginAs("veteran");
    openMail();
    tap("MailView/Tab_3");
    ASSERT_EQ(cache().Mail->getDataByType(3).size(), 2u);
    tapInRow("MailView/List", "好友申请", "Button_right");
    EXPECT_EQ(mailTitled(3, "好友申请").mState, mail_state::accepted);
    EXPECT_EQ(textInRow("MailView/List", "好友申请", "Button_right"), tr("MAILVIEW_ARGEE_OVER"));
    EXPECT_FALSE(dynamic_cast<Button&>(row("MailView/List", "好友申请").child("Button_right")).bright());
    look("mail-requests");
    // On this tab the same button refuses what is still open. The request was accepted before, so
    // neither its state nor the friend it made may be undone.
    tap("MailView/Button_all");
    EXPECT_EQ(takeToast(), tr("DEC_NEW_20"));
    EXPECT_EQ(mailTitled(3, "好友申请").mState, mail_state::accepted);

    tap("MailView/Button_close");
    tap("MainView/Button_friend");
    view(_viewname::FRIEND);
    EXPECT_EQ(cache().Friend->readFriendData()[0].size(), 1u);
}

TEST_F(Messages, ALetterIsAnsweredWithFacesAndAnUnansweredOneCloses) {
    loginAs("veteran");
    openMail();
    tap("MailView/Tab_3");
    // A copy, because answering changes the record and the bot's reply makes the list longer,
    // while the title is still needed to find the row.
    const MailRecord letter = mailTitled(3, "北辰" + tr("RES_GG_91"));
    tapInRow("MailView/List", letter.titleStr, "Button_right");
    auto& writing = view(_viewname::PRIVATEEMAIL);
    EXPECT_EQ(text("PrivateEmailView/Text_to"), "北辰");
    type("PrivateEmailView/Edit_letter", "谢谢你");
    tap("PrivateEmailView/Button_face");
    tap("PrivateEmailView/Face_05");
    look("letter");
    tap("PrivateEmailView/Button_send");
    (void)writing;
    EXPECT_EQ(takeToast(), tr("CHAT_TIPS17"));
    EXPECT_FALSE(isOpen(_viewname::PRIVATEEMAIL));
    EXPECT_EQ(mailTitled(3, letter.titleStr).mState, mail_state::accepted);
    // Read again and closed, it stays answered.
    EXPECT_EQ(textInRow("MailView/List", letter.titleStr, "Button_right"), tr("MAILVIEW_DEC7"));
    auto& answered = dynamic_cast<Button&>(row("MailView/List", letter.titleStr).child("Button_right"));
    EXPECT_TRUE(answered.bright()) << "an answered letter still opens";
    EXPECT_EQ(answered.faces().normal, "ui.button_blue");
    tapInRow("MailView/List", letter.titleStr, "Button_right");
    tap("PrivateEmailView/Button_close");
    // Closing a letter that has no answer marks it refused, as the end of this test shows. Here
    // the answer has gone out, so the close must leave the state alone.
    EXPECT_EQ(mailTitled(3, letter.titleStr).mState, mail_state::accepted);

    // The bot answers: a new letter, which is closed unanswered.
    tap("MailView/Tab_1");
    tap("MailView/Tab_3");
    // Two mails were there before, and the bot's answer is the third. It stands at the front, so
    // the newest comes first.
    ASSERT_EQ(cache().Mail->getDataByType(3).size(), 3u);
    const MailRecord answer = cache().Mail->getDataByType(3).front();
    EXPECT_EQ(answer.mtype, mail_kind::letter);
    // substr counts bytes: in UTF-8 a common Chinese character takes three, so six bytes are two
    // whole characters, enough to find the row.
    tapInRow("MailView/List", answer.contentStr.substr(0, 6), "Button_right");
    view(_viewname::PRIVATEEMAIL);
    type("PrivateEmailView/Edit_letter", "再聊");
    tap("PrivateEmailView/Button_send");
    EXPECT_EQ(takeToast(), tr("CHAT_TIPS19")) << "five minutes apart";
    // The refused sending left the page open and the letter unanswered, so this close turns it to
    // refused.
    tap("PrivateEmailView/Button_close");
    EXPECT_EQ(cache().Mail->getDataByType(3).front().mState, mail_state::refused);
}

TEST_F(Messages, TheLetterChecksCountFacesAsFourCharacters) {
    loginAs("veteran");
    command("say 你好");
    tap("Button_chat");
    view(_viewname::CHATTING);
    // The row is found by its speaker, so the name is taken from the stored chat line instead of
    // being written into the test.
    const std::string bot = cache().Chat->readData()[0].at(0).userInfo.roleName;
    tapInRow("ChattingView/List_chat", bot, "Head");
    tap("FriendInfoView/Button_letter");
    view(_viewname::PRIVATEEMAIL);
    // The second text is 47 times x and one face: 51 characters with the face counted as four, one
    // over the limit of 50, but 48 if it counted as one. The third is 16 characters long, well
    // within 50, and is refused because it holds four faces where three are allowed.
    const struct {
        std::string text;
        std::string toast;
    } refused[] = {{"", tr("CHAT_TIPS10")},
                   {fmt::format("{:x<47}[99]", ""), tr("CHAT_TIPS18", 50)},
                   {"[01][02][03][04]", tr("CHAT_TIPS14", 3)}};
    for (const auto& [text, toast] : refused) {
        SCOPED_TRACE(text);
        type("PrivateEmailView/Edit_letter", text);
        tap("PrivateEmailView/Button_send");
        EXPECT_EQ(takeToast(), toast);
    }
    tap("PrivateEmailView/Button_close");
    EXPECT_FALSE(isOpen(_viewname::PRIVATEEMAIL));
}

TEST_F(Messages, TheLoudspeakerRunsOnTheTickerAndInTheWorldTab) {
    loginAs("veteran");
    tap("MainView/Button_horn");
    view(_viewname::HORN);
    EXPECT_FALSE(find("Button_chat")) << "the loudspeaker hides the chat button over the city";
    look("horn");
    type("HornView/Edit_message", "十六个字十六个字十六个字十六个字");
    tap("HornView/Button_send");
    EXPECT_EQ(takeToast(), tr("CHAT_TIPS11", 15));
    // Nine characters are 27 bytes in UTF-8, so getting past the limit of 15 shows that characters
    // are counted. Typing replaces the refused text, as the ticker's line below holds none of it.
    type("HornView/Edit_message", "今晚八点世界首领见");
    tap("HornView/Button_face");
    tap("HornView/Face_02");
    tap("HornView/Button_send");
    EXPECT_FALSE(isOpen(_viewname::HORN));
    EXPECT_TRUE(find("Button_chat")) << "the city's chat button is back";
    EXPECT_TRUE(ticker().isRunning());
    run(1.5);
    look("ticker");
    command("broadcast 系统维护将于今晚进行");
    // The line on show stays at the front of waitingLines() until it has run, so the one entry
    // here is the player's own; the broadcast has not joined the list yet.
    ASSERT_EQ(ticker().waitingLines().size(), 1u);
    EXPECT_EQ(ticker().waitingLines().front().contentStr, "今晚八点世界首领见[02]");
    run(5);
    ASSERT_FALSE(ticker().waitingLines().empty());
    EXPECT_EQ(ticker().waitingLines().front().contentStr, "系统维护将于今晚进行")
        << "the system's line goes next";
    EXPECT_EQ(cache().Player->getChatNumber(), 1) << "the loudspeaker's line waits in the world tab";
}

TEST_F(Messages, TheBagsLoudspeakerIsSpentFirstAndTenDiamondsStandInForIt) {
    constexpr int loudspeaker = 221015002;
    constexpr int price = 10;
    loginAs("veteran");
    // Taking away what the account holds and then giving one makes the count exactly 1, so the
    // first sending uses the item and the second has to turn to diamonds.
    command(fmt::format("take {}", loudspeaker));
    command(fmt::format("give {} 1", loudspeaker));
    const int64_t diamonds = role().balance(dev::Currency::diamonds);
    tap("MainView/Button_bag");
    view(_viewname::PACK);
    tapInRow("PackView/ListView", conf().Item->getName(loudspeaker), "Button_Using");
    view(_viewname::HORN);
    EXPECT_EQ(text("HornView/Text_owned"), "1/1");
    type("HornView/Edit_message", "谁来组队");
    tap("HornView/Button_send");
    EXPECT_FALSE(isOpen(_viewname::HORN));
    EXPECT_FALSE(find("Button_chat")) << "over the bag the chat button stays hidden";
    EXPECT_EQ(role().count(loudspeaker), 0);
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds);
    tap("PackView/Button_close");

    // One diamond short of the price: sending brings up a dialog, and cancelling it must leave the
    // page open and the 9 diamonds untouched.
    command(fmt::format("money 2 {}", price - 1));
    tap("MainView/Button_horn");
    // The label reads needed/owned: one loudspeaker is required and none is left, where it read
    // 1/1 before.
    EXPECT_EQ(text("HornView/Text_owned"), "1/0");
    type("HornView/Edit_message", "谁来组队");
    tap("HornView/Button_send");
    tap("TestTipsView/Button_cancel");
    EXPECT_TRUE(isOpen(_viewname::HORN)) << "nothing is sent";
    EXPECT_EQ(role().balance(dev::Currency::diamonds), price - 1);

    command(fmt::format("money 2 {}", price));
    // The text from the cancelled try is still in the box, so nothing is typed again. Exactly 10
    // diamonds are enough: the line goes out without a dialog and the balance ends at 0.
    tap("HornView/Button_send");
    EXPECT_FALSE(isOpen(_viewname::HORN));
    EXPECT_EQ(role().balance(dev::Currency::diamonds), 0);
}

TEST_F(Messages, AFullTickerDropsItsOldestWaitingLineAndKeepsTheOneOnShow) {
    loginAs("veteran");
    HornTipsView& lines = ticker();
    // The list holds 21 lines, the one on show and 20 behind it. Of the 23 sent, two have to go,
    // and these are 1 and 2, the oldest behind the front, so 3 stands second.
    for (int i = 0; i < 23; ++i) lines.setData({"凌霄", std::to_string(i), chat_type::playerHorn});
    ASSERT_EQ(lines.waitingLines().size(), 21u);
    EXPECT_EQ(lines.waitingLines().front().contentStr, "0") << "on show";
    EXPECT_EQ(lines.waitingLines()[1].contentStr, "3");
}

TEST_F(Messages, ATickerLineShowsNamesAndWordsAsWritten) {
    loginAs("veteran");
    // Neither a name nor a line is tagged text: neither can colour itself.
    ticker().setData({"[p=1,t=假冒]", "你好[p=2,t=绿字]", chat_type::systemHorn});
    run(1.5);
    EXPECT_EQ(node<Label>("HornTipsView/Panel_line/Line/Text_message").text(),
              "[p=1,t=假冒]：你好[p=2,t=绿字]");
}

TEST_F(Messages, ARedPacketGoesOutFromTheBagAndIsGrabbedFromTheButton) {
    loginAs("veteran");
    command(fmt::format("give {} 1", diamondPacket));
    tap("MainView/Button_bag");
    view(_viewname::PACK);
    tapInRow("PackView/ListView", conf().Item->getName(diamondPacket), "Button_Using");
    view(_viewname::SEND_REDBAG);
    look("send-red-packet");
    // The box stops at the fifteen characters that a blessing may hold, and those go out.
    type("SendRedBagView/Edit_blessing", "一二三四五六七八九十一二三四五六");
    EXPECT_EQ(node<EditBox>("SendRedBagView/Edit_blessing").text(), "一二三四五六七八九十一二三四五");
    tap("SendRedBagView/Button_send");
    EXPECT_TRUE(takeToast().empty());
    EXPECT_FALSE(isOpen(_viewname::SEND_REDBAG));
    tap("PackView/Button_close");

    // The sender is offered his own packet too, which is how he can grab from it here.
    ASSERT_EQ(ticker().redBagData().size(), 1u);
    const int64_t diamonds = role().balance(dev::Currency::diamonds);
    tap("HornTipsView/Button_redbag");
    view(_viewname::RECEIVE_REDBAG);
    // The test does not fix the size of the share, so a rise is all it checks.
    EXPECT_GT(role().balance(dev::Currency::diamonds), diamonds);
    look("red-packet-won");
    tap("ReceiveRedBagView/Button_detail");
    view(_viewname::REDBAG_DETAIL);
    look("red-packet-detail");
    tap("RedBagDetailView/Button_close");

    // A bot's packet, then the check box hides the rest of the day's.
    command("redbag");
    tap("HornTipsView/Button_redbag");
    view(_viewname::RECEIVE_REDBAG);
    tap("ReceiveRedBagView/CheckBox_hide");
    tap("ReceiveRedBagView/Button_close");
    command("redbag");
    EXPECT_TRUE(ticker().redBagData().empty());
    EXPECT_FALSE(find("HornTipsView/Button_redbag"));
    // The player's own packet and the two from the command make three: the check box holds back
    // the ticker's offer and leaves the store as it is.
    EXPECT_EQ(cache().Redbag->getData()[0].size(), 3u) << "the chat still has them";

    // The first tick of another day shows them again, however late it comes.
    clock.set(clock.now() + 86400 + 3600);
    run(1);
    command("redbag");
    // One and not two: the packet held back the day before is not offered later, and just the new
    // one appears.
    EXPECT_EQ(ticker().redBagData().size(), 1u);
    EXPECT_TRUE(find("HornTipsView/Button_redbag"));
}

TEST_F(Messages, ARedPacketRowInTheChatSaysWhenItHasBeenTaken) {
    loginAs("veteran");
    command("redbag");
    command("redbag");
    tap("Button_chat");
    view(_viewname::CHATTING);
    tap("ChattingView/Tab_4");
    auto& rows = node<ListView>("ChattingView/List_chat").content();
    ASSERT_EQ(rows.children().size(), 2u);
    // Goes through the row's place on each call, because returning to the tab draws the rows anew
    // and a label kept from before would belong to an old row.
    const auto state = [&](size_t i) { return rows.children()[i]->child<Label>("Text_state").text(); };
    EXPECT_EQ(state(0), tr("CHAT_RED_PACKET"));
    tap(rows.children()[0]->child("Button_packet"));
    view(_viewname::RECEIVE_REDBAG);
    tap("ReceiveRedBagView/Button_close");
    EXPECT_EQ(state(0), tr("CHAT_RED_PACKET_TAKEN")) << "at once, on the row in sight";
    EXPECT_EQ(state(1), tr("CHAT_RED_PACKET"));
    look("chat-red-packets");

    // Drawn again from the store, the rows still know.
    tap("ChattingView/Tab_1");
    tap("ChattingView/Tab_4");
    EXPECT_EQ(state(0), tr("CHAT_RED_PACKET_TAKEN"));
    // A packet that has been taken leads straight to its detail page instead of the receiving one.
    tap(rows.children()[0]->child("Button_packet"));
    view(_viewname::REDBAG_DETAIL);
}

TEST_F(Messages, ARedPacketAnnouncedDuringABattleIsOfferedAfterIt) {
    loginAs("veteran");
    tap("MainTopLayerView/Tab_5");
    tap(fmt::format("Tile_{}", int(hub_mode::arena)));
    view(_viewname::ATHLETICS);
    command("battle win");
    // Counts 16 rungs from the far end: on a ladder of L rungs, the place p from the end is rung L
    // + 1 - p, so p = 1 is rung L itself.
    tap(fmt::format("Rung_{}/Figure", AthleticsView::ladderLength + 1 - 16));
    runUntil([&] { return stage().scene()->name() == _scenename::FIGHT; }, "the battle", 10);
    // Comes while the fight scene is up, so the ticker must hold it back. The same packet is
    // looked for again once the city's scene has returned.
    command("redbag");
    EXPECT_FALSE(find("HornTipsView/Button_redbag"));
    // A battle has no fixed length, so the test waits for its result, with 60 as the limit,
    // instead of running a set time.
    runUntil([&] { return find("Text_hint"); }, "the result", 60);
    run(3);
    tapAt({20, 60});
    runUntil([&] { return stage().scene()->name() == _scenename::MAIN; }, "the city", 10);
    settle();
    EXPECT_EQ(ticker().redBagData().size(), 1u);
    EXPECT_TRUE(find("HornTipsView/Button_redbag"));
}

TEST_F(Messages, AHeldButtonMovesAndKeepsItsPlace) {
    loginAs("veteran");
    command("redbag");
    Node& button = node("HornTipsView/Button_redbag");
    run(1);
    const Vec2 from = button.worldBounds().center();
    const Vec2 to = from + Vec2{200, 150};
    // Two seconds of holding while moving make this a drag and no tap, so the packet must still be
    // on offer and no view may open.
    drag(from, to, 2);
    EXPECT_TRUE(ticker().redBagData().size() == 1u) << "a long press grabs nothing";
    EXPECT_FALSE(isOpen(_viewname::RECEIVE_REDBAG));
    // The place is stored under the account id, so accounts keep places of their own. It is the
    // button's position in its parent, not the world centre used for the drag, written as x_y
    // without decimals: 812.4 and 300.6 become 812_301.
    const std::string saved =
        MyUserDefault::getStringForKey(g_var().debug_accountId + "_" + user_default_keys::REDBAG_POS);
    EXPECT_EQ(saved, fmt::format("{:.0f}_{:.0f}", button.position().x, button.position().y));
    EXPECT_NE(saved, "");
}

TEST_F(Messages, ATournamentReportIsReadAndLeadsToTheChampionsPage) {
    loginAs("veteran");
    openMail();
    const std::string title = "驯兽师大赛战报";
    auto& list = node<TableView>("MailView/List");
    // Loads the second page, as in the mailbox test, before the report's row is looked for.
    list.setOffset(list.maxOffset());
    run(1);
    tapInRow("MailView/List", title, "Button_right");
    view(_viewname::CONTEST_WIN_MIAN);
    EXPECT_EQ(mailTitled(1, title).mState, mail_state::read);
    EXPECT_EQ(takeToast(), "") << "it brought nothing for the bag";
}

TEST_F(Messages, AnArenaReportLeadsToTheArena) {
    loginAs("veteran");
    openMail();
    tap("MailView/Tab_2");
    // What Button_right does depends on the mail: a tournament report leads to the champions'
    // page, and this one to the arena.
    tapInRow("MailView/List", "竞技场战报", "Button_right");
    view(_viewname::ATHLETICS);
}

}  // namespace
}  // namespace gb

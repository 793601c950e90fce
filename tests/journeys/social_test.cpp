/*
 * Drives chat, friends, gifts and red packets from both ends: by taps on the screens, and by
 * lines, gifts and refusals raised on the server through command() and edit(). A chat line waits
 * as an unread record in the proxy until a screen shows its channel, and then stands in the
 * cache's list for that tab. Tabs are numbered from 1 on the screen and from 0 in the cache, so
 * tab 2 reads index 1. Bots play the other people: they answer lines, accept friendships and give
 * stamina back once the clock has moved on.
 */
#include "cache/chat.h"
#include "cache/friend.h"
#include "cache/mail.h"
#include "cache/player.h"
#include "conf/assets.h"
#include "devserver/bots.h"
#include "devserver/guild.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "features/arena/athletics_compare_view.h"
#include "features/arena/athletics_view.h"
#include "features/chat/chatting_proxy.h"
#include "features/chat/chatting_view.h"
#include "features/chat/horn_tips_view.h"
#include "features/chat/horn_view.h"
#include "features/city/head_view.h"
#include "features/city/main_view.h"
#include "features/friend/friend_info_view.h"
#include "features/friend/friend_view.h"
#include "features/mail/mail_view.h"
#include "features/mail/private_email_view.h"
#include "features/redbag/redbag_views.h"
#include "support/journey.h"

namespace gb {
namespace {

class Social : public Journey {
protected:
    void openChat() {
        tap("Button_chat");
        view(_viewname::CHATTING);
    }

    /// Writes a line on the tab that is open and sends it.
    void say(std::string_view text) {
        // The box and the button belong to the chat screen, so openChat() has to come first.
        type("ChattingView/Edit_message", text);
        tap("ChattingView/Button_send");
    }

    size_t rowsOf(std::string_view list) { return node<ListView>(list).content().children().size(); }

    // Takes the tab's number as the screen counts it. The result is empty when nobody but the
    // player has spoken, so check it before using it to find a row, as an empty name picks out no
    // sender.
    static std::string otherSender(int tab) {
        for (const DisplayLine& line : cache().Chat->readData()[tab - 1]) {
            if (line.userInfo.roleName != cache().Player->getName()) return line.userInfo.roleName;
        }
        return {};
    }
};

TEST_F(Social, ChatLinesComeBackStayAfterClosingAndGoWithTheLogin) {
    loginAs("veteran");
    command("say 大家好[01]");
    EXPECT_EQ(cache().Player->getChatNumber(), 1);
    EXPECT_TRUE(find("Button_chat/other_redpoint"));

    openChat();
    EXPECT_EQ(cache().Player->getChatNumber(), 0);
    EXPECT_FALSE(find("Button_chat/other_redpoint"));
    EXPECT_EQ(rowsOf("ChattingView/List_chat"), 1u);

    type("ChattingView/Edit_message", "今天一起打首领");
    tap("ChattingView/Button_face");
    tap("FacialsView/Face_03");
    // Picking a face adds its code after the text already typed instead of replacing it.
    EXPECT_EQ(node<EditBox>("ChattingView/Edit_message").text(), "今天一起打首领[03]");
    tap("ChattingView/Button_send");
    EXPECT_EQ(node<EditBox>("ChattingView/Edit_message").text(), "");
    // The line comes back as a push, and a bot answers it.
    EXPECT_EQ(rowsOf("ChattingView/List_chat"), 3u);
    // The three are the line raised by the command, the player's own, and the bot's answer. Tab 4
    // gathers them too, at index 3.
    EXPECT_EQ(cache().Chat->readData()[0].size(), 3u);
    EXPECT_EQ(cache().Chat->readData()[3].size(), 3u);
    look("chat-world");
    tap("ChattingView/Button_close");
    openChat();
    EXPECT_EQ(rowsOf("ChattingView/List_chat"), 3u);

    // The same account comes back, so the empty lists below are the work of the new login and not
    // of a change of player.
    loginAs("veteran");
    EXPECT_TRUE(cache().Chat->readData()[0].empty());
    EXPECT_EQ(cache().Player->getChatNumber(), 0);
}

TEST_F(Social, FacesClosedByATapBesideThemGiveBackTheAddresseeAndOpenAgainAtOnce) {
    loginAs("veteran");
    openChat();
    tap("ChattingView/Tab_3");
    EXPECT_TRUE(find("ChattingView/Panel_to"));
    tap("ChattingView/Button_face");
    // The addressee's panel gives way while the faces are open, so closing them by a tap outside
    // has to bring it back just as picking a face would.
    EXPECT_FALSE(find("ChattingView/Panel_to"));
    // Above the faces, where the shade shows.
    tapAt({screenSize().width / 2, screenSize().height * 0.9f});
    EXPECT_FALSE(isOpen(_viewname::FACIALS));
    EXPECT_TRUE(find("ChattingView/Panel_to"));
    tap("ChattingView/Button_face");
    EXPECT_TRUE(isOpen(_viewname::FACIALS));
}

TEST_F(Social, TheGuildTabSpeaksToTheSendersOwnGuild) {
    loginAs("veteran");
    // The guild is left on the server; settle() gives the news time to reach the client before the
    // line is tried.
    edit([](dev::Role& role) { dev::guilds::leave(dev::guilds::of(role), role.profile().id); });
    settle();
    openChat();
    tap("ChattingView/Tab_2");
    say("公会的朋友们好");
    EXPECT_EQ(takeToast(), tr("CHAT_TIPS8"));

    edit([](dev::Role& role) { dev::guilds::join(dev::guilds::all().front(), role, 3); });
    // Joining changes the role on the server. The client's copy of the guild id is set by hand to
    // match, so the line is no longer turned away.
    cache().Player->setGuildId(role().profile().guildId);
    say("公会的朋友们好");
    EXPECT_EQ(rowsOf("ChattingView/List_chat"), 1u);
    EXPECT_EQ(cache().Chat->readData()[1].size(), 1u);
    // The guild's line must not turn up on the world tab as well.
    EXPECT_TRUE(cache().Chat->readData()[0].empty());
}

TEST_F(Social, TheSendChecksRefuseBeforeAnythingIsSent) {
    loginAs("novice");
    openChat();
    say("你好");
    // The novice is turned away with a toast that names 40; the veteran gets past this check and
    // reaches the ones on the text itself.
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS15", 40));
    loginAs("veteran");
    openChat();
    // Each text breaks one rule: nothing at all, 26 characters where 25 are allowed, and four
    // faces where 3 are.
    const struct {
        std::string_view text;
        std::string toast;
    } refused[] = {{"", tr("CHAT_TIPS10")},
                   {"一二三四五六七八九十一二三四五六七八九十一二三四五六", tr("CHAT_TIPS11", 25)},
                   {"[01][02][03][04]", tr("CHAT_TIPS14", 3)}};
    for (const auto& [text, toast] : refused) {
        SCOPED_TRACE(text);
        say(text);
        EXPECT_EQ(takeToast(), toast);
    }
    tap("ChattingView/Tab_3");
    say("你好");
    EXPECT_EQ(takeToast(), tr("CHAT_TIPS1"));
    // Blanks count as no addressee, so the toast is the same as for an empty box.
    type("ChattingView/Edit_to", "   ");
    say("你好");
    EXPECT_EQ(takeToast(), tr("CHAT_TIPS1"));
}

TEST_F(Social, APortraitInChatOpensTheCardWhichBefriendsAndChatsPrivately) {
    loginAs("veteran");
    command("say 有人吗");
    openChat();
    const std::string bot = otherSender(1);
    // The name is needed to find the row, so the test stops here if no bot has spoken.
    ASSERT_FALSE(bot.empty());
    tapInRow("ChattingView/List_chat", bot, "Head");
    auto& card = view(_viewname::FRIENDINFO);
    EXPECT_EQ(card.record().roleName, bot);
    EXPECT_EQ(text("FriendInfoView/Button_friend"), tr("HSUI_DESC19"));
    look("player-card");
    tap("FriendInfoView/Button_friend");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS6"));
    EXPECT_EQ(text("FriendInfoView/Button_friend"), tr("HSUI_DESC19")) << "asked, not yet a friend";
    tap("FriendInfoView/Button_friend");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS9"));

    tap("FriendInfoView/Button_chat");
    EXPECT_FALSE(isOpen(_viewname::FRIENDINFO));
    auto& chat = view(_viewname::CHATTING);
    EXPECT_EQ(chat.selectedTab(), 3);
    // The card passes its player's name on to the private tab, so the line can be sent without
    // typing an addressee.
    EXPECT_EQ(node<EditBox>("ChattingView/Edit_to").text(), bot);
    say("交个朋友吧");
    EXPECT_EQ(cache().Chat->readData()[2].size(), 2u) << "the line and the bot's answer";
    look("chat-private");
}

TEST_F(Social, ATabWhoseListIsRefusedShowsNoneOfTheRowsOfTheTabBeforeIt) {
    loginAs("veteran");
    command("befriend 3");
    tap("Button_friend");
    view(_viewname::FRIEND);
    auto& list = node<TableView>("FriendView/List");
    // Three rows are on show before the switch, so any left over from this tab would be noticed
    // after it.
    EXPECT_EQ(list.count(), 3u);
    // The next request for the gifts is answered with an error status, which leaves the tab with
    // no new data to show.
    command(fmt::format("fail {} {}", GiftListRequest::msgId, status::notEnoughItems));
    tap("FriendView/Tab_3");
    // No gifts are known, and rows that come into sight later would be read from the gifts.
    EXPECT_EQ(list.count(), cache().Friend->readFriendData()[friend_tab::gifts - 1].size());
}

TEST_F(Social, FriendsGiveAndClaimStaminaAndTheBadgesFollow) {
    loginAs("veteran");
    tap("Button_friend");
    auto& friends = view(_viewname::FRIEND);
    look("friends-empty");
    tap("FriendView/Tab_2");
    // A copy, because the cached lists change as the tabs are loaded again, and both names are
    // needed to the end of the test.
    const std::vector<FriendRecord> found = cache().Friend->readFriendData()[1];
    ASSERT_GE(found.size(), 2u);
    tapInRow("FriendView/List", found[0].roleName, "Button_action");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS6"));
    EXPECT_EQ(textInRow("FriendView/List", found[0].roleName, "Button_action"), tr("HSUI_DESC26"));
    tapInRow("FriendView/List", found[0].roleName, "Button_action");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS9")) << "asked once, the request waits for an answer";
    tapInRow("FriendView/List", found[1].roleName, "Button_action");

    tap("FriendView/Tab_1");
    EXPECT_TRUE(cache().Friend->readFriendData()[0].empty()) << "neither has answered yet";
    // Gives the bots time to answer the two requests. Going to another tab and back then brings
    // the friend list up to date.
    command("clock +30");
    tap("FriendView/Tab_2");
    tap("FriendView/Tab_1");
    EXPECT_EQ(cache().Friend->readFriendData()[0].size(), 2u);
    EXPECT_EQ(text("FriendView/Text_count"), "2");
    tapInRow("FriendView/List", found[0].roleName, "Button_action");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS3", 1));
    EXPECT_EQ(cache().Friend->readFriendData()[0].back().roleName, found[0].roleName) << "given, to the end";
    look("friends");

    // The two bots have given stamina back.
    EXPECT_EQ(cache().Player->getHaoYNumber(), 2);
    // Sets the stamina to a known 10. One gift claimed from its row and one with the button for
    // all make 12, and the claims left fall from 30 to 28.
    command("property 40411 10");
    tap("FriendView/Tab_3");
    EXPECT_EQ(friends.claimsLeft(), 30);
    tapInRow("FriendView/List", found[1].roleName, "Button_action");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS13", 1));
    EXPECT_EQ(cache().Player->getHaoYNumber(), 1) << "a claimed gift stays listed, but no longer waits";
    tap("FriendView/Button_claim_all");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS13", 1));
    EXPECT_EQ(cache().Player->getHaoYNumber(), 0);
    EXPECT_EQ(role().property(40411), 12);
    EXPECT_EQ(friends.claimsLeft(), 28);
    look("friends-gifts");
}

TEST_F(Social, ASearchFindsAPlayerByNameAndSaysWhenItFindsNobody) {
    loginAs("veteran");
    tap("Button_friend");
    view(_viewname::FRIEND);
    tap("FriendView/Tab_2");
    // Blanks and a tab on their own count as no name, and the search is refused. Around a real
    // name, as further down, they are ignored.
    type("FriendView/Edit_search", " \t ");
    tap("FriendView/Button_search");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS12"));

    type("FriendView/Edit_search", "查无此人");
    tap("FriendView/Button_search");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS2"));
    // A search without a match also empties the list, so the players found earlier do not stay on
    // show as if they were the result.
    EXPECT_TRUE(cache().Friend->readFriendData()[1].empty());
    EXPECT_TRUE(shows(tr("FRIEND_EMPTY")));

    std::string bot;
    // The bots belong to the server, so the name is fetched inside edit(), although nothing is
    // changed there.
    edit([&](dev::Role&) { bot = dev::bots().front().profile().name; });
    type("FriendView/Edit_search", " " + bot + " ");
    tap("FriendView/Button_search");
    const std::vector<FriendRecord>& found = cache().Friend->readFriendData()[1];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].roleName, bot);
    tapInRow("FriendView/List", bot, "Button_action");
    EXPECT_EQ(takeToast(), tr("FRIEND_TIPS6"));
}

TEST_F(Social, DeletingFromTheCardRefreshesOnlyTheFriendList) {
    loginAs("veteran");
    tap("Button_friend");
    view(_viewname::FRIEND);
    tap("FriendView/Tab_2");
    // Copied out of the cached list, which the steps below may fill again.
    const FriendRecord bot = cache().Friend->readFriendData()[1].at(0);
    tapInRow("FriendView/List", bot.roleName, "Button_action");
    // In this time the bot accepts and gives a gift. The card is then opened from the gifts tab,
    // so the deletion has to empty the friend list while the page stays on tab 3 with its row.
    command("clock +30");
    tap("FriendView/Tab_1");
    tap("FriendView/Tab_3");
    tapInRow("FriendView/List", bot.roleName, "Head");
    view(_viewname::FRIENDINFO);
    // A stranger's card reads HSUI_DESC19 here. On a friend's card the same button deletes, after
    // a question.
    EXPECT_EQ(text("FriendInfoView/Button_friend"), tr("HSUI_DESC20"));
    tap("FriendInfoView/Button_friend");
    EXPECT_FALSE(isOpen(_viewname::FRIENDINFO));
    look("delete-friend");
    tap("Button_sure");
    EXPECT_TRUE(cache().Friend->readFriendData()[0].empty());
    EXPECT_EQ(cache().Friend->readFriendData()[2].size(), 1u) << "the gift list keeps its gift";
    EXPECT_EQ(gb::mgr().ViewMgr->get(_viewname::FRIEND)->selectedTab(), 3);
}

TEST_F(Social, RoutingDropsAdvertisingAndUnknownKindsAndKeepsTwentyUnreadAChannel) {
    loginAs("veteran");
    // Sends a line from the server under a fixed sender, so it meets the client's routing without
    // passing the checks of the send button.
    const auto push = [&](int type, std::string text) {
        edit([&](dev::Role& role) {
            role.push(
                ChatLinePush{.chatType = type, .contentStr = text, .roleId = {0, 1}, .roleName = "凌霄"});
        });
    };
    push(chat_type::world, "加微信领钻石 qq123456 www.example.com");
    // The test holds with the word filter at work or not. If it drops this line, the loudspeaker
    // line alone is left and the count is 1; if not, both are there and it is 2. The line of type
    // 5 adds nothing in either case.
    const bool filtered = proxy().Chat->getChatData().empty();
    push(chat_type::playerHorn, "加微信领钻石 qq123456 www.example.com");
    push(5, "无处可去");
    EXPECT_EQ(proxy().Chat->getChatData().size(), filtered ? 1u : 2u)
        << "a loudspeaker line is never filtered";
    EXPECT_TRUE(logs.logged("A chat line of type 5 is dropped"));

    for (int i = 0; i < 5; ++i) push(chat_type::guild, fmt::format("公会{}", i));
    for (int i = 0; i < 25; ++i) push(chat_type::world, fmt::format("世界{}", i));
    EXPECT_EQ(proxy().Chat->getRecoedByType(channel::world).size(), 20u);
    EXPECT_EQ(proxy().Chat->getRecoedByType(channel::world).front().line.contentStr, "世界5");
    // The 20 world lines and the 5 guild lines; the loudspeaker line does not count as unread.
    EXPECT_EQ(cache().Player->getChatNumber(), 25);

    // Shown on the guild tab, the screen takes guild lines as they come; private ones wait.
    openChat();
    tap("ChattingView/Tab_2");
    EXPECT_EQ(cache().Player->getChatNumber(), 0);
    push(chat_type::privately, "悄悄话");
    push(chat_type::guild, "公会5");
    // The guild line goes straight to the open tab and leaves no unread record. With the five read
    // when the tab was opened it makes the six below, and the private line is the one still
    // unread.
    EXPECT_TRUE(proxy().Chat->getRecoedByType(channel::guild).empty());
    EXPECT_EQ(cache().Player->getChatNumber(), 1);
    EXPECT_EQ(cache().Chat->readData()[1].size(), 6u);
    EXPECT_EQ(text("ChattingView/Tab_3/Badge/num"), "1");
}

TEST_F(Social, AWorldRedPacketShowsOnTheAllTabAlone) {
    loginAs("veteran");
    command("redbag");
    command("say 抢红包啦");
    tap("Button_chat");
    view(_viewname::CHATTING);
    EXPECT_EQ(rowsOf("ChattingView/List_chat"), 1u) << "the world tab shows no red packet";
    tap("ChattingView/Tab_4");
    EXPECT_EQ(rowsOf("ChattingView/List_chat"), 2u);
    look("chat-all");
    EXPECT_FALSE(find("HornTipsView/Button_redbag")) << "the chat screen hides the button";
    tapInRow("ChattingView/List_chat", tr("CHAT_RED_PACKET"), "Button_packet");
    view(_viewname::RECEIVE_REDBAG);
    tap("ReceiveRedBagView/Button_close");
    tap("ChattingView/Tab_1");
    // The visit to tab 4 must not leave the packet behind among the world's lines.
    EXPECT_EQ(rowsOf("ChattingView/List_chat"), 1u);
}

TEST_F(Social, ARedPacketsRowWearsTheVipOfItsSendersHeadCodeAndAChatRowThatOfItsLine) {
    loginAs("veteran");
    // Every bot's portrait says VIP 15, which no bot has.
    constexpr int headVip = 15, vipDigits = 1'000'000;
    edit([&](dev::Role&) {
        for (dev::Role& bot : dev::bots()) {
            // Replaces the two digits at the millions and leaves the rest alone. With 203004005,
            // the division gives 203 and the remainder 3; taking off 3000000 leaves 200004005, and
            // adding 15000000 makes 215004005.
            const int code = bot.property(dev::Role::headCode);
            bot.setProperty(dev::Role::headCode,
                            code - code / vipDigits % 100 * vipDigits + headVip * vipDigits);
        }
    });
    // The portraits have to be changed before these two commands, since the rows are made from
    // what the senders are at that time.
    command("redbag");
    command("say 大家下午好");
    openChat();
    tap("ChattingView/Tab_4");
    look("chat-red-packet-plate");
    const auto plate = [&](std::string_view text) {
        // Gives the address of the plate's image, so two plates are equal when they show the very
        // same loaded image and not merely a similar one.
        return row("ChattingView/List_chat", text).child<Sprite>("Head/Image_vip").image();
    };
    EXPECT_EQ(plate(tr("CHAT_RED_PACKET")), &images().get(assetAt("font.VIP", headVip)));
    const DisplayLine& spoken = cache().Chat->readData()[0].back();
    ASSERT_EQ(spoken.msgType, LineKind::text);
    EXPECT_EQ(plate(spoken.contentStr), &images().get(assetAt("font.VIP", spoken.userInfo.vipLevel)));
    // If the speaker's own level were 15 too, both plates would look alike and the checks above
    // could not tell which source each row had used.
    EXPECT_NE(spoken.userInfo.vipLevel, headVip);
}

TEST_F(Social, TheFriendsPageKeepsItsHeadBarOverAComparisonFromAFriendsCard) {
    loginAs("veteran");
    command("befriend 1");
    tap("Button_friend");
    view(_viewname::FRIEND);
    // Checked before the comparison opens, so that the last check speaks of the bar's return and
    // not of one that was there for the first time.
    EXPECT_TRUE(isOpen(_viewname::HEAD));
    const std::string name = cache().Friend->readFriendData()[0].at(0).roleName;
    tapInRow("FriendView/List", name, "Head");
    view(_viewname::FRIENDINFO);
    tap("FriendInfoView/Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    tap("AthleticsCompareView/Button_close");
    EXPECT_FALSE(isOpen(_viewname::ATHLETICS_COMPARE));
    EXPECT_TRUE(isOpen(_viewname::FRIEND));
    EXPECT_TRUE(isOpen(_viewname::HEAD)) << "the close brings the head bar back over the friends";
    look("friends-after-comparison");
}

TEST_F(Social, TheCardsComparisonClosesBackToTheCity) {
    loginAs("veteran");
    command("say 比比阵容");
    openChat();
    tapInRow("ChattingView/List_chat", otherSender(1), "Head");
    view(_viewname::FRIENDINFO);
    tap("FriendInfoView/Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    EXPECT_FALSE(isOpen(_viewname::FRIENDINFO));
    // The flag stands while a comparison opened from a card is up. Its close clears the flag and
    // leads back to the chat, without opening the athletics page on the way.
    EXPECT_TRUE(cache().Friend->getJumpFlag());
    EXPECT_FALSE(cache().Friend->getOnlyClose());
    tap("AthleticsCompareView/Button_close");
    EXPECT_FALSE(isOpen(_viewname::ATHLETICS_COMPARE));
    EXPECT_FALSE(isOpen(_viewname::ATHLETICS));
    EXPECT_FALSE(cache().Friend->getJumpFlag());
    // The chat it was opened from has no head bar over its own title bar, and closes to the city.
    EXPECT_FALSE(isOpen(_viewname::HEAD));
    tap("ChattingView/Button_close");
    EXPECT_TRUE(isOpen(_viewname::MAIN));
}

}  // namespace
}  // namespace gb

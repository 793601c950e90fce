/*
 * Exercises the stores behind mails, red packets and chat, which grow as replies and pushes
 * arrive. Mail pages are asked for through a PagedList and filed by setDataInfo under the page and
 * tab of the request, so a test has to restart a tab before its first page comes in. Red packets
 * and chat lines go into bounded lists that drop old entries, and the tests overfill them to see
 * which ones remain.
 */
#include "cache/chat.h"
#include "cache/mail.h"
#include "cache/redbag.h"
#include "support/model_test.h"

namespace gb {
namespace {

using SocialModel = ModelTest;

// The id has two halves; the high one is fixed at 7, so idsOf can tell mails apart by the low one.
MailRecord mail(uint32_t id, int kind, int state = mail_state::fresh) {
    return {.mailId = {7, id}, .mtype = kind, .mState = state, .titleStr = fmt::format("mail {}", id)};
}

MailPageReply pageOf(std::vector<MailRecord> mails, int maxPage = 3) {
    return {.maxPage = maxPage, .counts = {{1, 4}}, .mailInfos = std::move(mails)};
}

std::vector<uint32_t> idsOf(const std::vector<MailRecord>& mails) {
    std::vector<uint32_t> ids;
    for (const MailRecord& m : mails) ids.push_back(m.mailId.low);
    return ids;
}

TEST_F(SocialModel, MailPagesAreFiledUnderThePageTheyAskedForAndNeverAskedTwice) {
    MailCache& box = *cache().Mail;
    PagedList<MailRecord>& tab = *box.pages(1);
    // next() does more than look: when it returns a page, that page counts as asked for. The order
    // of these expectations is therefore part of the test.
    EXPECT_FALSE(tab.next()) << "nothing follows a first page that has not come";
    EXPECT_EQ(tab.restart(), 1);
    box.setDataInfo(pageOf({mail(1, 101), mail(2, 101)}), 1, 1);
    ASSERT_EQ(tab.next(), 2);
    EXPECT_FALSE(tab.next()) << "page 2 is on its way";
    // Page 2 comes twice, once with a mail of page 1 in it: nothing is listed twice, nothing skipped.
    box.setDataInfo(pageOf({mail(2, 101), mail(3, 101)}), 2, 1);
    box.setDataInfo(pageOf({mail(3, 101), mail(4, 101)}), 2, 1);
    EXPECT_EQ(idsOf(box.getDataByType(1)), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(tab.next(), 3);
    box.setDataInfo(pageOf({mail(5, 101)}), 3, 1);
    EXPECT_FALSE(tab.next()) << "the last page is in";
    // The count is the one sent with the reply, not the length of the list, which holds five mails
    // by now. A tab without a count gives 0.
    EXPECT_EQ(box.getCoutbytype(1), 4);
    EXPECT_EQ(box.getCoutbytype(2), 0);
    // A first page afresh replaces the list.
    tab.restart();
    box.setDataInfo(pageOf({mail(9, 101)}, 1), 1, 1);
    EXPECT_EQ(idsOf(box.getDataByType(1)), (std::vector<uint32_t>{9}));
}

TEST_F(SocialModel, ARefusedPageMayBeAskedForAgain) {
    PagedList<MailRecord>& tab = *cache().Mail->pages(2);
    tab.restart();
    cache().Mail->setDataInfo(pageOf({mail(1, 201)}), 1, 2);
    ASSERT_EQ(tab.next(), 2);
    // Reporting the failure releases page 2. Without it the page would stay on its way and next()
    // would go on returning nothing.
    tab.failed(2);
    EXPECT_EQ(tab.next(), 2);
}

TEST_F(SocialModel, BulkActionsChangeOnlyNewMails) {
    MailCache& box = *cache().Mail;
    box.pages(3)->restart();
    box.setDataInfo(pageOf({mail(1, 301), mail(2, 301, mail_state::accepted),
                            mail(3, 304, mail_state::accepted), mail(4, 304)}),
                    1, 3);
    box.pages(1)->restart();
    box.setDataInfo(pageOf({mail(5, 101), mail(6, 102, mail_state::read)}), 1, 1);

    box.update({}, allMails, mail_state::allOfTab3);
    std::vector<int> states;
    for (const MailRecord& m : box.getDataByType(3)) states.push_back(m.mState);
    // The two fresh mails become 7 and the two already accepted keep 6, in unchanged list order.
    EXPECT_EQ(states, (std::vector<int>{7, 6, 6, 7}));
    box.update({}, allMails, mail_state::allOfTab1);
    EXPECT_EQ(box.getDataByType(1)[0].mState, mail_state::read);
    // One mail, found in any tab, gives back its attachments.
    MailRecord withItems = mail(8, 101);
    withItems.items = {{.mId = 221051001, .amount = 5}};
    box.setDataInfo(pageOf({withItems}), 1, 1);
    // The update names no tab, so the mail is looked up by id. An id that is in no tab gives back
    // an empty list.
    EXPECT_EQ(box.update({}, withItems.mailId, mail_state::read).size(), 1u);
    EXPECT_TRUE(box.update({}, {7, 99}, mail_state::read).empty());
}

// The parameter may share its name with the namespace in its default value, because a name before
// :: is looked up among namespaces and types only.
std::shared_ptr<RedPacket> packet(int index, int channel = channel::world) {
    auto made = std::make_shared<RedPacket>();
    made->line.chatType = channel;
    made->hbId = {1, static_cast<uint32_t>(index + 100)};
    made->index = index;
    return made;
}

TEST_F(SocialModel, AFullRedPacketListDropsItsOldestPacketThatTheButtonIsNotOffering) {
    RedbagCache& store = *cache().Redbag;
    for (int i = 0; i < 30; ++i) store.addData(packet(i), false);
    // The guild packet goes into a list of its own and does not count towards the 30 of the world
    // channel.
    store.addData(packet(50, channel::guild), false);
    // Marks the oldest packet as the one on offer, so the next one in has to push out packet 1
    // instead: the list then runs 0, 2, 3 up to 30.
    store.getData()[0][0]->isShow = true;
    store.addData(packet(30), false);
    const auto& world = store.getData()[0];
    ASSERT_EQ(world.size(), 30u);
    EXPECT_EQ(world[0]->index, 0) << "on the button";
    EXPECT_EQ(world[1]->index, 2);
    EXPECT_EQ(world.back()->index, 30);
    EXPECT_EQ(store.getData()[1].size(), 1u);
    // Ids are the index plus 100: 150 is the guild packet, found across channels, and 101 is the
    // one that was dropped.
    EXPECT_EQ(store.getDataById({1, 150}), store.getData()[1][0]);
    EXPECT_EQ(store.getDataById({1, 101}), nullptr);
}

TEST_F(SocialModel, PacketsOfABattleAreKeptForTheButtonElevenAtMost) {
    RedbagCache& store = *cache().Redbag;
    // Fourteen go in and the oldest three, 0 to 2, fall out, which leaves 3 to 13. Packet 20 is
    // added with false and so never joins the waiting ones.
    for (int i = 0; i < 14; ++i) store.addData(packet(i), true);
    store.addData(packet(20), false);
    const auto& waiting = store.getShowData();
    ASSERT_EQ(waiting.size(), 11u);
    EXPECT_EQ(waiting.front()->index, 3);
    EXPECT_EQ(waiting.back()->index, 13);
}

TEST_F(SocialModel, EachChatTabKeepsItsTwentyNewestLines) {
    ChatCach& store = *cache().Chat;
    for (int i = 0; i < 25; ++i) store.addData({.contentStr = std::to_string(i)}, 2);
    // Tab numbers start at 1 while the lists start at 0, so tab 2 is readData()[1]. Tab 5 has no
    // list and its line is dropped.
    store.addData({.contentStr = "lost"}, 5);
    const auto& guild = store.readData()[1];
    ASSERT_EQ(guild.size(), 20u);
    EXPECT_EQ(guild.front().contentStr, "5");
    EXPECT_TRUE(store.readData()[0].empty());
}

}  // namespace
}  // namespace gb

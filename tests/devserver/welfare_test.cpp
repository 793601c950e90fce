/*
 * Checks that the server itself enforces the rules of the welfare pages, by sending requests
 * straight from a bare client. One table holds the rules; each row has the commands that prepare
 * it, one request that must succeed and the requests that must then fail. All rows run in order
 * against the same server and the same veteran, so what one row buys, claims or switches on is
 * still there for the next. The checks after the table rely on the state that its last row leaves.
 */
#include <gtest/gtest.h>

#include "message/activity.h"
#include "message/comeback.h"
#include "message/double_eleven.h"
#include "message/event_shops.h"
#include "message/invitation.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

// The wheel row hands out these same four items in its setup and takes them away again through
// this list, so the two have to agree.
constexpr int drawItems[] = {221015021, 221015022, 221015023, 221015024};
constexpr int shareTask = 310011;

/// The veteran has what every welfare page asks for; ann, logged in too, is another player.
class WelfareServer : public StandInTest {
protected:
    WelfareServer() {
        vet.emplace(*server);
        vet->enter("veteran");
    }

    void veteranCommand(std::string_view line) {
        // An empty answer means that the command succeeded. A failed ASSERT leaves only this
        // helper: the settling is skipped, but the calling test goes on.
        ASSERT_EQ(server->command("veteran", line), "") << line;
        vet->settle();
    }

    /// Sends `request` from the veteran and gives the status of its reply.
    template <class Answer, class Request>
    std::function<int32_t()> asks(Request request) {
        // The request is copied into the closure, and nothing is sent until the closure is called.
        // That lets the table be built before any setup command has run.
        return [this, request] { return vet->ask<Answer>(request).status; };
    }

    static std::string codeOf(BareClient& client) {
        return client.ask<InvitationInfoReply>(InvitationInfoRequest{}).roleKey;
    }

    // Filled by the constructor's body. As a member of the derived class it is destroyed before
    // anything that the base class holds.
    std::optional<BareClient> vet;
};

/// What the client does not check, the server refuses; each rule first lets a fair request through, so
/// that the refusal is the rule's own.
TEST_F(WelfareServer, TheWelfareRequestsThatBreakARuleAreRefused) {
    using Ask = std::function<int32_t()>;
    // The order of use is fixed: `setUp` line by line, `allowed` once, then `refused` from first
    // to last. A refusal may depend on the allowed request having used up a daily or single claim.
    struct Rule {
        std::string_view what;
        std::vector<std::string> setUp;
        Ask allowed;
        std::vector<Ask> refused;
    };

    const std::string annsCode = codeOf(*ann);
    const std::string ownCode = codeOf(*vet);
    // Without two real and different codes, the row about inviters could not tell someone else's
    // code from the player's own.
    ASSERT_FALSE(annsCode.empty());
    ASSERT_NE(annsCode, ownCode);

    const std::vector<Rule> rules{
        {"a crystal exchange takes 1 to what is left of its row",
         {"activity 1040 open 86400", "money 106 1000"},
         asks<CrystalShopReply>(CrystalShopRequest{crystal_shop::exchange, 2, 1}),
         {asks<CrystalShopReply>(CrystalShopRequest{crystal_shop::exchange, 2, 0}),
          asks<CrystalShopReply>(CrystalShopRequest{crystal_shop::exchange, 2, 5}),
          asks<CrystalShopReply>(CrystalShopRequest{crystal_shop::exchange, 2, -1})}},
        {"a limited exchange takes 1 to what is left of its row",
         {"activity 3020 open 86400", "give 221023350 1000"},
         asks<LimitedExchangeReply>(LimitedExchangeRequest{1, 13, 1}),
         {asks<LimitedExchangeReply>(LimitedExchangeRequest{1, 13, 0}),
          asks<LimitedExchangeReply>(LimitedExchangeRequest{1, 13, 20}),
          asks<LimitedExchangeReply>(LimitedExchangeRequest{1, 13, INT32_MIN})}},
        {"the VIP offer is bought once a day",
         {"activity 1014 open 86400"},
         asks<VipShopBuyReply>(VipShopBuyRequest{}),
         {asks<VipShopBuyReply>(VipShopBuyRequest{})}},
        {"the wheel draws once or ten times, and only with its four items",
         {"activity 2003 open 86400", "give 221015021 1", "give 221015022 1", "give 221015023 1",
          "give 221015024 1"},
         asks<DoubleDrawReply>(DoubleDrawRequest{0}),
         {asks<DoubleDrawReply>(DoubleDrawRequest{2}),
          [&] {
              // Runs after the refusal of a draw count of 2, which is tested while the items are
              // still meant to be the veteran's. Once they are gone, every count would be refused
              // for want of them.
              for (const int item : drawItems) veteranCommand(fmt::format("take {}", item));
              return vet->ask<DoubleDrawReply>(DoubleDrawRequest{0}).status;
          }}},
        {"a returning player claims only the day he is on, once",
         {"comeback"},
         asks<ComebackClaimReply>(ComebackClaimRequest{1}),
         {asks<ComebackClaimReply>(ComebackClaimRequest{2}),
          asks<ComebackClaimReply>(ComebackClaimRequest{1}),
          asks<ComebackClaimReply>(ComebackClaimRequest{0})}},
        {"the share is reported for its task once a day",
         {},
         asks<TaskReportReply>(TaskReportRequest{shareTask}),
         {asks<TaskReportReply>(TaskReportRequest{shareTask}),
          asks<TaskReportReply>(TaskReportRequest{shareTask + 1})}},
        {"an inviter's code is someone else's, known, and entered once",
         {},
         asks<InvitationEnterReply>(InvitationEnterRequest{annsCode}),
         {asks<InvitationEnterReply>(InvitationEnterRequest{annsCode}),
          asks<InvitationEnterReply>(InvitationEnterRequest{ownCode})}},
        {"the year celebration pays and sells only the rows of the stage on show",
         {"year 1", "pay 30", "year 2", "pay 30"},
         asks<YearRechargeReply>(YearRechargeRequest{1, 2002}),
         {asks<YearRechargeReply>(YearRechargeRequest{1, 1002}),
          asks<YearShopReply>(YearShopRequest{1, 1001})}},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.what);
        for (const std::string& line : rule.setUp) veteranCommand(line);
        // EXPECT rather than ASSERT, so that one broken rule does not keep the remaining rows from
        // running; the trace names the row at fault.
        EXPECT_EQ(rule.allowed(), status::ok);
        for (size_t i = 0; i < rule.refused.size(); ++i) EXPECT_NE(rule.refused[i](), status::ok) << i;
    }
    // The last row left stage 2 on show. Row 2001 selling shows that 1001 was refused for its
    // stage and not because the shop was shut.
    EXPECT_EQ(vet->ask<YearShopReply>(YearShopRequest{1, 2001}).status, status::ok)
        << "the stage's own row still sells";

    // A code that no one holds, from a player who has entered none.
    BareClient cat(*server);
    cat.enter("cat");
    EXPECT_EQ(cat.ask<InvitationEnterReply>(InvitationEnterRequest{"../../veteran"}).status,
              invitation_status::refused);
    EXPECT_EQ(cat.ask<InvitationEnterReply>(InvitationEnterRequest{"ZZZZZZZZ"}).status,
              invitation_status::refused);
    // The two refusals before this must not count as the single entry a player has, or the valid
    // code would fail here.
    EXPECT_EQ(cat.ask<InvitationEnterReply>(InvitationEnterRequest{annsCode}).status, status::ok);
}

}  // namespace
}  // namespace gb::dev

/*
 * Runs a camp through a command, walks its member pages and checks that no name comes up twice.
 */
#include <set>
#include <string>

#include "message/camp.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

class CampRules : public StandInTest {};

TEST_F(CampRules, NoMemberStandsInBothCampsOrTwiceInOne) {
    command("camp run");
    const CampMembersReply first = ann->ask<CampMembersReply>(CampMembersRequest{});
    ASSERT_EQ(first.status, status::ok);
    std::set<std::string> names;
    int members = 0;
    // The first reply tells how many pages there are.
    for (int page = 1; page <= first.jusMaxPage; ++page) {
        const CampMembersReply reply =
            ann->ask<CampMembersReply>(CampMembersRequest{camp_list::bothFirst, page});
        for (const auto* list : {&reply.jusList, &reply.eviList}) {
            for (const CampMember& member : *list) {
                ++members;
                // One set serves both lists and all pages, so a repeat fails wherever it turns up.
                EXPECT_TRUE(names.insert(member.roleName).second) << member.roleName << " on page " << page;
            }
        }
    }
    EXPECT_EQ(members, 50);
}

}  // namespace
}  // namespace gb::dev

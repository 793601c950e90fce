/*
 * Checks the request for the server list, the reading of its reply and the saved login history.
 * The game is launched for each test, as these functions work with its global settings, clock and
 * storage.
 */
#include "features/login/server_list.h"

#include "support/journey.h"

namespace gb {
namespace {

class ServerList : public Journey {
protected:
    ServerList() { launch(); }

    static ServerRecord record(int id, int64_t date) {
        return {.server_id = id, .host = "h", .port = "1", .date = date};
    }

    static std::vector<int> idsOf(const ServerRecords& records) {
        std::vector<int> ids;
        for (const ServerRecord& server : records) ids.push_back(server.server_id);
        return ids;
    }
};

TEST_F(ServerList, TheRequestNamesTheHistoryAndFollowsTheOverride) {
    EXPECT_NE(serverListUrl({}, 1).find("servernew2?c=102&p=1&t="), std::string::npos);
    g_var().platform_id_bt = 7;
    g_var().server_list_url_bt = "http://other";
    // With one server in the history, the two free places are sent as 0.
    EXPECT_EQ(serverListUrl({record(4, 0)}, 2),
              fmt::format("http://other?c=7&s1=4&s2=0&s3=0&p=2&t={}", clock.now()));
}

TEST_F(ServerList, ReadsQuotedNumbersAndSkipsBadAddresses) {
    for (const char* reply : {"", "[]", "{}", R"({"msg":"busy"})"})
        EXPECT_FALSE(readServerPage(reply)) << reply;
    // Numbers may come quoted or plain. An address needs a host and a numeric port, so only
    // servers 1 and 5 remain.
    const auto page =
        readServerPage(R"({"msg":{"pageTotal":"2","list":[{"server_id":"1","server":"a:80","type":1},
        {"server_id":2,"server":"a"},{"server_id":3,"server":":80"},{"server_id":4,"server":"a:port"},
        {"server_id":5,"server":"b:81","type":0}]}})");
    ASSERT_TRUE(page);
    EXPECT_EQ(idsOf(page->list), (std::vector{1, 5}));
    EXPECT_EQ(page->pageTotal, 2);
    EXPECT_EQ(idsOf(lastLoginList(*page, {})), std::vector{5});
    EXPECT_TRUE(lastLoginList({}, {}).empty());
}

TEST_F(ServerList, TheHistoryKeepsTheThreeLatestServers) {
    const ServerRecords history{record(1, 20), record(2, 10), record(3, 30)};
    saveLoginHistory(history, record(2, 0));
    EXPECT_EQ(idsOf(loadLoginHistory()), (std::vector{1, 2, 3}));
    // Server 2 leads although it was passed with date 0, so saving gives it a new date; 3 and 1
    // follow with 30 and 20.
    EXPECT_EQ(idsOf(lastLoginList({.last_list = history}, loadLoginHistory())), (std::vector{2, 3, 1}));
    // A fourth server pushes out 2, the oldest with date 10.
    saveLoginHistory(history, record(4, 0));
    EXPECT_EQ(idsOf(loadLoginHistory()), (std::vector{3, 1, 4}));
}

}  // namespace
}  // namespace gb

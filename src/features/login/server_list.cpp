/*
 * Builds the address of the server list, reads its pages and keeps the short login history of the
 * device. Replies and the stored history both pass through `JsonServer` and `toRecords`, so the
 * same address checks apply to them. The `date` of a record links the parts: saving a login renews
 * it, the recent list is sorted by it, and it decides which server leaves a full history.
 */
#include "features/login/server_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "cache/globals.h"
#include "cache/preferences.h"
#include "engine/base/clock.h"
#include "engine/io/json.h"
#include "features/common/json_number.h"

namespace gb {
namespace {

constexpr size_t historyLength = 3;

struct JsonServer {
    JsonNumber server_id;
    /// "host:port"
    std::string server;
    std::string name;
    JsonNumber area_id;
    JsonNumber type;
    std::optional<std::string> tip_str;
    std::optional<JsonNumber> open_time, date;
};
BOOST_DESCRIBE_STRUCT(JsonServer, (), (server_id, server, name, area_id, type, tip_str, open_time, date))

struct JsonPage {
    std::vector<JsonServer> list;
    std::optional<std::vector<JsonServer>> last_list;
    JsonNumber pageTotal;
};
BOOST_DESCRIBE_STRUCT(JsonPage, (), (list, last_list, pageTotal))

struct JsonReply {
    std::optional<JsonPage> msg;
};
BOOST_DESCRIBE_STRUCT(JsonReply, (), (msg))

int64_t orZero(const std::optional<JsonNumber>& number) {
    // An absent number and one that is not whole both become 0.
    return number ? wholeOf(*number).value_or(0) : 0;
}

ServerRecords toRecords(const std::vector<JsonServer>& servers) {
    ServerRecords records;
    for (const JsonServer& server : servers) {
        const size_t colon = server.server.find(':');
        // "game:7001" splits into "game" and "7001"; ":7001" and "game" are left out.
        if (colon == 0 || colon == std::string::npos) continue;
        const std::string port = server.server.substr(colon + 1);
        // A port that is no whole number reads as 0 and fails the lower bound; 65536 fails the
        // upper one.
        if (orZero(port) < 1 || orZero(port) > UINT16_MAX) continue;
        records.push_back({.server_id = int(orZero(server.server_id)),
                           .host = server.server.substr(0, colon),
                           .port = port,
                           .name = server.name,
                           .area_id = int(orZero(server.area_id)),
                           .type = int(orZero(server.type)),
                           .tip_str = server.tip_str.value_or(""),
                           .open_time = orZero(server.open_time),
                           .date = orZero(server.date)});
    }
    return records;
}

JsonServer toJson(const ServerRecord& record) {
    return {record.server_id, record.host + ":" + record.port,
            record.name,      record.area_id,
            record.type,      record.tip_str,
            record.open_time, record.date};
}

void sortNewestFirst(ServerRecords& records) {
    // Stable, so servers with the same date, such as two with 0, keep the order they came in.
    std::ranges::stable_sort(records, std::greater(), &ServerRecord::date);
}

}  // namespace

std::string serverListUrl(const ServerRecords& history, int page) {
    const LoginFields& overrides = g_var();
    const VersionRecord& version = globals().version;
    // A set `platform_id_bt` replaces the address and the platform id together, never just one of
    // them.
    std::string url = overrides.platform_id_bt
                          ? fmt::format("{}?c={}", overrides.server_list_url_bt, overrides.platform_id_bt)
                          : fmt::format("{}?c={}", version.server_list_url, version.platform_id);
    // Sends all three ids or none: a history of 12 and 7 adds `&s1=12&s2=7&s3=0`, an empty one
    // adds nothing.
    for (size_t i = 0; i < historyLength && !history.empty(); ++i)
        url += fmt::format("&s{}={}", i + 1, i < history.size() ? history[i].server_id : 0);
    return fmt::format("{}&p={}&t={}", url, page, wallClock().now());
}

std::optional<ServerPage> readServerPage(std::string_view text) {
    JsonReply reply;
    if (!json::read(text, reply) || !reply.msg) return std::nullopt;
    return ServerPage{toRecords(reply.msg->list),
                      toRecords(reply.msg->last_list.value_or(std::vector<JsonServer>{})),
                      int(orZero(reply.msg->pageTotal))};
}

ServerRecords lastLoginList(const ServerPage& firstPage, const ServerRecords& history) {
    ServerRecords records = firstPage.last_list;
    for (ServerRecord& record : records) {
        const auto known = std::ranges::find(history, record.server_id, &ServerRecord::server_id);
        // A date remembered on this device wins over the one in the reply; a server not in the
        // history keeps the reply's date.
        if (known != history.end()) record.date = known->date;
    }
    sortNewestFirst(records);
    if (!records.empty() || firstPage.list.empty()) return records;

    // The first server of type `fresh` is recommended, or the first of the page when there is
    // none. The list is known not to be empty here, so `front` is valid.
    const auto fresh = std::ranges::find(firstPage.list, ServerRecord::fresh, &ServerRecord::type);
    records.push_back(fresh != firstPage.list.end() ? *fresh : firstPage.list.front());
    records.front().date = wallClock().now();
    return records;
}

ServerRecords loadLoginHistory() {
    std::vector<JsonServer> stored;
    // A history that cannot be read counts as empty.
    return json::read(MyUserDefault::getAcount(user_default_keys::LAST_LOGIN), stored) ? toRecords(stored)
                                                                                       : ServerRecords{};
}

void saveLoginHistory(ServerRecords history, ServerRecord server) {
    server.date = wallClock().now();
    const auto known = std::ranges::find(history, server.server_id, &ServerRecord::server_id);
    if (known != history.end()) {
        // A server already in the history is only given the new date, so it takes up no second
        // place.
        known->date = server.date;
    } else {
        // Sorting puts the oldest login last, where `pop_back` drops it: of the dates 300, 200 and
        // 100 the 100 goes, and the new server makes three again. A history of two loses nothing.
        sortNewestFirst(history);
        if (history.size() >= historyLength) history.pop_back();
        history.push_back(std::move(server));
    }
    std::vector<JsonServer> stored;
    std::ranges::transform(history, std::back_inserter(stored), toJson);
    MyUserDefault::setAcount(user_default_keys::LAST_LOGIN, json::write(stored));
}

}  // namespace gb

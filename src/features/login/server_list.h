#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gb {

/// A game server, as the list gives it and as the device remembers it.
struct ServerRecord {
    enum Type { fresh = 0, busy = 1, closed = 2, notYetOpen = 3 };

    int server_id = 0;
    std::string host;
    std::string port;
    std::string name;
    int area_id = 0;
    int type = fresh;
    /// Why it cannot be entered.
    std::string tip_str;
    int64_t open_time = 0;
    /// Of the last login.
    int64_t date = 0;

    bool isOpen() const { return type != closed && type != notYetOpen; }
};
using ServerRecords = std::vector<ServerRecord>;

struct ServerPage {
    ServerRecords list;
    /// The servers of the history that the request named.
    ServerRecords last_list;
    int pageTotal = 0;
};

std::string serverListUrl(const ServerRecords& history, int page);
/// Nothing for a reply without `msg`. A record without a proper address is left out.
std::optional<ServerPage> readServerPage(std::string_view reply);

/// The servers to offer first: those of the history, newest first, or else the one to recommend.
ServerRecords lastLoginList(const ServerPage& firstPage, const ServerRecords& history);

/// The last three servers that this device has logged in to.
ServerRecords loadLoginHistory();
/// Stores `history` with a login to `server` at this moment.
void saveLoginHistory(ServerRecords history, ServerRecord server);

}  // namespace gb

#pragma once

#include "devserver/role.h"

namespace gb::dev {

/// A player of another server, as the cross-server modes show him: he fights with a bot's lineup.
struct CrossPlayer {
    std::string prefix;
    std::string name;
    int sex = 1;
    int power = 0;
    /// A packed head code.
    int icon = 0;
    Role* lineup = nullptr;
};

/// "S" and the server's number: a prefix of letters and digits, which the lists write before a dot.
std::string serverPrefix(int server);
/// The role itself as the cross-server lists name it.
CrossPlayer asCrossPlayer(Role& role);
/// Rival `number`, from 0, the strongest first.
CrossPlayer crossRival(int number);
/// Who stands at a place of the king's war's bracket, 1 to 16. Refuses another place.
CrossPlayer kingsWarFinalist(Role& role, int index);
/// Who stands at a place of the second contest's bracket, 1 to 16. Refuses another place.
CrossPlayer secondContestFinalist(Role& role, int index);
/// A player of the second contest's groups by his role id, or nothing.
std::optional<CrossPlayer> secondContestContender(Id64 id);

}  // namespace gb::dev

// Friends.

#include "../route.h"

namespace gb::bench {

// Tables the paths through the friend list, each going one screen further: the head opens the
// friend's page, its compare button the comparison, and that one's see button the other lineup.
// The routes that tap a head use the befriend command, since the list needs a friend to tap.
std::vector<Route> friendRoutes() {
    return {
        {"FriendView", {"MainView/Button_friend"}},
        {"FriendInfoView", {"MainView/Button_friend", "FriendView/Head"}, "befriend"},
        {"AthleticsCompareView",
         {"MainView/Button_friend", "FriendView/Head", "FriendInfoView/Button_compare"},
         "befriend"},
        {"FormationOtherView",
         {"MainView/Button_friend", "FriendView/Head", "FriendInfoView/Button_compare",
          "AthleticsCompareView/Button_see"},
         "befriend"},
        {"PrivateEmailView",
         {"MainView/Button_friend", "FriendView/Head", "FriendInfoView/Button_letter"},
         "befriend"},
    };
}

}  // namespace gb::bench

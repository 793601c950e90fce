#pragma once

#include <optional>

#include "frame/base_view.h"
#include "message/island.h"

namespace gb {

/// Friends to visit, robbers to take revenge on, or friends to ask to guard an island.
class DigFriend : public BaseView {
public:
    DigFriend() : BaseView({.showtype = view_show_type::TOP}) {}

    enum class Mode { friends = 1, enemies = 2, guards = 3 };

    void setData(std::vector<IslandFriend> list);
    void setData2(std::vector<IslandEnemy> list);
    void setData3(std::vector<IslandFriend> list, std::optional<int> daoId = {});
    /// A friend of the guard list has been invited, whether or not the row is in sight.
    void updateDataByidx(int row);

    Mode mode() const { return mode_; }
    const std::vector<IslandFriend>& friends() const { return friends_; }
    const std::vector<IslandEnemy>& enemies() const { return enemies_; }

private:
    void init() override;
    void show(Mode mode);
    void fillRow(Node& row, size_t index);
    void fillFriend(Node& row, const IslandFriend& entry);
    void fillEnemy(Node& row, const IslandEnemy& entry);
    void fillGuard(Node& row, const IslandFriend& entry, size_t index);
    void update3(Node& row);

    Mode mode_ = Mode::friends;
    std::vector<IslandFriend> friends_;
    std::vector<IslandEnemy> enemies_;
    int daoId_ = 0;
};

/// The rescue of a friend's island: three symbols against the monster, whose outcome the server has settled.
class DigHelpView : public BaseView {
public:
    DigHelpView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const IslandRescueReply& reply);

    /// The monster's symbol against the player's: a draw about one time in five, else the one that loses
    /// (after a won rescue) or wins (after a lost one). `roll` runs from 1 to 100.
    static int answer(int chosen, bool won, int roll);

private:
    void start();
    void buildRow(Node& area, std::string_view prefix, bool upper);
    void runBelt(Node& area, std::string_view prefix, bool upper);
    /// One panel of a belt to the belt's end, and from behind the others again.
    void moveOn(Node& area, const std::string& prefix, int number, bool upper);
    void choose(int symbol, int panel);
    void reveal(int symbol, int panel);
    void finish(int chosen, int shown);

    IslandRescueReply reply_;
    int monsterState_ = 0;
    Weak<Node> blocker_;
};

/// When a player on an island list was last seen; an empty text for one online now unless `showOnline`.
std::string islandLastOnline(int seconds, bool showOnline);

namespace _viewname {
inline constexpr ViewName<DigFriend> DIG_FRIEND{"DIG_FRIEND", "dig.DigFriend"};
inline constexpr ViewName<DigHelpView> DIG_HELPVIEW{"DIG_HELPVIEW", "dig.DigHelpView"};
}  // namespace _viewname

}  // namespace gb

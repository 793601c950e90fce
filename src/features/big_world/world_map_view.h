#pragma once

#include <map>
#include <optional>

#include "conf/big_world/geometry.h"
#include "frame/base_view.h"
#include "message/big_world.h"

namespace gb {

class Sprite;
class Shape;

/// The big world map: the ground around the view, the bases, points and bosses on it and the marches
/// over it, dragged point for point. Only a window of about four views is ever built; tiles that leave it
/// go back to a pool.
class DWorldMainView : public BaseView {
public:
    DWorldMainView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true, .ShowBottom = true}) {}

    /// The world record has been stored anew.
    void setData();
    void update(const WorldWindowReply& reply);
    void updateBirth(const MoveBaseReply& reply);
    void airCallBack(const MarchReply& reply, int opType);
    /// Requests the window shown now again, after that many seconds.
    void requestAgain(double delay = 0);
    void updateTaskData(const WorldPollReply& reply);
    void gotoArm(int x, int y);
    void updateMoney();
    void setRedPoint();
    /// The tasks, and the own march while it flies.
    int getCountTask() const;
    /// The own march while it is drawn, or null. Asked about a cell, it also says that the march is bound
    /// there already, or offers to recall it.
    const WorldMarch* getFly(std::optional<Cell> cell = std::nullopt);
    const WorldMarch* getFlyGrid(int gridId);
    /// Seconds left of the own march, while it is drawn.
    std::optional<double> getFlytimes() const { return own_ ? remaining_ : std::nullopt; }
    /// Centres on a record's grid id, or on its x and y when it has none.
    void gotoTask(int gridId, std::optional<Cell> cell = std::nullopt);

    /// The view's centre cell, and how many tiles are drawn: for tests and the benchmark.
    Cell centreCell() const;
    size_t windowSize() const { return window_.size(); }
    /// Where a cell's centre shows on the screen, and what is drawn on the cell: for tests.
    Vec2 screenPointOf(Cell cell) const;
    const Node* itemAt(Cell cell) const;
    /// The cells that have something drawn on them: for random play.
    std::vector<Cell> drawnCells() const;

private:
    struct Entry {
        Sprite* ground = nullptr;
        std::optional<WorldGrid> record;
        Node* item = nullptr;
        /// The item's name plate, if it has one.
        Node* plate = nullptr;
        bool kept = false;
    };
    /// A march keeps flying by the clock wherever the view is; its vehicle and line are made only while its
    /// path crosses the window.
    struct Flight {
        WorldMarch march;
        bool own = false;
        Node* vehicle = nullptr;
        Shape* line = nullptr;
        Cell target;
        /// The centres of its source and target cells.
        Vec2 source, destination;
        /// Where the vehicle stood when the march was drawn, the screen's time then, and the seconds it
        /// takes from there to the target.
        Vec2 setOutFrom;
        double setOutAt = 0;
        double seconds = 0;
        /// How far beyond its path the vehicle and its plate may show.
        float reach = 0;
        Timer arrival;
    };

    void init() override;
    void onCloseHandler() override;

    void onMapTouch(const Touch& touch);
    bool checkpos(Vec2 offset);
    void Goto(bool send = false);
    void getArray(PanelPoint corner);
    void send_msg(PanelPoint corner);
    PanelPoint corner() const;
    void setGridMsg();
    void setGridItemMsg(Entry& entry, Cell cell);
    Node& drawBase(const WorldGrid& record, PanelPoint at);
    Node& drawPoint(const WorldGrid& record, PanelPoint at);
    Node& drawBoss(const WorldGrid& record, PanelPoint at);
    /// A player's name and guild, in one colour.
    Owned<> makePlate(const std::string& name, const std::string& guild, Color color) const;
    /// On top of a base or an occupied point.
    void namePlate(Node& parent, const WorldGrid& record);
    void tapCell(Cell cell);
    void askBoss(int gridId);
    void askMoveBase(Cell cell);
    void askRecall();

    void drawMarch(const WorldMarch& march, bool own);
    /// Whether the path of the march crosses the window, or runs so near it that its vehicle may show.
    bool nearWindow(const Flight& flight) const;
    /// Makes the vehicle and the line, where the march has come to by now.
    void showFlight(Flight& flight);
    void hideFlight(Flight& flight);
    /// Shows the marches that the window now reaches and hides those it has left.
    void followWindow();
    void drawOwnMarch();
    /// Whether a march's plate stands on the plate of a base or an occupied point.
    bool coversAPlate(const Node& plate) const;
    void removeFlight(Flight& flight);
    void removeAllMarches();
    void arrived(const std::string& key);

    void tick();
    void showStatus();
    void openKeypad(int field);
    void typeDigit(int digit);
    void clearField();
    void closeKeypad();
    void showField(int field, std::optional<int> value);
    void go();
    void openRules();

    const MapGeometry* geometry_ = nullptr;
    Node* panel_ = nullptr;
    Node* map_ = nullptr;
    /// The bases, points and bosses, drawn from the back of the map to its front.
    Node* items_ = nullptr;
    Size view_;
    ViewSpan span_;
    std::map<Cell, Entry> window_;
    /// The corner at which the window was last anchored.
    PanelPoint anchor_;
    std::vector<Sprite*> pool_;
    Cell target_;
    Vec2 touchStart_;
    Vec2 offsetAtStart_;
    bool farDrag_ = false;
    bool filled_ = false;
    /// The plates of the window's items, in the map's own space, gathered again once the items change.
    mutable std::optional<std::vector<Rect>> itemPlates_;
    std::map<std::string, Flight> others_;
    std::optional<Flight> own_;
    std::optional<double> remaining_;
    int ticks_ = 0;
    int keypadField_ = 0;
    /// Takes what a keyboard types while the keypad is open.
    TextInput* keys_ = nullptr;
    std::optional<int> fields_[2];
    Timer titleTimer_;
    int rulesOpened_ = 0;
    Node* highlight_ = nullptr;
    /// The tap marker while it plays.
    Node* marker_ = nullptr;
};

namespace _viewname {
inline constexpr ViewName<DWorldMainView> DWORLD_MAIN{"DWORLD_MAIN", "big_world.DWorldMainView"};
}

}  // namespace gb

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"
#include "frame/base_view.h"
#include "message/big_world.h"

namespace gb {

/// The map's event log in three tabs: the players who can be paid back, all that befell the player, and
/// the whole map. An event may offer its battle's replay and revenge on the player it names.
class DWorldNotice : public BaseView {
public:
    DWorldNotice()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    enum Tab { enemies = 1, own = 2, everyone = 3 };

    void setData(const WorldLogReply& reply, int tab = own);

private:
    void init() override;
    void selectTab(int tab);
    void addRow(const std::string& record);

    WorldLogReply reply_;
    std::vector<std::string> enemies_;
};

namespace _viewname {
inline constexpr ViewName<DWorldNotice> DWORLD_NOTICE_MSG{"DWORLD_NOTICE_MSG", "big_world.DWorldNotice"};
}

/// An event record's fields: the template's id, the fight, the other player, then the template's values.
std::vector<std::string> eventFields(std::string_view record);
/// A 64-bit id that a record writes in decimal, or none for 0 or what is not a number.
Id64 eventId64(std::string_view decimal);
/// The event's sentence: the template's pieces in white and the record's values in green or red, the names of
/// resource points looked up by id. Empty for an event that the line table does not know.
std::vector<TextRun> eventLine(const std::vector<std::string>& fields, std::string_view pattern,
                               const std::function<std::string(std::string_view resourceId)>& pointName);

}  // namespace gb

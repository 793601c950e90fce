#pragma once

#include <array>

#include "conf/activity/item_display.h"
#include "conf/base_conf.h"

namespace gb {

/// A time of day as the tables write it: {hour, minute}.
struct ClockTime {
    int hour = 0;
    int minute = 0;
};
BOOST_DESCRIBE_STRUCT(ClockTime, (), (hour, minute))

/// A meal window, and the part of the day that it serves.
struct MealRow {
    int id = 0;
    /// From and to.
    std::vector<ClockTime> actTime;
    std::vector<ClockTime> timeArea;
};
BOOST_DESCRIBE_STRUCT(MealRow, (), (id, actTime, timeArea))

/// The meal windows. The server decides from them; the client only loads them.
class EatChickenConf : public BaseConf {
public:
    EatChickenConf() : BaseConf("EatChickenConf"), conf_("eatChicken_conf") {}

    const Table<MealRow>& getData() const { return conf_; }

private:
    Table<MealRow> conf_;
};

/// A day of the returning player's gift.
struct ComebackDayRow {
    int id = 0;
    int day = 0;
    std::vector<Reward> itemList;
};
BOOST_DESCRIBE_STRUCT(ComebackDayRow, (), (id, day, itemList))

class OldPlayerConf : public BaseConf {
public:
    OldPlayerConf() : BaseConf("OldPlayerConf"), conf_("act_old_player_come_back") {}

    /// Keyed by day.
    const Table<ComebackDayRow>& getData() const { return conf_; }

private:
    Table<ComebackDayRow> conf_;
};

/// A mail that the server sends; the client reads only the rewards of a few.
struct MailTemplateRow {
    int id = 0;
    int mail_type = 0;
    std::string title_str;
    std::string content_str;
    std::vector<Reward> items;
};
BOOST_DESCRIBE_STRUCT(MailTemplateRow, (), (id, mail_type, title_str, content_str, items))

/// The invitation's reward tiers, paid by mail.
class InvitateConf : public BaseConf {
public:
    /// The invitees that each tier counts, in the order of `getData`.
    static constexpr std::array<int, 4> tierSizes{1, 3, 5, 10};

    InvitateConf();

    /// The mails of the tiers; a missing one is left out.
    const std::vector<const MailTemplateRow*>& getData() const { return tiers_; }

private:
    Table<MailTemplateRow> mails_;
    std::vector<const MailTemplateRow*> tiers_;
};

}  // namespace gb

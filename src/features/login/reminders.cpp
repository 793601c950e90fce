/*
 * Schedules the reminders of a config table as notifications on a phone. The offset of each row is
 * worked out from the wall clock, and a row still ahead is cancelled by its id and then scheduled
 * anew.
 */
#include "features/login/reminders.h"

#include "cache/globals.h"
#include "conf/table.h"
#include "engine/base/clock.h"
#include "features/login/sdk_bridge.h"
#include "features/login/sdk_codes.h"
#include "frame/managers.h"

namespace gb {
namespace {

struct ReminderRow {
    int id = 0;
    std::string title;
    std::string dec;
    int hour = 0;
    int minute = 0;
    /// The day and the month; today's when absent.
    std::optional<int> day, mouth;
};
BOOST_DESCRIBE_STRUCT(ReminderRow, (), (id, title, dec, hour, minute, day, mouth))

struct Notification {
    std::string packageName = "com.veltrano.lwxq.GameActivity";
    std::string tag = "once";
    std::string title;
    std::string ticker;
    std::string text;
    int64_t triggerOffset = 0;
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(Notification, (), (packageName, tag, title, ticker, text, triggerOffset, id))

int64_t secondsUntil(const ReminderRow& row) {
    const Clock& clock = wallClock();
    const Date today = clock.toDate(clock.now());
    // The year is the current one. At 10:00 a row for 12:30 with no day or month gives 9000
    // seconds, and one for 9:00 gives -3600.
    const Date due{today.year, row.mouth.value_or(today.month), row.day.value_or(today.day), row.hour,
                   row.minute};
    return clock.toTime(due) - clock.now();
}

}  // namespace

void G_Init_PushMsg___() {
    if (!globals().quor.onPhone()) return;
    NativeHost& host = mgr().sdk->host();
    for (const ReminderRow& row : Table<ReminderRow>("push_config")) {
        const Notification notification{.title = row.title,
                                        .ticker = row.dec,
                                        .text = row.dec,
                                        .triggerOffset = secondsUntil(row),
                                        .id = row.id};
        // A row that is due now or past is skipped before the cancel, so neither call is made for
        // it.
        if (notification.triggerOffset <= 0) continue;
        // The cancel comes first, as afterwards it would name the reminder just scheduled. The
        // doubled braces are fmt's escape: id 7 sends `{"id":7}`.
        host.extFunc(sdk_call::cancelNotification, fmt::format(R"({{"id":{}}})", row.id));
        host.extFunc(sdk_call::scheduleNotification, json::write(notification));
        log::debug("reminder {} in {} s", row.id, notification.triggerOffset);
    }
}

}  // namespace gb

#include "message/meal.h"

#include "conf/activity/activity_ids.h"
#include "conf/activity/gifts.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int portion = 50;
constexpr int daySeconds = 86400;

/// The meals collected today, by window id.
struct Meals {
    std::vector<int> collected;
};
BOOST_DESCRIBE_STRUCT(Meals, (), (collected))

int secondsOf(const ClockTime& time) {
    return time.hour * 3600 + time.minute * 60;
}

int secondOfDay() {
    const Date date = wallClock().toDate(wallClock().now());
    return date.hour * 3600 + date.minute * 60 + date.second;
}

/// The window that holds this second, or else the next one, today or tomorrow.
struct Window {
    const MealRow* row = nullptr;
    bool open = false;
    /// Until it opens, or while open until it closes.
    int seconds = 0;
};

/// The window that holds `now`, a second of the day, or else the next one; none opens at or before `after`.
Window windowFrom(int now, int after = -1) {
    const MealRow* first = nullptr;
    for (const MealRow& row : conf().eatChicken->getData()) {
        if (row.actTime.size() != 2) continue;
        const int start = secondsOf(row.actTime[0]), end = secondsOf(row.actTime[1]);
        if (!first) first = &row;
        if (start <= after) continue;
        if (now < start) return {&row, false, start - now};
        if (now < end) return {&row, true, end - now};
    }
    if (!first) return {};
    return {first, false, daySeconds - now + secondsOf(first->actTime[0])};
}

Window currentWindow() {
    return windowFrom(secondOfDay());
}

bool collected(Role& role, const MealRow& row) {
    const auto& done = role.today<Meals>().collected;
    return std::ranges::find(done, row.id) != done.end();
}

/// What the player waits for: the window now open, or once he has eaten in it the next one.
Window windowAhead(Role& role) {
    const Window now = currentWindow();
    if (!now.open || !collected(role, *now.row)) return now;
    return windowFrom(secondOfDay(), secondsOf(now.row->actTime[0]));
}

std::string timeTips(const MealRow* row) {
    if (!row) return "";
    const ClockTime& from = row->actTime[0];
    const ClockTime& to = row->actTime[1];
    return fmt::format("{:02}:{:02}-{:02}:{:02}", from.hour, from.minute, to.hour, to.minute);
}

bool collectable(Role& role, const Window& window) {
    if (!window.open || activityTimeLeft(role, activity_id::mealStamina) <= 0) return false;
    return !collected(role, *window.row);
}

MealStateReply mealState(Role& role, const MealStateRequest&) {
    const Window window = windowAhead(role);
    const bool canCollect = collectable(role, window);
    // Asked again when the window opens or closes.
    return {.isGet = canCollect ? 1 : 0,
            .lastTime = std::max(window.seconds, 1),
            .timeTips = timeTips(window.row)};
}

MealCollectReply collectMeal(Role& role, const MealCollectRequest&) {
    const Window window = currentWindow();
    require(collectable(role, window));
    role.today<Meals>().collected.push_back(window.row->id);
    role.addProperty(TILI, portion);
    return {.pointValue = portion, .timeTips = timeTips(windowAhead(role).row)};
}

}  // namespace

void installMeal(Rules& rules) {
    rules.on(mealState);
    rules.on(collectMeal);
    rules.onChange.add([](Role& role) { role.setProperty(REAND_CHIJI, collectable(role, currentWindow())); });
}

}  // namespace gb::dev

/*
 * Turns a raw island log entry into the line shown to the player. eventLine splits the entry,
 * finds the template by the id in field 0, fills it with the fields from 2 on and puts field 1 in
 * front. The card and item configs are held by reference and must outlive DigConf.
 */
#include "conf/dig/dig.h"

#include <charconv>
#include <ranges>
#include <vector>

#include "conf/card.h"
#include "conf/item.h"
#include "conf/text.h"
#include "engine/base/log.h"

namespace gb {
namespace {

constexpr int gold = 221051001, diamonds = 221051002;

/// The fields of an entry; those it lacks are empty.
struct EventFields {
    // Views into the entry's text, valid only as long as that text.
    std::vector<std::string_view> fields;

    std::string_view at(size_t position) const { return position < fields.size() ? fields[position] : ""; }
    int number(size_t position) const {
        const std::string_view text = at(position);
        // Stays 0 when the text is empty, does not start with a number or overflows an int; "12x"
        // gives 12.
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
};

EventFields fieldsOf(std::string_view entry) {
    EventFields split;
    for (const auto part : std::views::split(entry, '#')) split.fields.emplace_back(part.begin(), part.end());
    return split;
}

// State "2" looks up the text DIG_DEC_BOSS2.
std::string monsterName(std::string_view state) {
    return tr("DIG_DEC_BOSS" + std::string(state));
}

}  // namespace

DigConf::DigConf(const CardConf& cards, const ItemConf& items)
    : BaseConf("DigConf"), cards_(cards), items_(items), events_("wakuang_events") {}

std::string_view DigConf::getContentstr(int id) const {
    return columnOrEmpty(events_.find(id), &IslandEventRow::content_str);
}

std::optional<std::string> DigConf::eventLine(std::string_view entry) const {
    const EventFields event = fieldsOf(entry);
    const int id = event.number(0);
    const IslandEventRow* row = events_.find(id);
    if (!row) {
        log::debug("an island log entry of an unknown event: {}", entry);
        return std::nullopt;
    }
    const std::string_view pattern = row->content_str;
    // The field holds an item id, and that item's arg5 is the id of the currency. An item without
    // arguments gives 0, which event 40109 words as MONEY_HZ.
    const auto currencyOf = [&](size_t position) {
        const std::optional<ItemArgs> crystal = items_.getArg1(event.number(position));
        return crystal ? crystal->arg5 : 0;
    };
    std::string line;
    switch (id) {
        case 40101:
        case 40108:
        case 40111: line = fillPattern(pattern, {event.at(2)}); break;
        case 40102:
            line = fillPattern(
                pattern, {cards_.getName(event.number(2)), items_.getName(currencyOf(3)), event.number(4)});
            break;
        case 40103: line = fillPattern(pattern, {monsterName(event.at(2))}); break;
        case 40104:
        case 40105:
            line = fillPattern(pattern, {event.at(2), monsterName(event.at(3)), event.number(4)}) + "%";
            break;
        // The percent sign is added after the filling. For "40106#12:30#2#15" the template gets
        // the name of monster state 2 and the number 15, and the line is "12:30", the filled
        // template and "%".
        case 40106:
        case 40107: line = fillPattern(pattern, {monsterName(event.at(2)), event.number(3)}) + "%"; break;
        case 40109: {
            const int currency = currencyOf(3);
            const char* word = currency == gold ? "MONEY_JB" : currency == diamonds ? "MONEY_ZS" : "MONEY_HZ";
            line = fillPattern(pattern, {event.at(2), tr(word), event.number(4)});
            break;
        }
        case 40110: line = fillPattern(pattern, {event.at(2), event.at(3)}); break;
        // An event with a row but no case of its own shows its template unfilled.
        default: line = pattern;
    }
    // Nothing is put between the time and the text, so any space must come from the template.
    return std::string(event.at(1)) + line;
}

TongConf::TongConf() : BaseConf("TongConf"), guardians_("common_fuben") {}

}  // namespace gb

/*
 * Turns the map's event records into rows of coloured text. setData keeps the reply and picks out
 * the records that name another player, then selectTab clears the list and passes the chosen
 * records to addRow. That splits a record into fields and has eventLine weave them into the
 * event's template, following the pattern in lineTable. Records and templates share one format,
 * pieces separated by '#', and pieces and fields are both numbered from 1.
 */
#include "features/big_world/notice_view.h"

#include <charconv>
#include <map>

#include "cache/big_world.h"
#include "conf/big_world/big_world.h"
#include "features/battle/battle_gateway.h"
#include "features/big_world/big_world_proxy.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int logRules = 24;
constexpr int tabCount = 3;
constexpr float lineSize = 20;
constexpr Color white{255, 255, 255};
constexpr Color green{18, 255, 0};
constexpr Color red{255, 0, 0};
/// An event that shows its whole template, unsplit.
constexpr int bossNotice = 60204;

/// How each event's sentence is put together: Sn is the template's n-th piece, Fn the record's n-th field
/// and Nn the name of the point whose resource id field n holds; g and r colour them green and red.
const std::map<int, std::string_view>& lineTable() {
    // Built on the first call and kept. The patterns are views of string literals, so they stay
    // valid as long as the map does.
    static const std::map<int, std::string_view> lines{
        {60101, "S1 F4g S2 F5g S3 F6r S4 F7g S5 F8g S6 N9r S7"},
        {60102, "F4r S2 F7g S3 F8g S4 N9r S5"},
        {60103, "S1 F4r S2 F5g S3 F6g S4 F7g S5 N8r S6"},
        {60104, "S1 F4g S2 F5g S3 N8r S4 F6g S5 F7g S6"},
        {60105, "S1 F4g S2 F5g S3 N8r S4 F6g S5 F7g S6"},
        {60106, "S1 F4g S2 F5g S3 F6g S4 F7g S5 N8r S6"},
        {60107, "S1 F4g S2 F5g S3 F6g S4 F7g S5"},
        {60108, "S1 F4g S2 F5g S3 F6g S4"},
        {60109, "S1 F4g S2 F5g S3 F6g S4 F7g S5 F8g S6 F9r S7"},
        {60110, "S1 F4g S2 F5g S3 F6g S4 F7g S5"},
        {60111, "S1 F4g S2 F5g S3 F6g S4 F7g S5"},
        {60112, "S1 F4g S2 F5g S3 F6g S4 F7g S5 F8g S6"},
        {60113, "S1 F4g S2 F5g S3 F6g S4 F7g S5"},
        {60201, "F4r S2 F5g S3 F6g S4 F7g S5 F8g S6 F9g S7 N10r S8"},
        {60202, "S1 F4g S2 F5g S3 F6g S4 F7g S5 F8g S6 F9g S7"},
        {60203, "S1 F4g S2 F5g S3 F6g S4 F7r S5 F8r S6"},
        {bossNotice, ""},
    };
    return lines;
}

// Empty pieces are kept, so later numbers do not shift: "a##b" gives "a", "" and "b". An empty
// text gives one empty piece, so the result is never empty.
std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t hash = text.find('#', start);
        parts.emplace_back(text.substr(start, hash == std::string_view::npos ? hash : hash - start));
        if (hash == std::string_view::npos) return parts;
        start = hash + 1;
    }
}

// The whole text must be a number: "12" gives 12, while "", "12x" and a value too large for 64
// bits give none.
std::optional<int64_t> wholeOf(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Counted from 1; "" past the end.
const std::string& at(const std::vector<std::string>& parts, size_t number) {
    static const std::string none;
    // The reference points into parts, so it must not outlive that vector. A number out of range
    // yields the shared empty string, which lets short records through without a bounds check at
    // the callers.
    return number >= 1 && number <= parts.size() ? parts[number - 1] : none;
}

}  // namespace

std::vector<std::string> eventFields(std::string_view record) {
    return split(record);
}

Id64 eventId64(std::string_view decimal) {
    const std::optional<int64_t> value = wholeOf(decimal);
    if (!value || *value <= 0) return {};
    // The high half comes first: 4294967298, which is 2^32 + 2, becomes {1, 2}.
    return {uint32_t(uint64_t(*value) >> 32), uint32_t(uint64_t(*value) & 0xFFFFFFFFu)};
}

std::vector<TextRun> eventLine(const std::vector<std::string>& fields, std::string_view pattern,
                               const std::function<std::string(std::string_view resourceId)>& pointName) {
    const std::optional<int64_t> event = wholeOf(at(fields, 1));
    // A first field that is not a number is treated like an unknown event, and both return no
    // runs.
    const auto line = event ? lineTable().find(int(*event)) : lineTable().end();
    if (line == lineTable().end()) return {};
    // This has to come before the split and the token loop, as the event's pattern is empty and
    // would yield no runs.
    if (*event == bossNotice) return {{std::string(pattern), green, lineSize}};
    const std::vector<std::string> pieces = split(pattern);
    std::vector<TextRun> runs;
    std::string_view tokens = line->second;
    while (!tokens.empty()) {
        const size_t space = tokens.find(' ');
        const std::string_view token = tokens.substr(0, space);
        tokens = space == std::string_view::npos ? std::string_view{} : tokens.substr(space + 1);
        const bool coloured = token.back() == 'g' || token.back() == 'r';
        // Drops the leading letter and, if present, the colour letter: "N10r" gives 10 and "S1"
        // gives 1.
        const size_t number = size_t(wholeOf(token.substr(1, token.size() - (coloured ? 2 : 1))).value_or(0));
        const Color color = !coloured ? white : token.back() == 'g' ? green : red;
        switch (token.front()) {
            // Template pieces stay white whatever the token says, while fields and names take its
            // colour.
            case 'S': runs.push_back({at(pieces, number), white, lineSize}); break;
            case 'F': runs.push_back({at(fields, number), color, lineSize}); break;
            default: runs.push_back({pointName(at(fields, number)), color, lineSize}); break;
        }
    }
    // Pieces or fields that are empty or absent leave empty runs, which are dropped here. A line
    // of nothing else comes back empty, and addRow then skips the record.
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

void DWorldNotice::init() {
    for (int tab = 1; tab <= tabCount; ++tab)
        onTap(fmt::format("Tab_{}", tab), [this, tab] { selectTab(tab); });
    onTap("Button_rules", [] { showRules(logRules); });
}

void DWorldNotice::setData(const WorldLogReply& reply, int tab) {
    reply_ = reply;
    enemies_.clear();
    for (const std::string& record : reply_.selfs) {
        // Field 3 is the other player's id. Records where it is 0, absent or not a number have
        // nobody to take revenge on and stay out of this tab.
        if (eventId64(at(eventFields(record), 3))) enemies_.push_back(record);
    }
    selectTab(tab >= 1 && tab <= tabCount ? tab : own);
}

void DWorldNotice::selectTab(int tab) {
    // The tab is also stored in the cache, so code outside this view can tell which one was last
    // chosen.
    cache().BigWorld->setPage(tab);
    for (int other = 1; other <= tabCount; ++other)
        button(fmt::format("Tab_{}", other)).setHighlighted(other == tab);
    child<ListView>("List").clear();
    const std::vector<std::string>& records = tab == enemies ? enemies_
                                              : tab == own   ? reply_.selfs
                                                             : reply_.alls;
    for (const std::string& record : records) addRow(record);
}

void DWorldNotice::addRow(const std::string& record) {
    const bigworldmapConf& tables = *conf().BigWorld;
    const std::vector<std::string> fields = eventFields(record);
    const std::optional<int64_t> event = wholeOf(at(fields, 1));
    if (!event) return;
    std::vector<TextRun> line = eventLine(fields, tables.getItem(*event), [&](std::string_view id) {
        return std::string(tables.getName(wholeOf(id).value_or(0)));
    });
    // Checked before appendRow, so a skipped record leaves no blank row in the list.
    if (line.empty()) return;
    Node& row = child<ListView>("List").appendRow();
    row.child<Label>("Text_title").setText(std::string(tables.getTitle(*event).value_or("")));
    // Not every event has a title; the label is hidden for those that have none.
    row.child("Text_title").setVisible(tables.getTitle(*event).has_value());
    row.child<Label>("Text_line").setRuns(std::move(line));
    // Both ids are taken out of the local fields now, and the handlers below hold copies, since a
    // tap comes long after this method has returned.
    const Id64 fight = eventId64(at(fields, 2)), enemy = eventId64(at(fields, 3));
    row.child("Button_revenge").setVisible(bool(enemy));
    row.child("Button_replay").setVisible(bool(fight));
    row.child("Button_revenge").onTap({this, [this, enemy] {
                                           proxy().BigWorld->send_128013({.crossRoleId = enemy});
                                           closeSelfView();
                                       }});
    // Unlike revenge, a replay does not close the log.
    row.child("Button_replay").onTap({this, [fight] {
                                          proxy().battle->onSFight(WorldVideoRequest{.frId = fight});
                                      }});
}

}  // namespace gb

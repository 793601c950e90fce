/*
 * Forges messages full of awkward values by walking the reflected type of each, and pairs the
 * replies that carry lists with the pages that show them. Forging sets the spoil first; `fill`
 * then recurses through records, lists, maps and optionals and draws numbers and lengths by that
 * spoil. The random state runs on from one message to the next, so a mixed message depends on
 * those forged before it. The table of audiences at the end decides which pages each reply is
 * tried on.
 */
#include "support/hostile.h"

#include <algorithm>

namespace gb {
namespace {

using reflect::Kind;

constexpr int32_t unknownId = 987'654'321;

/// Calls `each` with every list of the value that is not within a record of another list.
void forOuterLists(const reflect::Type& type, const void* value,
                   const std::function<void(const reflect::Type&, const void*)>& each) {
    // Shared by the check for lists and the count of records, so both mean the same lists.
    switch (type.kind) {
        // The list is handed over but not entered, which keeps lists inside its records out.
        case Kind::list: each(type, value); break;
        case Kind::optional:
            // An unset optional counts 0 and is passed over; a set one counts 1.
            for (size_t i = 0; i < type.count(value); ++i)
                forOuterLists(*type.element, type.at(value, i), each);
            break;
        case Kind::record:
            for (const reflect::Field& field : type.fields)
                forOuterLists(*field.type, field.in(const_cast<void*>(value)), each);
            break;
        // Maps end the walk too, so a list inside a map's value is not visited, although `fill`
        // does fill it.
        default: break;
    }
}

}  // namespace

MsgRecord Forger::forge(const Definition& definition, Spoil spoil) {
    spoil_ = spoil;
    // No fixed length applies here, so every list takes its length from the spoil.
    outerLength_.reset();
    MsgRecord record{definition.method, 0, &definition, {definition.create(0), definition.destroy}};
    // An empty message stays just as its definition creates it. The record owns it and frees it
    // through the definition's destroy.
    if (spoil != Spoil::empty) fill(*definition.type, record.message.get());
    return record;
}

MsgRecord Forger::forgeLists(const Definition& definition, size_t records) {
    spoil_ = Spoil::mixed;
    // Each attempt starts from the same random state, so the result follows from the state at the
    // call and the count asked for, not from draws of attempts that were too long.
    const std::mt19937 start = random_;
    for (;;) {
        random_ = start;
        outerLength_ = records;
        MsgRecord record{definition.method, 0, &definition, {definition.create(0), definition.destroy}};
        fill(*definition.type, record.message.get());
        outerLength_.reset();
        const size_t size = frameOf(record).size();
        // A single record is returned even when its frame is longer than the limit, as there is
        // nothing left to cut.
        if (size <= longestFrame || records <= 1) return record;
        // The frame's size follows its records.
        records = std::max<size_t>(1, records * longestFrame / size * 9 / 10);
    }
}

int32_t Forger::number() {
    constexpr int32_t card = 231005001;
    // The island counters, which the client also changes itself.
    constexpr int32_t islandDots = 40719, revenges = 40722;
    switch (spoil_) {
        case Spoil::unknown: return unknownId;
        case Spoil::highest: return INT32_MAX;
        case Spoil::lowest: return INT32_MIN;
        default:
            // The 1 stands twice and so comes up twice as often as each of the others. The
            // extremes and the negative numbers are mixed in with plausible ones, so one message
            // can hold both.
            return anyOf({0, 1, 1, 2, 3, 11, 21, 304, -1, card, islandDots, revenges, unknownId, INT32_MAX,
                          INT32_MIN});
    }
}

size_t Forger::length() {
    // Only the mixed spoil varies the length, down to an empty list; the others use 2, so that
    // there is always something to show their number in.
    return spoil_ == Spoil::mixed ? anyOf({0, 1, 2, 7}) : 2;
}

void Forger::fill(const reflect::Type& type, void* value) {
    // An optional is always filled, so a record type that held an optional of itself would recurse
    // without end.
    switch (type.kind) {
        // Text that upsets formatting, bytes that are not valid UTF-8, a number in words' place,
        // and a line too wide for most labels, besides the empty string.
        case Kind::text:
            *static_cast<std::string*>(value) =
                anyOf<std::string>({"", "%s%d{}<", "\xff\xe7\x81", "-1", std::string(300, 'W')});
            break;
        // Even INT32_MAX times 1e290 is about 2.1e299, below the largest double of about 1.8e308,
        // so the result is huge but finite.
        case Kind::float64: *static_cast<double*>(value) = number() * anyOf({1.0, 1e290}); break;
        case Kind::list: {
            // The fixed length is put away while the elements are filled and restored afterwards.
            // With 1000 asked for, every outer list of the message gets 1000 records, while the
            // lists inside them keep to at most 7; otherwise the sizes would multiply.
            const std::optional<size_t> outer = std::exchange(outerLength_, std::nullopt);
            type.resize(value, outer.value_or(length()));
            for (size_t i = 0; i < type.count(value); ++i) fill(*type.element, type.at(value, i));
            outerLength_ = outer;
            break;
        }
        case Kind::optional:
            type.resize(value, 1);
            fill(*type.element, type.at(value, 0));
            break;
        case Kind::map:
            // The key is drawn like any other number. Under the spoils with one fixed number both
            // keys are equal, so the second insert meets the key of the first.
            for (size_t left = length(); left > 0; --left)
                fill(*type.element, type.insert(value, {.number = number()}));
            break;
        case Kind::record:
            for (const reflect::Field& field : type.fields) fill(*field.type, field.in(value));
            break;
        default: reflect::setWhole(type.kind, value, number());
    }
}

bool carriesList(const Definition& definition) {
    // Looks at a freshly created message, so a list behind an optional counts only if creation
    // sets that optional.
    const MsgRecord empty{definition.method, 0, &definition, {definition.create(0), definition.destroy}};
    bool found = false;
    forOuterLists(*definition.type, empty.message.get(),
                  [&](const reflect::Type&, const void*) { found = true; });
    return found;
}

size_t recordsOf(const Definition& definition, const void* message) {
    size_t records = 0;
    forOuterLists(*definition.type, message,
                  [&](const reflect::Type& type, const void* list) { records += type.count(list); });
    return records;
}

std::string frameOf(const MsgRecord& record) {
    return MsgPacket::createPacket(*record.definition, record.message.get(), record.status);
}

std::span<const Audience> audiences() {
    // Each row holds the first id, the last id, both included, and the pages that show those
    // replies. Rows may overlap, and a page may stand in several. The array is static, so the span
    // and the names taken from it stay valid for the whole program.
    static const Audience all[] = {
        {501005, 501009, {"ROLE"}},
        {501102, 501102, {"PACK", "FORMATION"}},
        {501202, 501202, {"FORMATION"}},
        {501301, 501304, {"ROLE"}},
        {503002, 503012, {"PACK"}},
        {503006, 503006, {"FRUIT_COMPOSE"}},
        {504002, 504015, {"FORMATION"}},
        {504009, 504010, {"COMPOSE"}},
        {505001, 505005, {"SHOP"}},
        {506001, 506001, {"LUCKYDRAW"}},
        {507001, 507003, {"COPY"}},
        {508001, 508007, {"FORMATION", "COMPOSE"}},
        {509001, 509003, {"MAILVIEW"}},
        {511001, 511201, {"SHOP"}},
        {511002, 511002, {"FIRST_VIEW_R"}},
        {512001, 512002, {"ADVENTUREVIEW"}},
        {513001, 513004, {"TASK", "ACHIEVEMENTVIEW"}},
        {514001, 514005, {"ATHLETICS"}},
        {515001, 515008, {"CLIMB_TOWER"}},
        {516011, 516012, {"ACTIVITYZHAOCAI"}},
        {516031, 516032, {"EATCHICKEN"}},
        {516051, 516051, {"GIFTPACKCODE"}},
        {516052, 516054, {"INVITATEFRIEND", "INVITATEDFRIENDLIST"}},
        {513003, 513003, {"INVITATEFRIEND"}},
        {516167, 516168, {"OLDPLAY"}},
        {516171, 516171, {"ACTIVE_TOUZI"}},
        {516177, 516177, {"JUEXINAWARD"}},
        {516179, 516179, {"ACTIVE_EXPANSION"}},
        {516182, 516184, {"ACTIVE_YEAR_CELEB"}},
        {516185, 516185, {"ACTIVE_LOGIN"}},
        {516041, 516042, {"LEVELBIGIFT"}},
        {516067, 516073, {"DOUBLE"}},
        {516134, 516135, {"RANKENTY", "ACT2SIGN"}},
        {516138, 516139, {"ACT2LUCKY"}},
        {516160, 516161, {"ACTIVENEWARED"}},
        {516162, 516163, {"ACTIVITYCORNUCOPIA"}},
        {516140, 516141, {"ACTIVITY", "ACTIVEVIPSHOP"}},
        {505006, 505007, {"ACTIVITY", "ACTIVE_INTEGRAL"}},
        {516071, 516071, {"ACTIVITY", "RANKENTY"}},
        {516061, 516066, {"CHARGEPERDAY", "CRAZYFEEDBACK", "CHARGECOUNT", "COMEBACK"}},
        {516081, 516082, {"RICHRANK"}},
        {516091, 516092, {"HITEGG"}},
        {516101, 516102, {"PALACE"}},
        {516103, 516103, {"CMPRANK"}},
        {516111, 516113, {"OPENACTPRAISE"}},
        {516121, 516122, {"OPENACTPALACE"}},
        {516131, 516133, {"ACT2CHARGECOUNT", "ACT2CHARGESINGLE"}},
        {516136, 516137, {"ACTIVEMONTH", "ACT2MONTHCARD"}},
        {516142, 516146, {"EVERYDAYGIFT"}},
        {516146, 516146, {"ACTIVETIANZS"}},
        {516151, 516161, {"RANKENTY", "ACTIVE100", "ACTIVE100_1"}},
        {516153, 516155, {"ACTIVENEWABAG"}},
        {516164, 516166, {"ACTIVITYHATCH", "ACTIVITYHATCHSTART", "ACTIVITYHATCHAWARD"}},
        {516144, 516145, {"CONSUMEGIFT"}},
        {516178, 516178, {"ACTIVE_EVERY_SINGLE"}},
        {511006, 511007, {"FIRST_CHARGE", "FIRST_VIEW_R"}},
        {516169, 516194, {"STARTSERVERVIEW", "ACTIVITY"}},
        {516186, 516186, {"ACTIVE_EXHANGE", "ACTIVE_MSG_EXHANGE"}},
        {516194, 516194, {"CRYSTALSHOPVIEW", "ACTIVE_CEXHANGE"}},
        {516180, 516181, {"ACTIVE_LEVEL"}},
        {516202, 516206, {"ACTIVITY"}},
        // The lucky stars.
        {516172, 516176, {"LUCKY_STAR_VIEW", "LUCKY_STAR_AWARD"}},
        {516202, 516206, {"LUCKY_STAR_VIEW2", "LUCKY_STAR_AWARD2"}},
        {516156, 516159, {"AWARDRANK", "AWARD_PAGE", "MAINLOTTERY"}},
        {516190, 516193, {"ACTIVE_CASH_AWARD", "ACTIVE_CASH_GAME", "ACTIVE_CASH_RANK"}},
        {516211,
         516216,
         {"RANKENTY", "ACT_MONOPOLY_VIEW", "MYSTERIUOUSSHOP", "MONO_RANK_VIEW", "TOURAWARDSVIEW"}},
        {516209, 516209, {"ACTIVITY", "UPDATEGIFT"}},
        {518001, 518007, {"FRIEND"}},
        {518101, 518302, {"CHATTING"}},
        {501201, 501201, {"CONTEST_MAIN", "CONTEST_COMPARE", "CONTEST_WIN_MIAN", "ATHLETICS", "FRIEND"}},
        {519001, 519202, {"CONTEST_MAIN", "CONTEST_COMPARE", "CONTEST_VIDEO", "CONTEST_SHOP"}},
        {519007, 519104, {"CONTEST_WIN_MIAN"}},
        {520001, 520011, {"DIG_MIAN", "DIG_INNER_MAIN", "DIG_CHALLENGE"}},
        {502006, 502007, {"DIG_MIAN"}},
        {520101, 520108, {"CAMP_MIAN"}},
        {502009, 502009, {"CROSS_WAR_MAIN"}},
        {522001, 522006, {"CROSS_WAR_XIN", "CROSS_XIN_DUIHUAN", "CROSS_SHOP_SH"}},
        {523001,
         523014,
         {"CROSS_WAR_MAIN", "CROSS_VEDIO", "CROSS_RANK", "CROSS_WIN_WAR", "CROSS_WIN_COMPARE",
          "CROSS_VIDEO_TRUE", "CROSS_WIN_MOBAO", "CROSS_2_GROUP", "CROSS_2_GUESS"}},
        {523015,
         523024,
         {"CROSS_2_MIAN", "CROSS_2_GUESS", "CROSS_2_GROUP", "CROSS_2_VIEDO", "CROSS_2_WINNER",
          "CROSS_VIDEO_TRUE"}},
        {517012, 517013, {"GUILD_FB_ENTER", "GUILD_FB"}},
        {517101, 517103, {"GUIILD_QIFU"}},
        {517201, 517202, {"GUILD_SHOP"}},
        {517301, 517306, {"GUILD_FB", "GUILD_FB_REWARD", "GUILD_TWO_RABK"}},
        {517501, 517502, {"GUILD_SCIENCE"}},
        {517001, 517011, {"GUILD_VIEW", "GUILD_MEMBER", "GUILD_DT"}},
        {517014, 517015, {"GUILD_VIEW"}},
        {517401, 517401, {"GUILD_VIEW"}},
        {520201, 520203, {"FORMATION"}},
        {521001, 521002, {"FUBEN_DAY"}},
        {525001, 525003, {"FRUIT_COMPOSE_PAGE", "FRUIT_COMPOSE"}},
        {526002, 526005, {"BOSS_MAIN"}},
        {527001, 527005, {"SCIENCECORE"}},
        {528001, 528020, {"DWORLD_MAIN"}},
        // The world record and the poll carry the tasks, which the task list over the map shows.
        {528001, 528001, {"DWORLD_TASK"}},
        {528011, 528011, {"DWORLD_TASK"}},
        {529001, 529002, {"INHERITING"}},
        {529101, 529103, {"ROLX_XL_MAIM"}},
        {801001, 803002, {"PACK", "FORMATION", "ROLE", "DIG_MIAN"}},
        {814001, 814001, {"TASK"}},
        {817001, 817001, {"GUILD_VIEW", "GUILD_MEMBER"}},
        {818001, 818002, {"CHATTING"}},
        {818004, 818006, {"CAMP_MIAN"}},
    };
    return all;
}

std::vector<ListReply> listReplies() {
    std::vector<ListReply> replies;
    for (const auto& [id, definition] : MsgDef().messages()) {
        // Requests go the other way, and a reply without a list has no records to multiply.
        if (isRequest(id) || !carriesList(*definition)) continue;
        std::vector<std::string_view> pages;
        for (const Audience& audience : audiences()) {
            // All rows are read, not just the first that fits: 516146 lies in 516142 to 516146 and
            // has a row of its own, so it is tried on both EVERYDAYGIFT and ACTIVETIANZS.
            if (id < audience.first || id > audience.last) continue;
            for (const std::string_view page : audience.pages)
                if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
        }
        // A reply that no row covers is still tried, on the main page, so a new message with a
        // list is not left out.
        if (pages.empty()) pages.push_back("MAIN");
        // One entry for each page, so 528011 yields two, DWORLD_MAIN and DWORLD_TASK.
        for (const std::string_view page : pages) replies.push_back({definition, page});
    }
    return replies;
}

std::optional<std::string_view> pageUnder(std::string_view page) {
    // The task list lies over the map, so the map has to be open first; for every other page there
    // is nothing to open beneath.
    if (page == "DWORLD_TASK") return "DWORLD_MAIN";
    return std::nullopt;
}

}  // namespace gb

/*
 * Answers questions about guild levels, the guild dungeon and the tech cups from seven tables. The
 * level getters share one pattern: lookUp finds the row and column reads one member, with nothing
 * for a missing row. The tech getters go through techValue instead, since that table pairs ids
 * with loosely typed values. guildProgressText stands outside the class and reaches the chapters
 * through the global conf().
 */
#include "conf/guild/guild.h"

#include "conf/registry.h"

namespace gb {

GuildConf::GuildConf()
    : BaseConf("GuildConf"),
      levels_("gonghui"),
      prayers_("gonghui_qifu"),
      chapters_("guild_chapter"),
      stages_("guild_fuben"),
      rankAwards_("guild_fuben_rank_award"),
      shop_("guild_shop"),
      tech_("guild_tech") {}

std::optional<int> GuildConf::getExp(int level) const {
    return column(lookUp(levels_, level), &GonghuiRow::exp);
}

std::optional<int> GuildConf::getLimitCount(int level) const {
    return column(lookUp(levels_, level), &GonghuiRow::limit_count);
}

std::optional<int> GuildConf::getMaxjingdu(int level) const {
    return column(lookUp(levels_, level), &GonghuiRow::qf_jindu);
}

std::optional<std::string> GuildConf::getSrc(int level) const {
    return column(lookUp(levels_, level), &GonghuiRow::src);
}

std::optional<std::map<int, std::vector<PrayerChestItem>>> GuildConf::getReward(int level) const {
    const GonghuiRow* row = lookUp(levels_, level);
    if (!row) return std::nullopt;
    std::map<int, std::vector<PrayerChestItem>> chests;
    // A level without awards is reported, yet the caller still gets an empty map; nullopt is kept
    // for an unknown level.
    if (row->qf_awards.empty()) Error(level);
    for (const PrayerChestItem& item : row->qf_awards) chests[item.threshold].push_back(item);
    return chests;
}

int GuildConf::getMaxChapterIdx() const {
    int most = 1;
    // The remainder strips the base: 5012 gives 12.
    for (const GuildChapterRow& row : chapters_) most = std::max(most, row.id % guild_fb::chapterBase);
    return most;
}

bool GuildConf::isForbiden(int number) const {
    const GuildChapterRow* row = chapters_.find(guild_fb::chapterId(number));
    return row && row->forbiden;
}

// The tech getters chain at, list and whole on the result unchecked, so a missing id must give the
// none value, not null.
const ConfValue& GuildConf::techValue(int id) const {
    const NameValueRow* row = tech_.find(id);
    return row ? row->value : ConfValue::none();
}

namespace {

TechPrize techPrize(const ConfValue& entry) {
    return {.number = entry.at(1).whole(),
            .itemId = entry.at(2).whole(),
            .amount = entry.at(3).whole(),
            .grand = entry.at(4).whole() == 1};
}

}  // namespace

std::optional<TechPrize> GuildConf::getTechList(int number) const {
    const ConfValue& entry = techValue(1).at(number);
    if (!entry) return std::nullopt;
    return techPrize(entry);
}

std::vector<TechPrize> GuildConf::getAllTechList() const {
    std::vector<TechPrize> prizes;
    for (const ConfValue& entry : techValue(1).list()) prizes.push_back(techPrize(entry));
    return prizes;
}

int GuildConf::getTechZS(int ordinal) const {
    // An ordinal of 0 or less reads the first price.
    return techValue(5).atOrLast(std::max(ordinal, 1)).whole();
}

TechTimes GuildConf::getTechTimes() const {
    return {.free_count = techValue(6).whole(), .max_reset = techValue(3).whole()};
}

int GuildConf::getMaxRecord() const {
    return techValue(4).whole();
}

std::string guildProgressText(int stageId) {
    const GuildChapterRow* chapter = conf().guild->getGuildChapter(guild_fb::chapterOfStage(stageId));
    if (!chapter) return "100%";
    // Stage 500203 is the third of chapter 5002: two stages lie behind it, so the title is
    // followed by 50%. The clamp holds the figure between 0% and 75%.
    const int stage = std::clamp(stageId % 10, 1, guild_fb::stagesPerChapter);
    return chapter->title + std::to_string((stage - 1) * 25) + "%";
}

}  // namespace gb

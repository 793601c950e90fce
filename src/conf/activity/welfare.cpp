/*
 * Loads the level gift, gold purchase and newbie task tables and answers lookups by level.
 */
#include "conf/activity/welfare.h"

namespace gb {

LevelBigGiftConf::LevelBigGiftConf() : BaseConf("LevelBigGiftConf"), level_gift_("level_gift") {
    for (const LevelGiftRow& row : level_gift_) rows_.push_back(&row);
}

const LevelGiftRow* LevelBigGiftConf::atLevel(int level) const {
    // Searches the level column, not the id, so it goes through the list in order and the first
    // row of that level wins.
    const auto found = std::ranges::find(rows_, level, &LevelGiftRow::level);
    return found == rows_.end() ? nullptr : *found;
}

zhaocaiConf::zhaocaiConf() : BaseConf("zhaocaiConf"), conf_("zhaocai_count") {}

int zhaocaiConf::getJb(int level) const {
    // lookUp writes the debug line; the 0 only replaces the missing column.
    return column(lookUp(conf_, level), &ZhaocaiRow::reward_jb).value_or(0);
}

StartServerConf::StartServerConf()
    : BaseConf("StartServerConf"),
      xs_task_("xs_task"),
      xs_task_open_("xs_task_open"),
      xs_btn_name_("xs_btn_name") {}

}  // namespace gb

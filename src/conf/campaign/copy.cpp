/*
 * Builds map picture paths and hands out list columns of the campaign tables, empty where the row
 * is missing.
 */
#include "conf/campaign/copy.h"

#include <fmt/core.h>

namespace gb {

// An id of "12" gives "res/maps/12.png".
std::string mapPicture(std::string_view mapid) {
    return fmt::format("res/maps/{}.png", mapid);
}

CopyConf::CopyConf()
    : BaseConf("CopyConf"), chapters_("fb_chapter"), stages_("base_fuben"), arenaSpeech_("arena_speak") {}

const std::vector<Reward>& CopyConf::get30AwardItems(int chapterId) const {
    return columnOrEmpty(getChapterInfo(chapterId), &ChapterRow::award);
}

// Only row 1 is read.
const std::vector<std::string>& CopyConf::getJJCSpeak() const {
    return columnOrEmpty(arenaSpeech_.find(1), &SpeechRow::speak);
}

}  // namespace gb

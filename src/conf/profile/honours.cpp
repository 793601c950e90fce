/*
 * Serves portraits and titles from their tables, and builds picture paths and head codes.
 */
#include "conf/profile/honours.h"

#include <fmt/core.h>

namespace gb {

HeadConf::HeadConf() : BaseConf("HeadConf"), conf_("head") {}

TitleConf::TitleConf() : BaseConf("TitleConf"), conf_("title_config") {}

std::string TitleConf::getIcon(int titleId) const {
    const HonourRow* row = conf_.find(titleId);
    return row ? fmt::format("res/views/ui_res/imagefont/{}.png", row->icon) : "";
}

std::string portraitPath(int sex, int headId) {
    // Sex 1 with portrait 7 gives "res/head/107.png".
    return fmt::format("res/head/{}{:02}.png", sex, headId);
}

int withPortrait(int code, int sex, int headId) {
    constexpr int sexDigit = 100'000'000;
    constexpr int portraits = 100;
    // A code of nine digits or more changes only its last two: 100000012 with portrait 7 becomes
    // 100000007, whatever `sex` is. A smaller code is replaced by one built from `sex`.
    return (code >= sexDigit ? code - code % portraits : sex % 10 * sexDigit) + headId % portraits;
}

}  // namespace gb

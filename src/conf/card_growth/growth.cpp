/*
 * Names the table behind each card growth config and reads a talent's first property bonus.
 */
#include "conf/card_growth/growth.h"

namespace gb {

CardExp::CardExp() : BaseConf("CardExp"), conf_("card_up_level_exp") {}

CardJinghuaConf::CardJinghuaConf() : BaseConf("ItemConf"), steps_("card_jinhua"), feeds_("card_att_evo") {}

CardTopoConf::CardTopoConf() : BaseConf("CardConf"), stages_("card_jinjie"), costs_("card_jinjie_item") {}

CardGift::CardGift() : BaseConf("CardGift"), conf_("card_tianfu") {}

std::optional<PropertyBonus> CardGift::getProadd(int id) const {
    const TalentRow* row = conf_.find(id);
    if (row && !row->prop_affect.empty()) return row->prop_affect.front();
    // A known talent with an empty bonus list ends here too, reported just like an unknown id.
    Error(id);
    return std::nullopt;
}

}  // namespace gb

/*
 * Reads single columns of the card and composing tables by id. For an unknown id, texts and lists
 * come back empty and most numbers come back as nothing, but the restraint type and the base stats
 * fall back to a number.
 */
#include "conf/card.h"

namespace gb {

CardConf::CardConf()
    : BaseConf("CardConf"),
      conf_("card"),
      hcheng_("card_equip_hecheng"),
      friendcard_("friend_card"),
      compseconf_("card_evo") {}

const std::string& CardConf::getName(int cardId) const {
    return columnOrEmpty(lookUp(conf_, cardId), &CardRow::name);
}

std::optional<int> CardConf::getImageSrc(int cardId) const {
    return column(lookUp(conf_, cardId), &CardRow::img_src);
}

std::optional<int> CardConf::getModel(int cardId) const {
    return column(lookUp(conf_, cardId), &CardRow::res_id);
}

const std::vector<int>& CardConf::getSkill(int cardId) const {
    return columnOrEmpty(lookUp(conf_, cardId), &CardRow::skills);
}

const std::string& CardConf::getSpeak(int cardId) const {
    return columnOrEmpty(lookUp(conf_, cardId), &CardRow::fight_speak);
}

// An unknown card counts as type 1, the same as the row's own default.
int CardConf::getKzType(int cardId) const {
    return column(find(cardId), &CardRow::kz_type).value_or(1);
}

std::optional<int> CardConf::getCost(int id) const {
    return column(lookUp(hcheng_, id), &ComposeCostRow::money_jb);
}

std::optional<int> CardConf::stat(int cardId, std::optional<int> CardRow::*member) const {
    const CardRow* row = lookUp(conf_, cardId);
    // The 0 becomes a filled optional, so a caller can tell an unknown card (0) from a known one
    // whose stat is unset (nothing).
    return row ? row->*member : 0;
}

}  // namespace gb

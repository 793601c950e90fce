#pragma once

#include "conf/base_conf.h"

namespace gb {

/// One form of a creature: a stage of a card item, or a monster.
struct CardRow {
    int id = 0;
    std::string name;
    /// The restraint type, 1 to 3.
    int kz_type = 1;
    /// The figure and the head.
    std::optional<int> res_id, img_src;
    std::vector<int> skills;
    /// Named after their property ids, but that 114 is power and 115 armour pierce.
    std::optional<int> att_102, att_103, att_105, att_106, att_107, att_108, att_109, att_110;
    std::optional<int> att_112, att_113, att_114, att_115;
    /// The cry that comes with an anger skill.
    std::string fight_speak;
};
BOOST_DESCRIBE_STRUCT(CardRow, (),
                      (id, name, kz_type, res_id, img_src, skills, att_102, att_103, att_105, att_106,
                       att_107, att_108, att_109, att_110, att_112, att_113, att_114, att_115, fight_speak))

struct ComposeCostRow {
    int id = 0;
    int money_jb = 0;
    /// The items of this quality.
    std::vector<Reward> items;
};
BOOST_DESCRIBE_STRUCT(ComposeCostRow, (), (id, money_jb, items))

/// The tuple {feed count, talent id}.
struct FusionTalent {
    int count = 0;
    int talent = 0;
};
BOOST_DESCRIBE_STRUCT(FusionTalent, (), (count, talent))

/// A stage of a card's fusion evolution. Each list has an entry for each card item that may be fed.
struct CardEvoRow {
    int id = 0;
    std::vector<int> cost_card_ids;
    std::vector<int> max_level;
    std::vector<std::vector<FusionTalent>> talent;
    /// The base key of the feed's stat rows.
    std::vector<int> att_suffix;
};
BOOST_DESCRIBE_STRUCT(CardEvoRow, (), (id, cost_card_ids, max_level, talent, att_suffix))

struct FriendCardRow {
    int id = 0;
    int lv = 0;
};
BOOST_DESCRIBE_STRUCT(FriendCardRow, (), (id, lv))

/// The key of a card item's fusion row. It does not fit 32 bits.
constexpr int64_t cardEvoKey(int64_t mId, int fusionStage) {
    return mId * 10 + fusionStage;
}

/// Reads the cards and their three small tables. A text or a list that is not there is empty.
class CardConf : public BaseConf {
public:
    CardConf();

    /// Null, without a debug line, for an unknown id.
    const CardRow* find(int cardId) const { return conf_.find(cardId); }

    const std::string& getName(int cardId) const;
    std::optional<int> getImageSrc(int cardId) const;
    std::optional<int> getModel(int cardId) const;
    const std::vector<int>& getSkill(int cardId) const;
    const std::string& getSpeak(int cardId) const;
    int getKzType(int cardId) const;

    // Base stats: 0 for an unknown id, and nothing where the row has none.
    std::optional<int> getAtt(int cardId) const { return stat(cardId, &CardRow::att_102); }
    std::optional<int> getdefence(int cardId) const { return stat(cardId, &CardRow::att_103); }
    std::optional<int> getHp(int cardId) const { return stat(cardId, &CardRow::att_105); }
    std::optional<int> getCri(int cardId) const { return stat(cardId, &CardRow::att_106); }
    std::optional<int> getHurtCri(int cardId) const { return stat(cardId, &CardRow::att_107); }
    std::optional<int> getDefCri(int cardId) const { return stat(cardId, &CardRow::att_108); }
    std::optional<int> getShangBi(int cardId) const { return stat(cardId, &CardRow::att_109); }
    std::optional<int> getMingzhong(int cardId) const { return stat(cardId, &CardRow::att_110); }
    std::optional<int> getXuanyun(int cardId) const { return stat(cardId, &CardRow::att_112); }
    std::optional<int> getDefXuanyun(int cardId) const { return stat(cardId, &CardRow::att_113); }
    std::optional<int> getPower(int cardId) const { return stat(cardId, &CardRow::att_114); }
    std::optional<int> getPojia(int cardId) const { return stat(cardId, &CardRow::att_115); }

    /// The gold that composing costs. The id is the quality plus 1000 for equipment, or 3000 for cards.
    std::optional<int> getCost(int id) const;
    /// Takes a `cardEvoKey`.
    const CardEvoRow* getItem(int64_t key) const { return compseconf_.find(key); }
    const FriendCardRow* getCardFriend(int id) const { return friendcard_.find(id); }

private:
    std::optional<int> stat(int cardId, std::optional<int> CardRow::*member) const;

    Table<CardRow> conf_;
    Table<ComposeCostRow> hcheng_;
    Table<FriendCardRow> friendcard_;
    Table<CardEvoRow> compseconf_;
};

}  // namespace gb

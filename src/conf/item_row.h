#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conf/jump.h"
#include "conf/value.h"

namespace gb {

/// Stat columns, named after their property ids. Those above 200 are percentages.
struct StatColumns {
    std::optional<int> power;
    std::optional<int> att_102, att_103, att_105, att_106, att_107, att_108, att_109, att_110, att_116;
    std::optional<int> att_119, att_120, att_121, att_122, att_123, att_124, att_125;
    std::optional<int> att_202, att_203, att_205, att_206, att_208, att_209, att_210, att_216;
};
BOOST_DESCRIBE_STRUCT(StatColumns, (),
                      (power, att_102, att_103, att_105, att_106, att_107, att_108, att_109, att_110, att_116,
                       att_119, att_120, att_121, att_122, att_123, att_124, att_125, att_202, att_203,
                       att_205, att_206, att_208, att_209, att_210, att_216))

/// The tuple {type, value}. Type 1 asks that the campaign stage `value` be cleared.
struct UltimateCondition {
    int type = 0;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(UltimateCondition, (), (type, value))

/// The columns of card items. A `_pre` column is the base key of the card's rows in a growth table.
struct CardItemColumns {
    /// The card and the name of each stage.
    std::vector<int> srcs;
    std::vector<std::string> jienname;
    std::string word;
    /// Levels, evolution steps, stages and the materials of a breakthrough.
    std::optional<int> sj_att_pre, jh_att_pre, jj_att_pre, jj_cl_pre;
    /// Negative when the genes are only previewed.
    std::optional<int> gene_pre;
    /// The bond group.
    std::optional<int> qinmi_id;
    /// Talents, and those inherited from the card that this one came from.
    std::vector<int> tianfu_ids, old_tianfu;
    /// The item that stands for the creature's kind.
    int type_id = 0;
    /// The successor and the predecessor by ultimate evolution, and the grade of its result; 0 for none.
    int new_id = 0, old_id = 0, zhuan = 0;
    std::vector<UltimateCondition> conditions;
    std::optional<int> iscard;
};
BOOST_DESCRIBE_STRUCT(CardItemColumns, (),
                      (srcs, jienname, word, sj_att_pre, jh_att_pre, jj_att_pre, jj_cl_pre, gene_pre,
                       qinmi_id, tianfu_ids, old_tianfu, type_id, new_id, old_id, zhuan, conditions, iscard))

/// Of a fragment: the item that it makes, and from how many. Of a double card: the multiplier.
/// Of an expedition crystal: its yield, and in `arg5` the item yielded.
struct ItemArgs {
    int arg1 = 0;
    int arg2 = 0;
    int arg5 = 0;
};
BOOST_DESCRIBE_STRUCT(ItemArgs, (), (arg1, arg2, arg5))

struct ItemRow : StatColumns, CardItemColumns {
    int id = 0;
    std::string name;
    std::string describe;
    /// A `pack_type`.
    std::optional<int> type;
    /// The quality, 1 to 7.
    std::optional<int> color;
    std::optional<int> sort;
    /// The icon; a card item has none of its own.
    std::optional<int> src;
    std::optional<int> modelSrc;
    /// 1 keeps the item out of the atlas.
    int no_tujian = 0;

    std::optional<int> part, suit_id, max_lvl, max_rank;
    /// The base keys of the strengthening and refining rows.
    std::optional<int> qh_att_pre, jl_att_pre;
    /// A rune's attribute, and the prefix of its level rows.
    std::optional<int> att_type, att_pre;

    /// What one unit of a consumable grants.
    int exp = 0;
    /// Above 0 for a fragment.
    std::optional<int> sp_type;
    std::optional<ItemArgs> args;
    int64_t use_time = 0;
    std::optional<int> time_limit;
    int is_limit = 0;
    int is_use_all = 0;
    /// What a chest may hold. Only the server reads it.
    std::vector<WeightedReward> drops;
    /// Where using the item leads.
    std::optional<JumpRecord> viewid;

    /// Where to get it: jump records, or for a material {"COPY_CHAPTER", difficulty, chapter, stage}.
    std::vector<ConfValue> formView;
    /// A material's description, title and difficulty text for each source.
    std::vector<std::vector<std::string>> jump_desc;
    std::vector<std::string> jump_font, mode;

    std::optional<int> buy_price, buy_type, price;
    /// A red packet's kind, shares, total and money type.
    std::optional<int> ext_type, ext01, ext02, ext03;
};
BOOST_DESCRIBE_STRUCT(ItemRow, (StatColumns, CardItemColumns),
                      (id, name, describe, type, color, sort, src, modelSrc, no_tujian, part, suit_id,
                       max_lvl, max_rank, qh_att_pre, jl_att_pre, att_type, att_pre, exp, sp_type, args,
                       use_time, time_limit, is_limit, is_use_all, drops, viewid, formView, jump_desc,
                       jump_font, mode, buy_price, buy_type, price, ext_type, ext01, ext02, ext03))

}  // namespace gb

#pragma once

#include "conf/base_conf.h"

namespace gb {

/// A hole of the fruit tree. Its id is 1, then seat, page, step and hole in two digits each; the table has
/// seat 00 alone, which stands for all.
struct FruitRow {
    int id = 0;
    /// The step.
    int jie = 0;
    /// The quality of its frame.
    int color = 1;
    int cost_jb = 0;
    int fruit_icon = 0;
    int power = 0;
    std::optional<int> att_102, att_105, att_103, att_116, att_106, att_108, att_110, att_109;
    std::optional<int> att_120, att_119, att_107, att_125, att_122, att_123, att_124, att_121;
    std::vector<Reward> cons;
    /// The holes that composing it opens.
    std::vector<int> open_hole;

    struct Attribute {
        int property = 0;
        /// Its entry in the list of captions, from 1.
        int label = 0;
        int value = 0;
    };
    /// Those that it has, in the order of their captions.
    std::vector<Attribute> attributes() const;
    int page() const { return id / 10'000 % 100; }
};
BOOST_DESCRIBE_STRUCT(FruitRow, (),
                      (id, jie, color, cost_jb, fruit_icon, power, att_102, att_105, att_103, att_116,
                       att_106, att_108, att_110, att_109, att_120, att_119, att_107, att_125, att_122,
                       att_123, att_124, att_121, cons, open_hole))

class FruitConf : public BaseConf {
public:
    static constexpr int pageCount = 2;

    FruitConf();

    /// The table's id for a hole of any seat.
    static constexpr int rowId(int holeId) { return holeId % 1'000'000 + 100'000'000; }

    /// Null after a debug line.
    const FruitRow* getItemData(int id) const;
    // In ascending order.
    std::vector<const FruitRow*> getDataByIdxPage(int page) const;
    std::vector<const FruitRow*> getDataByIdxPageStep(int page, int step) const;
    int getStepNum(int page) const;

private:
    Table<FruitRow> holes_;
};

}  // namespace gb

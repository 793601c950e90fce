/*
 * Covers the table reader from JSON text to typed rows: key order, absent fields, broken files and
 * the sharing of rows between readers. The tests write their own files into the writable folder
 * and then build a Table, since the file is read at that point. Comparing row addresses shows
 * whether a table was shared or read again.
 */
#include "conf/table.h"

#include "conf/item.h"
#include "conf/value.h"
#include "support/model_test.h"

namespace gb {
namespace {

// The optional price tells an absent field from a zero one.
struct SampleRow {
    int id = 0;
    std::optional<int> price;
    std::vector<Reward> award;
    ConfValue extra;
};
// The reader can only fill members listed here, so a new field has to be added to this list too.
BOOST_DESCRIBE_STRUCT(SampleRow, (), (id, price, award, extra))

class Tables : public ModelTest {
protected:
    void deliver(std::string_view name, std::string_view text) {
        ASSERT_TRUE(writeFile(writable_.path() + tablePath(name), text));
    }
};

TEST_F(Tables, RowsAreFoundByLongKeysAndWalkedInOrder) {
    deliver("sample", R"({"2310050011": {"id": 2147483647, "price": 0, "extra": ["SHOP", 2.5, [[7, 8]]]},
                          "9": {"id": 9, "award": [[221051001, 5]]}})");
    const Table<SampleRow> table("sample");
    // 2310050011 is above the largest 32-bit int, so keys need 64 bits. As text it would also sort
    // before "9".
    EXPECT_EQ(table.keys(), (std::vector<int64_t>{9, 2310050011}));
    EXPECT_EQ(table.begin()->award, (std::vector<Reward>{{221051001, 5}}));
    EXPECT_EQ(table.find(9)->price, std::nullopt);
    EXPECT_FALSE(table.find(9)->extra);
    EXPECT_EQ(table.find(10), nullptr);

    const SampleRow& row = *table.find(2310050011);
    EXPECT_EQ(row.price, 0);
    EXPECT_EQ(row.extra.at(1).text(), "SHOP");
    EXPECT_EQ(row.extra.at(2).real(), 2.5);
    // Position 9 is past the three entries, so atOrLast falls back to the third, [[7, 8]].
    EXPECT_EQ(row.extra.atOrLast(9).rewards(), (std::vector<Reward>{{7, 8}}));
    // Reading past the end gives an empty value that can itself be indexed, so lookups may be
    // chained.
    EXPECT_FALSE(row.extra.at(4).at(1));
}

TEST_F(Tables, ABadTableIsEmptyAndNamedInAnError) {
    for (const char* text : {"", "{", "[]", R"({"x": {}})", R"({"1": {}, "2": {"price": "free"}})"}) {
        // The empty text stands for a file that was not written. It has to come first, as later
        // passes leave a file behind.
        if (*text) deliver("broken", text);
        const Table<SampleRow> table("broken");
        // In the last case row 1 is valid, yet the bad price in row 2 empties the whole table.
        EXPECT_TRUE(table.empty() && !table.find(1)) << text;
        const auto errors = log_.takeErrors();
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("broken"), std::string::npos);
    }
}

TEST_F(Tables, ReadersShareRowsUntilAnUpdateReplacesTheFile) {
    constexpr int gold = 221051001;
    EXPECT_EQ(Table<ItemRow>("item").find(gold), conf().Item->getItemConf(gold));
    deliver("item", R"({"221051001": {"name": "新金币"}})");
    EXPECT_EQ(ConfRegistry().Item->getName(gold), "新金币");
}

TEST_F(Tables, KeptRowsOutliveTheirReadersAndOnlyAChangedFileIsReadAgain) {
    deliver("sample", R"({"1": {"price": 5}})");
    deliver("other", R"({"1": {"price": 6}})");
    const SampleRow* sample = nullptr;
    std::optional<KeptTables> kept;
    {
        const Table<SampleRow> first("sample"), second("other");
        sample = first.find(1);
        // The keeper has to be made while both readers are alive; after the block it alone holds
        // on to their rows.
        kept.emplace();
    }
    deliver("other", R"({"1": {"price": 7}})");
    // The same address means the untouched file was not read again.
    EXPECT_EQ(Table<SampleRow>("sample").find(1), sample);
    EXPECT_EQ(Table<SampleRow>("other").find(1)->price, 7);
}

}  // namespace
}  // namespace gb

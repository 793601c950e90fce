#include <gtest/gtest.h>

#include "features/big_world/notice_view.h"

namespace gb {
namespace {

std::string words(const std::vector<TextRun>& runs) {
    std::string all;
    for (const TextRun& run : runs) all += run.text + "|";
    return all;
}

TEST(EventLine, FieldsFillTheTemplateInTheOrderAndColoursOfTheirEvent) {
    const auto name = [](std::string_view id) {
        return id == "10401" ? std::string("LV1 徽章") : std::string();
    };
    const std::string robbed = "#试图抢占你在坐标（#，#）的#，可惜打不过你，灰溜溜走了";
    const std::vector<TextRun> line =
        eventLine(eventFields("60102#0#1234#阿岩#12#30#5#7#10401"), robbed, name);
    // The hour and the minute are not shown; the point is named by its id.
    EXPECT_EQ(words(line), "阿岩|试图抢占你在坐标（|5|，|7|）的|LV1 徽章|，可惜打不过你，灰溜溜走了|");
    EXPECT_EQ(line[0].color, (Color{255, 0, 0}));
    EXPECT_EQ(line[2].color, (Color{18, 255, 0}));
    EXPECT_EQ(line[1].color, (Color{255, 255, 255}));

    const std::string notice = "携带宝藏的野外BOSS已出现在地图中！";
    EXPECT_EQ(words(eventLine(eventFields("60204#0#0#1#2"), notice, name)), notice + "|");
    // A record shorter than its line leaves the missing values out; an unknown event shows nothing.
    EXPECT_EQ(words(eventLine(eventFields("60110#5678#0#9"), "你#点#分攻打了（#，#）矿点", name)),
              "你|9|点|分攻打了（|，|）矿点|");
    EXPECT_TRUE(eventLine(eventFields("99999#0#0"), "#", name).empty());
}

TEST(EventLine, IdsAreWhole64BitDecimals) {
    EXPECT_EQ(eventId64("5678"), (Id64{0, 5678}));
    EXPECT_EQ(eventId64("4294967297"), (Id64{1, 1}));
    EXPECT_FALSE(eventId64("0"));
    EXPECT_FALSE(eventId64("-3"));
    EXPECT_FALSE(eventId64("12ab"));
    EXPECT_FALSE(eventId64(""));
}

}  // namespace
}  // namespace gb

// The benchmarks' tour of the screens, at the shortest design height and at the tallest: every screen on its
// way is inspected as a journey's are, so that a layout that does not follow the height fails here.

#include "veteran.h"

namespace gb {
namespace {

/// The design height of the tallest phones that the layouts follow, 640 by 1422 for 9 by 20.
constexpr int tallestHeight = 1422;

/// While the pictures of every test are taken at one height, the tour at the other height waits for its turn.
std::optional<int> heightOfPictures() {
    const char* height = std::getenv("GLYPHBEAST_HEIGHT");
    if (!std::getenv("GLYPHBEAST_SHOTS") || !height) return std::nullopt;
    return std::stoi(height);
}

class Tour : public testing::WithParamInterface<int>, public bench::Veteran {
protected:
    Tour() : Veteran(float(heightOfPictures().value_or(GetParam()))) {}

    void SetUp() override {
        if (heightOfPictures().value_or(GetParam()) != GetParam())
            GTEST_SKIP() << "the pictures are taken at " << *heightOfPictures() << " high";
    }
};

TEST_P(Tour, ShowsEveryScreenWhole) {
    for (const bench::Route& route : bench::tour()) {
        SCOPED_TRACE(route.screen);
        open(route);
        settle();
        returnToCity();
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, Tour, testing::Values(int(CONFIG_SCREEN_HEIGHT), tallestHeight),
                         [](const testing::TestParamInfo<int>& height) {
                             return std::to_string(height.param);
                         });

}  // namespace
}  // namespace gb

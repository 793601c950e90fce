// The pictures of the screens that several tests show.

#include <filesystem>
#include <fstream>

#include "support/driver.h"

namespace gb {
namespace {

// A file that cannot be opened reads as an empty string, so a missing picture fails the
// comparison.
std::string contentOf(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// "Tour.bag" sorts before the other two names and keeps its place against them, but a later
// picture of its own replaces it. A new run starts the contest afresh.
TEST(Shots, KeepTheFirstTestsByNameWhicheverOrderTheyCameIn) {
    const TempFolder folder;
    const std::string shot = folder.path() + "PackView-960.png";
    const auto save = [&](const std::string& test, const std::string& picture, const std::string& run = "1") {
        const std::string aside = shot + ".aside";
        // The temporary stream closes with this statement, so the picture is fully written before
        // keepShot() takes it.
        std::ofstream(aside) << picture;
        keepShot(aside, shot, run, test);
        EXPECT_FALSE(std::filesystem::exists(aside)) << test;
    };
    save("Tour.formation", "formation");
    EXPECT_EQ(contentOf(shot), "formation");
    save("Tour.bag", "bag, first");
    save("Tour.bag", "bag, as it last saw the screen");
    save("Tour.formation", "formation again");
    save("Tour.guild", "guild");
    EXPECT_EQ(contentOf(shot), "bag, as it last saw the screen");
    save("Tour.guild", "guild, in the next run", "2");
    EXPECT_EQ(contentOf(shot), "guild, in the next run");
}

}  // namespace
}  // namespace gb

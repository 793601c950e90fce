#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/render/packed.h"
#include "support/driver.h"

namespace gb {
namespace {

Pixels noise(int width, int height) {
    Random random(7);
    Pixels pixels(width, height);
    for (Color& color : pixels.data) {
        color.a = uint8_t(random.between(0, 255));
        for (uint8_t* channel : {&color.r, &color.g, &color.b})
            *channel = uint8_t(random.between(0, color.a));
    }
    return pixels;
}

uint8_t mean(uint8_t a, uint8_t b) {
    return uint8_t((a + b + 1) / 2);
}

Color mean(Color a, Color b) {
    return {mean(a.r, b.r), mean(a.g, b.g), mean(a.b, b.b), mean(a.a, b.a)};
}

TEST(PixelsTest, PackedPicturesReadBackExactlyAndDamagedOnesAreRefused) {
    const Pixels picture = noise(37, 11);
    const std::vector<uint8_t> file = packed(picture, 9);
    const auto read = readPacked(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 37);
    EXPECT_EQ(read->height, 11);
    EXPECT_EQ(read->data, picture.data);

    const auto changed = [&](size_t at) {
        std::vector<uint8_t> damaged = file;
        damaged[at] ^= 0x10;
        return damaged;
    };
    // The signature takes 8 bytes, the width, the height and the check word 4 each; the pixels follow.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"cut short", {file.begin(), file.end() - 9}},
        {"another signature", changed(3)},
        {"another width", changed(8)},
        {"a damaged check word", changed(16)},
        {"damaged pixels", changed(file.size() - 1)},
    };
    for (const auto& [what, damaged] : cases) EXPECT_FALSE(readPacked(damaged)) << what;
}

TEST(PixelsTest, LoadingReadsPackedPicturesAndPngFilesAlike) {
    const TempFolder folder;
    // A PNG file holds colours not yet multiplied by their alpha, so this one is opaque.
    Pixels picture = noise(5, 4);
    for (Color& color : picture.data) color.a = 255;
    const std::vector<uint8_t> file = packed(picture, 9);
    writeFile(folder.path() + "packed.png", std::string(file.begin(), file.end()));
    ASSERT_TRUE(picture.save(folder.path() + "plain.png"));
    for (const char* name : {"packed.png", "plain.png"}) {
        const auto loaded = Pixels::load(folder.path() + name);
        ASSERT_TRUE(loaded) << name;
        EXPECT_EQ(loaded->data, picture.data) << name;
    }
}

TEST(PixelsTest, HalvingAPictureTakesTheRoundedMeanOfEachPairOnEitherAxis) {
    // Wide enough for whole registers and a remainder.
    const Pixels picture = noise(22, 6);
    const Pixels half = picture.shrunk(11, 3);
    ASSERT_EQ(half.width, 11);
    ASSERT_EQ(half.height, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 11; ++x) {
            const Color left = mean(picture.at(2 * x, 2 * y), picture.at(2 * x, 2 * y + 1));
            const Color right = mean(picture.at(2 * x + 1, 2 * y), picture.at(2 * x + 1, 2 * y + 1));
            EXPECT_EQ(half.at(x, y), mean(left, right)) << x << "," << y;
        }
    }
}

TEST(PixelsTest, TheBlockOfALargePictureServesTheNextOneOfASizeAlike) {
    // Of sizes that no other picture in the tests has, so that no block of theirs comes between.
    const void* block = Pixels::unwritten(1003, 601).data.data();
    const Pixels far = Pixels::unwritten(1003, 290);
    EXPECT_NE(far.data.data(), block) << "a picture less than half its size leaves it to a larger one";
    const Pixels near = Pixels::unwritten(1003, 500);
    EXPECT_EQ(near.data.data(), block);
    const Pixels next = Pixels::unwritten(1003, 500);
    EXPECT_NE(next.data.data(), block);
}

TEST(PixelsTest, ShrinkingByAnyShareWeighsTheSameInRegistersAsOnePixelAtATime) {
    // Of 22 columns the first 20 go four at a time and the last two one by one; 1 and 21 are the same.
    Pixels picture = noise(22, 9);
    for (int y = 0; y < 9; ++y) picture.at(21, y) = picture.at(1, y);
    const Pixels shrunk = picture.shrunk(22, 6);
    // The first new row takes two thirds of the first row and a third of the second, in 256ths.
    const auto first = [&](auto channel) {
        return uint8_t((128 + 171 * picture.at(1, 0).*channel + 85 * picture.at(1, 1).*channel) >> 8);
    };
    EXPECT_EQ(shrunk.at(1, 0),
              (Color{first(&Color::r), first(&Color::g), first(&Color::b), first(&Color::a)}));
    for (int y = 0; y < 6; ++y) EXPECT_EQ(shrunk.at(21, y), shrunk.at(1, y)) << y;
}

TEST(PixelsTest, ShrinkingAcrossByAThirdWeighsEachPairOfNewPixelsFromThreeOld) {
    // Wide enough that the last pixels are weighed with those past the end of the row.
    const Pixels picture = noise(33, 2);
    const Pixels shrunk = picture.shrunk(22, 2);
    const auto blend = [](Color major, Color minor) {
        const auto channel = [&](auto part) {
            return uint8_t((128 + 171 * major.*part + 85 * minor.*part) >> 8);
        };
        return Color{channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 22; x += 2) {
            const int first = x / 2 * 3;
            EXPECT_EQ(shrunk.at(x, y), blend(picture.at(first, y), picture.at(first + 1, y))) << x;
            EXPECT_EQ(shrunk.at(x + 1, y), blend(picture.at(first + 2, y), picture.at(first + 1, y))) << x;
        }
    }
}

}  // namespace
}  // namespace gb

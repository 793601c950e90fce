/*
 * Checks what the engine draws and how it holds pictures and glyphs, on three levels: the pixels
 * of a captured frame, the vertices and batches of a draw list, and the uploads that stay valid in
 * the atlas. The fixture is also the driver, so a test places nodes in an empty scene and runs
 * frames itself. Time out of sight is counted in built frames, which is why many tests build the
 * stage in a loop. Files written to the writable folder stand in for shipped ones. Errors logged
 * on purpose have to be taken before the test ends, because the log watch turns leftover ones into
 * failures.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <functional>
#include <set>
#include <span>
#include <tuple>

#include "engine/audio/audio.h"
#include "engine/host/engine.h"
#include "engine/io/files.h"
#include "engine/io/key_value_store.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/fonts.h"
#include "engine/ui/controls.h"
#include "engine/ui/panel.h"
#include "support/driver.h"
#include "support/inspection.h"

namespace gb {
namespace {

class DrawingTest : public testing::Test, public Driver {
protected:
    DrawingTest() {
        // An empty scene, so that each pixel, vertex and batch a test counts comes from its own
        // nodes.
        stage().replaceScene(makeNode());
        frame();
    }

    template <class T, class... Args>
    T& place(Vec2 position, Args&&... args) {
        T& node = stage().scene()->add<T>(std::forward<Args>(args)...);
        // With the anchor at the top left, `position` is the corner of the node and its size runs
        // right and down from there. Nodes added without this helper keep their own anchor.
        node.setAnchor({0, 0});
        node.setPosition(position);
        return node;
    }

    /// A change to a node drawn in a clipping box, or to the box.
    template <class T>
    struct Change {
        const char* what;
        std::function<void(Node& box, T& node)> apply;
    };

    /// After each change, a node that had stood still for two frames draws the same corners as one made
    /// just then. `make` adds the node to the box.
    template <class T>
    void expectStillDrawnAsNew(const std::function<T&(Node& box)>& make, std::span<const Change<T>> changes) {
        // Builds a new box and node on every call, draws `framesBefore` frames, makes the change
        // and returns the corners of the next frame. Zero frames give the reference that a node
        // without any history draws.
        const auto drawn = [&](const Change<T>& change, int framesBefore) {
            Node& box = place<Node>({0, 0});
            box.setSize({640, 960});
            box.setClips(true);
            T& node = make(box);
            for (int i = 0; i < framesBefore; ++i) renderer().build(stage());
            change.apply(box, node);
            std::vector<std::tuple<float, float, uint32_t, float, float>> corners;
            for (const Vertex& vertex : renderer().build(stage()).vertices()) {
                const Color color = vertex.color;
                // The cast comes first because a red of 128 or more, shifted by 24 as a signed
                // int, would run into the sign bit.
                corners.emplace_back(vertex.position.x, vertex.position.y,
                                     uint32_t(color.r) << 24 | color.g << 16 | color.b << 8 | color.a,
                                     vertex.uv.x, vertex.uv.y);
            }
            // Leaves the scene empty for the next call, whose corners must not include these.
            box.removeFromParent();
            return corners;
        };
        for (const Change<T>& change : changes) {
            const auto fresh = drawn(change, 0);
            // Two empty lists would compare equal, so a change that makes the node vanish
            // altogether has to fail here.
            EXPECT_FALSE(fresh.empty()) << change.what;
            EXPECT_EQ(drawn(change, 2), fresh) << "after a change of " << change.what;
        }
    }

    void writePicture(const std::string& name, Color color) {
        writeFile(writable.path() + name, "");
        // One flat colour, so that a sprite stretched to any size shows the same value at every
        // point inside it.
        Pixels(8, 8, color).save(writable.path() + name);
    }

    void expectColor(Vec2 point, Color expected) {
        // Every call draws a frame of its own, so several checks in a row also look at successive
        // frames.
        const Pixels picture = capture();
        const Vec2 pixel = renderer().toPixel(point);
        const Color drawn = picture.at(int(pixel.x), int(pixel.y));
        // Alpha is left out, and a difference of 3 is allowed for rounding in blending and
        // scaling.
        for (const auto channel : {&Color::r, &Color::g, &Color::b})
            EXPECT_NEAR(drawn.*channel, expected.*channel, 3) << point.x;
    }

    static std::vector<std::u32string> linesOf(const std::string& text, float width) {
        const TextRun run{text};
        // The layout is given a view of the one run, which therefore has to be a named local that
        // outlives it.
        const TextLayout layout({&run, 1}, {.size = 20, .wrapWidth = width});
        std::vector<std::u32string> lines;
        for (const TextLayout::Line& line : layout.lines) {
            lines.emplace_back();
            // A line is the range of cells from `firstCell` up to but not including `endCell`;
            // joining their characters gives back the text, with its spaces and line breaks.
            for (size_t i = line.firstCell; i < line.endCell; ++i) lines.back() += layout.cells[i].character;
        }
        return lines;
    }
};

TEST_F(DrawingTest, BlendsFiltersAndClipsShareOneDrawCall) {
    writePicture("red.png", {200, 0, 0});
    Panel& floor = place<Panel>({0, 0});
    floor.setSize({400, 100});
    floor.setFill({0, 0, 100});
    floor.setClips(true);
    const auto red = [&](float x) -> Sprite& {
        Sprite& sprite = floor.add<Sprite>("red.png");
        // Taller than the floor's 100, so that the clip has something to cut.
        sprite.setSize({60, 400});
        sprite.setPosition({x, 50});
        return sprite;
    };
    red(50).setOpacity(128);
    red(150).setBlend(Blend::additive);
    red(250).setGrey(true);
    red(350).setRotation(10);

    // Half opacity mixes 200 red into 100 blue: 200 * 128 / 255 is about 100, and the blue that
    // remains about 50. The additive one keeps both, 200 and 100. Grey weighs red at about 0.3,
    // which gives 60.
    expectColor({50, 50}, {100, 0, 50});
    expectColor({150, 50}, {200, 0, 100});
    expectColor({250, 50}, {60, 60, 60});
    expectColor({350, 90}, {200, 0, 0});
    // Ten units below the floor's lower edge, where the tilted picture would still reach if it
    // were not clipped.
    expectColor({360, 110}, colors::black);
    EXPECT_EQ(renderer().build(stage()).batches().size(), 1u);

    floor.setPosition({0, -500});
    // The floor now spans -500 to -400, wholly above the screen, so neither it nor its clipped
    // children may leave any vertices.
    EXPECT_TRUE(renderer().build(stage()).vertices().empty());
}

TEST_F(DrawingTest, APictureInTheWritableFolderReplacesTheShippedOneAtItsSize) {
    writePicture(images().get("btn.FRAME.1").path, {0, 255, 0});
    // The new file is only 8 by 8. The size still comes from the manifest, and the pixel at 90, 90
    // proves that the picture is stretched to it.
    EXPECT_EQ(place<Sprite>({0, 0}, "btn.FRAME.1").size(), Size(100, 100));
    expectColor({90, 90}, {0, 255, 0});
}

TEST_F(DrawingTest, LargePicturesReadAheadShowInTheirFirstFrameAndABrokenOneGivesOneLine) {
    const std::string& plain = images().get("scene.hall").path;
    const std::string& damaged = images().get("scene.night").path;
    const std::string& undrawn = images().get("scene.meadow").path;
    writePicture(plain, {0, 255, 0});
    writePicture(undrawn, {0, 0, 255});
    writeFile(writable.path() + damaged, "rubbish");
    // Draws the stage before the sprites exist, so that the capture below is the first frame in
    // which they can appear.
    renderer().build(stage());
    place<Sprite>({0, 0}, plain).setSize({100, 100});
    place<Sprite>({200, 0}, damaged).setSize({100, 100});
    // Hidden before any frame is built: its file may be read ahead, but no frame draws it.
    place<Sprite>({400, 0}, undrawn).setVisible(false);
    expectColor({50, 50}, {0, 255, 0});
    // Only the damaged picture may complain. Taking the line also keeps it from failing the test
    // at its end.
    EXPECT_EQ(logs.takeErrors().size(), 1u);

    // What was read ahead for a frame that did not draw it is read again when it shows.
    writePicture(undrawn, {255, 0, 0});
    // Clears the scene so that this sprite comes new; blue here would mean that the earlier
    // contents had been kept.
    stage().scene()->removeAllChildren();
    place<Sprite>({0, 0}, undrawn).setSize({100, 100});
    expectColor({50, 50}, {255, 0, 0});
}

TEST_F(DrawingTest, AReloadReadsAgainOnlyThePicturesAndFontsWhoseFilesAreReplaced) {
    writePicture("kept.png", {0, 0, 255});
    writePicture("replaced.png", {0, 255, 0});
    place<Sprite>({0, 0}, "kept.png").setSize({50, 50});
    place<Sprite>({100, 0}, "replaced.png").setSize({50, 50});
    place<Label>({0, 100}, "灵");
    DrawList list = renderer().build(stage());
    const Region kept = *images().get("kept.png").region(list);
    const auto glyphAt = [&] {
        // Asks with the same font, size and outline each time, so that it finds the stored glyph
        // for as long as that is kept.
        return fonts().glyph(list.atlas(), Font::text, U'灵', 20, 0)->upload.region.topLeft;
    };
    const Vec2 glyph = glyphAt();
    // Kept outside, it tells whether the page that holds the glyph and the pictures lives on.
    const Upload page = fonts().glyph(list.atlas(), Font::text, U'灵', 20, 0)->upload;

    // Lets go of the old sprites before the reload, so that what survives does so without a node
    // that shows it.
    stage().replaceScene(makeNode());
    frame();
    writePicture("replaced.png", {255, 0, 0});
    engine().reloadResources();
    // Equal places further down could also come from a new page filled in the same order. Only an
    // upload taken before the reload shows that the page itself was kept.
    EXPECT_TRUE(page.valid());
    place<Sprite>({0, 0}, "kept.png").setSize({50, 50});
    place<Sprite>({100, 0}, "replaced.png").setSize({50, 50});
    expectColor({125, 25}, {255, 0, 0});
    expectColor({25, 25}, {0, 0, 255});
    list = renderer().build(stage());
    const Region again = *images().get("kept.png").region(list);
    // The same texture and the same corner mean that the unchanged picture was not uploaded a
    // second time.
    EXPECT_EQ(again.texture, kept.texture);
    EXPECT_EQ(again.topLeft, kept.topLeft);
    EXPECT_EQ(glyphAt(), glyph);
}

TEST_F(DrawingTest, AReloadReadsTheManifestAgainOnlyOnceAnUpdateHasReplacedIt) {
    const std::string path = images().get("btn.FRAME.1").path;
    place<Sprite>({0, 0}, "btn.FRAME.1");
    frame();
    writePicture(path, {0, 255, 0});
    // Only the picture has been replaced so far, so the size must still be the manifest's 100 by
    // 100.
    engine().reloadResources();
    EXPECT_EQ(place<Sprite>({0, 0}, "btn.FRAME.1").size(), Size(100, 100));
    expectColor({90, 90}, {0, 255, 0});

    // Reads the manifest in force, changes one size and writes the result to the writable folder,
    // where it takes precedence over the shipped one.
    boost::json::value manifest = boost::json::parse(files().read("res/images.json").value());
    manifest.at("images").at(path).at("size") = {40, 40};
    writeFile(writable.path() + "res/images.json", boost::json::serialize(manifest));
    engine().reloadResources();
    EXPECT_EQ(place<Sprite>({0, 0}, "btn.FRAME.1").size(), Size(40, 40));
}

TEST_F(DrawingTest, LargePicturesLongOutOfSightAreFreedWithinAScene) {
    DrawList list = renderer().build(stage());
    const auto uploadLarge = [&] { return list.atlas().upload(Pixels(2100, 1)); };
    const Upload old = uploadLarge();
    // Each frame brings another large picture and none draws the first, so it is out of sight for
    // 40 frames while newer ones come in.
    for (int i = 0; i < 40; ++i) {
        uploadLarge();
        renderer().build(stage());
    }
    EXPECT_FALSE(old.valid());
}

TEST_F(DrawingTest, ALargePictureOutOfSightGivesItsTextureToTheNextOfItsSize) {
    DrawList list = renderer().build(stage());
    std::vector<std::pair<Upload, SDL_Texture*>> old;
    const auto uploadLarge = [&] {
        const Upload upload = list.atlas().upload(Pixels(2100, 1100));
        // Keeps the raw handle next to the upload, because the handles are compared after some
        // uploads have lost their textures. The upload is returned as a copy, so a later growth of
        // the vector does not touch it.
        return old.emplace_back(upload, upload.region.texture->handle).first;
    };
    uploadLarge();
    // Stops as soon as the first upload has been freed. The bound of 20 ends the loop if that
    // never happens, and the assertion below then reports it.
    while (old.front().first.valid() && old.size() < 20) {
        uploadLarge();
        renderer().build(stage());
    }
    ASSERT_FALSE(old.front().first.valid());

    SDL_Texture* const reused = uploadLarge().region.texture->handle;
    // The newest upload is itself in the list and is left out. Of the others, exactly those that
    // once held the reused texture may be invalid; every other one must have been left alone.
    for (const auto& [upload, handle] : std::span(old).first(old.size() - 1)) {
        EXPECT_EQ(upload.valid(), handle != reused);
    }
}

TEST_F(DrawingTest, APageLongOutOfSightTakesTheNextPicturesBeforeAnotherIsMade) {
    DrawList list = renderer().build(stage());
    const auto upload = [&] { return list.atlas().upload(Pixels(500, 500)); };
    // Uploads until one lands on a texture other than that of `last`, which means that the page
    // has no room left for this size.
    const auto onNextPage = [&](const Upload& last) {
        Upload next;
        do {
            next = upload();
        } while (next.region.texture == last.region.texture);
        return next;
    };
    const Upload first = upload();
    // The handle is noted now, since `first` will have lost its page by the time the two are
    // compared.
    SDL_Texture* const handle = first.region.texture->handle;
    const Upload onSecond = onNextPage(first);
    const Upload onThird = onNextPage(onSecond);
    EXPECT_TRUE(first.valid()) << "what the frame has written stays";
    EXPECT_NE(onThird.region.texture->handle, handle);

    // Seventy frames that draw nothing from any page put all three long out of sight.
    for (int i = 0; i < 70; ++i) renderer().build(stage());
    list = renderer().build(stage());
    // Fills what is left of the third page first; the page taken after that must be the first one,
    // cleared for reuse.
    EXPECT_EQ(onNextPage(onThird).region.texture->handle, handle);
    EXPECT_FALSE(first.valid());
    // Only one page was needed, so the second keeps its contents although it was out of sight just
    // as long.
    EXPECT_TRUE(onSecond.valid());
}

TEST_F(DrawingTest, ThePagesThatAScreenChangeLetsGoServeTheNextPages) {
    DrawList list = renderer().build(stage());
    const auto fillThreePages = [&] {
        std::set<SDL_Texture*> pages;
        // The limit of 100 keeps a fault in the page handling from looping for ever; the caller
        // then sees fewer than three pages.
        for (int i = 0; i < 100 && pages.size() < 3; ++i)
            pages.insert(list.atlas().upload(Pixels(500, 500)).region.texture->handle);
        return pages;
    };
    const std::set<SDL_Texture*> before = fillThreePages();
    ASSERT_EQ(before.size(), 3u);
    renderer().freeUnused();
    // The freed pages become usable only after enough frames have passed, and `list` is renewed
    // with each.
    for (int i = 0; i < 70; ++i) list = renderer().build(stage());
    // Sets are compared, so the order in which the pages come back does not matter.
    EXPECT_EQ(fillThreePages(), before) << "no page cleared anew";
}

TEST_F(DrawingTest, WhatOverlapsNothingDrawnSinceJoinsTheEarliestBatchOfItsPage) {
    DrawList list = renderer().build(stage());
    Atlas& atlas = list.atlas();
    const Upload onFirst = atlas.upload(Pixels(8, 8));
    Upload onSecond;
    // Large pictures push the atlas to a second page, because quads from a single page would all
    // fit in one batch.
    do {
        onSecond = atlas.upload(Pixels(500, 500));
    } while (onSecond.region.texture == onFirst.region.texture);
    Texture* const first = onFirst.region.texture;
    Texture* const second = onSecond.region.texture;

    const auto draw = [&](const Upload& upload, Rect where) {
        list.quad(upload.region, {}, where, {colors::white});
    };
    const auto drawRows = [&] {
        // Starts the list anew, so each call of `drawRows` counts its batches and vertices from
        // zero.
        list.reset(atlas, screenSize(), 1);
        // Each row: a backdrop, an icon on it, a text over the icon; the rows do not meet.
        for (int row = 0; row < 8; ++row) {
            const float y = float(row) * 100;
            draw(onFirst, {{0, y}, {600, 90}});
            draw(onSecond, {{10, y + 10}, {60, 60}});
            // Covers part of the icon: 40 to 70 across and, from the row's top, 40 to 70 down. It
            // therefore cannot join the backdrops' batch, although it is on the same page, or it
            // would lie under the icon.
            draw(onFirst, {{40, y + 40}, {200, 30}});
        }
    };
    const auto textures = [&] {
        // The batches are read only after the list has been finished.
        list.finish();
        std::vector<Texture*> drawn;
        for (const DrawList::Batch& batch : list.batches()) drawn.push_back(batch.texture);
        return drawn;
    };

    drawRows();
    EXPECT_EQ(textures(), (std::vector{first, second, first}));
    ASSERT_EQ(list.batches().size(), 3u);
    // A quad has 4 vertices, so eight backdrops fill 0 to 31, the icons start at 32 and the texts
    // at 64, with 96 in all. In drawing order the second backdrop came fourth; it may move forward
    // because it touches nothing drawn since the first.
    EXPECT_EQ(list.batches()[1].firstVertex, 8 * 4u) << "all the backdrops come first";
    EXPECT_EQ(list.batches()[2].firstVertex, 16 * 4u) << "then all the icons";
    EXPECT_EQ(list.vertices().size(), 24 * 4u);

    // A cover over everything, and a text over the cover, keep their places.
    drawRows();
    // Shares a page with the icons but overlaps the texts drawn after them, so it opens a fourth
    // batch. The text over it overlaps the cover in turn and opens a fifth.
    draw(onSecond, {{0, 0}, screenSize()});
    draw(onFirst, {{300, 50}, {100, 20}});
    EXPECT_EQ(textures(), (std::vector{first, second, first, second, first}));
}

/// Counts the frames that draw it.
class Counted : public Node {
public:
    // Mutable because `draw` is const.
    mutable int draws = 0;

private:
    void draw(DrawList&, const DrawState&) const override { ++draws; }
};

TEST_F(DrawingTest, AnOpaquePageOverTheWholeScreenHidesWhatLiesUnderItAndNothingElse) {
    struct Case {
        const char* what;
        std::function<void(Panel& page)> change;
        bool hides;
    };
    // All but the first miss one condition each, mostly by a little: opacity 254 instead of 255,
    // two units off its place, a fill that is see-through at one end only. Treating any of them as
    // opaque would leave a hole in the picture.
    const Case cases[] = {
        {"an opaque page", [](Panel&) {}, true},
        {"one that fades", [](Panel& page) { page.setOpacity(254); }, false},
        {"one that grows into place", [](Panel& page) { page.setScale(0.98f); }, false},
        {"one that slides in",
         [](Panel& page) {
             page.setPosition({0, -2});
         },
         false},
        {"one that turns", [](Panel& page) { page.setRotation(1); }, false},
        {"one that leaves a gap", [](Panel& page) { page.setHeight(screenSize().height - 108); }, false},
        {"a see-through one",
         [](Panel& page) {
             page.setFill(colors::white, {0, 0, 0, 200});
         },
         false},
        {"one within a narrower clip",
         [](Panel& page) {
             page.parent()->setClips(true);
             page.parent()->setSize({320, screenSize().height});
         },
         false},
        {"a hidden one", [](Panel& page) { page.setVisible(false); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        stage().replaceScene(makeNode());
        frame();
        Counted& under = place<Counted>({0, 0});
        Node& holder = place<Node>({0, 0});
        holder.setSize(screenSize());
        Panel& page = holder.add<Panel>();
        // Added to the holder rather than by `place`, so it needs its anchor set here to cover the
        // screen.
        page.setAnchor({0, 0});
        page.setSize(screenSize());
        page.setFill({20, 20, 60}, {5, 5, 20});
        Counted& behind = page.add<Counted>();
        // A negative order draws it before the page's own fill, so the page covers it although it
        // is the page's child.
        behind.setZOrder(-1);
        Counted& onPage = page.add<Counted>();
        // Comes after the holder among the scene's children, so it is drawn on top in every case.
        Counted& over = place<Counted>({0, 0});
        test.change(page);

        // The first frame finds the page; the next draws nothing under it.
        capture();
        capture();
        // Children of a hidden page are never drawn, so their counts are 0, while what lies under
        // it is drawn in both frames.
        const int shown = page.visible() ? 1 : 0;
        EXPECT_EQ(under.draws, test.hides ? 1 : 2) << "under the page";
        EXPECT_EQ(behind.draws, shown * (test.hides ? 1 : 2)) << "behind the page, within it";
        EXPECT_EQ(onPage.draws, shown * 2) << "on the page";
        EXPECT_EQ(over.draws, 2) << "over it";
    }
}

TEST_F(DrawingTest, APageThatHidesTheScreenShowsAloneAndWhatItHidNeedsNoFrameToComeBack) {
    writePicture("red.png", {200, 0, 0});
    Sprite& under = place<Sprite>({0, 0}, "red.png");
    under.setSize(screenSize());
    Panel& page = place<Panel>({0, 0});
    page.setSize(screenSize());
    page.setFill({0, 0, 200});
    Panel& card = page.add<Panel>();
    card.setAnchor({0, 0});
    card.setPosition({100, 100});
    card.setSize({100, 100});
    card.setFill({0, 200, 0});
    // Each round captures two frames, so both colours are seen before and after the renderer
    // begins to leave out the sprite below.
    for (int frames = 0; frames < 3; ++frames) {
        expectColor({50, 50}, {0, 0, 200});
        expectColor({150, 150}, {0, 200, 0});
    }
    // Two quads of 4 vertices; a third would be the covered sprite.
    EXPECT_EQ(renderer().build(stage()).vertices().size(), 8u) << "the page and its card";
    page.removeFromParent();
    // The very next capture must show red, with no blank frame in between.
    expectColor({50, 50}, {200, 0, 0});
}

TEST_F(DrawingTest, EachBrokenFileGivesOneLineAndNoCrash) {
    for (const char* name : {"bad.png", "res/fonts/title.ttf", "preferences.json"})
        writeFile(writable.path() + name, "rubbish");
    // The broken picture is used twice, and so is the missing sound further down. The four lines
    // are one each for bad.png, absent.png, the font and absent.wav.
    for (const char* name : {"bad.png", "bad.png", "absent.png"}) place<Sprite>({50, 50}, name);
    place<Label>({50, 50}, "标题", TextStyle{.font = Font{1}});
    for (int i = 0; i < 2; ++i) audio().playSound("absent.wav");
    renderer().build(stage());
    EXPECT_EQ(logs.takeErrors().size(), 4u);

    // The file holds rubbish when the store opens it, and the key contains a byte that is not
    // valid UTF-8. A second store reads the value back, which shows that it went through the file.
    KeyValueStore(writable.path() + "preferences.json").set("key\xff", "value");
    EXPECT_EQ(KeyValueStore(writable.path() + "preferences.json").get("key\xff"), "value");
}

TEST_F(DrawingTest, ChineseWrapsByCharacterAndLatinByWord) {
    using Lines = std::vector<std::u32string>;
    // At size 20 a Chinese character is 20 wide, so three fit in 60.
    EXPECT_EQ(linesOf("灵纹兽世界", 60), (Lines{U"灵纹兽", U"世界"}));
    // A comma may not begin a line, so it takes the character before it along.
    EXPECT_EQ(linesOf("灵纹兽，好", 60), (Lines{U"灵纹", U"兽，好"}));
    EXPECT_EQ(linesOf("go north", 70), (Lines{U"go ", U"north"}));
    // A line break stays at the end of its line, and an empty line is kept as a line of its own.
    EXPECT_EQ(linesOf("甲\n\n乙", 60), (Lines{U"甲\n", U"\n", U"乙"}));
    // Even a width below that of one character puts one on each line, so wrapping always moves on.
    EXPECT_EQ(linesOf("太宽", 5), (Lines{U"太", U"宽"}));
}

TEST_F(DrawingTest, TextsStandUpCarryPicturesAndShrinkIntoTheirBox) {
    const TextRun word{"灵纹兽"};
    // Upright text puts each character on a line of its own.
    EXPECT_EQ(TextLayout({&word, 1}, {.size = 20, .vertical = true}).lines.size(), 3u);

    const TextRun runs[] = {
        {.text = "得到"}, {.image = "image.STAR"}, {.text = "x3", .color = colors::black}};
    const TextLayout rich(runs, {.size = 20});
    // Two characters, one cell for the picture and two more characters. Cell 4 is the last of them
    // and points back to run 2, from which it has its colour.
    ASSERT_EQ(rich.cells.size(), 5u);
    EXPECT_TRUE(rich.cells[2].image);
    EXPECT_EQ(rich.cells[4].run, 2u);
    // The character after the picture starts beyond the end of the one before it, so the picture
    // takes up room in the line.
    EXPECT_GT(rich.cells[3].x, rich.cells[1].x + rich.cells[1].advance);

    // Below two fifths of its size a text would be unreadable, and overflows instead.
    for (const auto& [text, overflows] :
         {std::pair{"一行放不下的文字", false}, {"一行放不下的很长很长的文字", true}}) {
        Label& label = place<Label>({50, 50}, text, TextStyle{.shrinks = true});
        // Eight characters in 80 have to shrink to 10 each, thirteen to about 6. The limit of two
        // fifths lies between the two.
        label.setWidth(80);
        label.settle();
        EXPECT_EQ(label.overflows(), overflows) << text;
        // The half unit allows for rounding when a text is shrunk to fit exactly.
        EXPECT_EQ(label.textBox().size.width > 80.5f, overflows) << text;
        label.removeFromParent();
    }
}

TEST_F(DrawingTest, AnOutlineGrowsItsCharacterEvenlyOnAllSides) {
    DrawList list = renderer().build(stage());
    for (const char32_t character : {U'灵', U'A'}) {
        for (const int outline : {1, 3}) {
            const Glyph plain = *fonts().glyph(list.atlas(), Font::text, character, 40, 0);
            const Glyph grown = *fonts().glyph(list.atlas(), Font::text, character, 40, outline);
            // The pen adds its width on both sides, so an outline of 3 makes the box 6 wider and 6
            // higher, give or take a pixel, while the centre stays where it was.
            EXPECT_NEAR(grown.box.size.width, plain.box.size.width + 2.f * float(outline), 1) << outline;
            EXPECT_NEAR(grown.box.size.height, plain.box.size.height + 2.f * float(outline), 1) << outline;
            EXPECT_NEAR(grown.box.center().x, plain.box.center().x, 0.5f);
            EXPECT_NEAR(grown.box.center().y, plain.box.center().y, 0.5f);
            // The pen covers the character wherever it is drawn, as far as the pen reaches.
            const int plainWidth = int(plain.box.size.width);
            const int grownWidth = int(grown.box.size.width);
            int uncovered = 0;
            for (size_t i = 0; i < plain.coverage.size(); ++i) {
                // The grown bitmap starts `outline` pixels further left and up, so pixel 0, 0 of
                // the plain one lies at 3, 3 for an outline of 3.
                const int x = int(i) % plainWidth + outline;
                const int y = int(i) / plainWidth + outline;
                if (plain.coverage[i] == 0) continue;
                // Looks at the pixel itself and at the farthest reach of the pen in four
                // directions. Each must have at least half the plain coverage, and `at` throws if
                // one falls outside the bitmap.
                for (const auto& [dx, dy] :
                     {std::pair{0, 0}, {-outline, 0}, {outline, 0}, {0, -outline}, {0, outline}})
                    uncovered +=
                        grown.coverage.at(size_t((y + dy) * grownWidth + x + dx)) < plain.coverage[i] / 2;
            }
            EXPECT_EQ(uncovered, 0) << outline;
        }
    }
}

TEST_F(DrawingTest, ATextFarWiderThanTheScreenShowsItsCharactersUpToBothEdgesEitherWayRound) {
    const std::string text(400, 'W');
    for (const float mirrored : {1.f, -1.f}) {
        Label& label = place<Label>({0, 100}, text, TextStyle{.size = 20, .outline = 2});
        label.setScale(mirrored, 1);
        // Starts 3000 units outside the screen, on the left or, mirrored, on the right, so both
        // edges of the screen fall within the text.
        label.setPosition({mirrored * -3000, 100});
        const Pixels picture = capture();
        const auto inked = [&](float from, float to) {
            int count = 0;
            for (float x = from; x < to; ++x) {
                // Height 110 runs through the middle of a text of size 20 whose top is at 100.
                const Vec2 pixel = renderer().toPixel({x, 110});
                count += picture.at(int(pixel.x), int(pixel.y)) != colors::black;
            }
            return count;
        };
        EXPECT_GT(inked(0, 12), 0) << "at the left edge, mirrored " << (mirrored < 0);
        EXPECT_GT(inked(628, 640), 0) << "at the right edge, mirrored " << (mirrored < 0);
        label.removeFromParent();
        frame();
    }
}

TEST_F(DrawingTest, AStillTextIsAddedAgainAsItWasAndAfterAnyChangeAsANewOneWouldBe) {
    // "Nothing" tests the plain reuse of what was drawn before. The last two change only the box,
    // so a label that watched nothing but its own setters would go on showing old corners.
    const Change<Label> changes[] = {
        {"nothing", [](Node&, Label&) {}},
        {"its text", [](Node&, Label& label) { label.setText("公会 news, 另一行"); }},
        {"its colour", [](Node&, Label& label) { label.setTextColor(Color::hex(0xe04030)); }},
        {"its style", [](Node&, Label& label) { label.setStyle({.size = 26, .align = Align::end}); }},
        {"its place",
         [](Node&, Label& label) {
             label.setPosition({130, 150});
         }},
        {"its size",
         [](Node&, Label& label) {
             label.setSize({60, 40});
         }},
        {"its scale", [](Node&, Label& label) { label.setScale(1.5f); }},
        {"its tint", [](Node&, Label& label) { label.setColor(Color::hex(0x40c060)); }},
        {"its holder's opacity", [](Node& box, Label&) { box.setOpacity(100); }},
        {"its clip",
         [](Node& box, Label&) {
             // The narrower box now cuts through the text, so its corners have to be clipped anew.
             box.setSize({150, 960});
         }},
    };
    expectStillDrawnAsNew<Label>(
        [](Node& box) -> Label& {
            Label& label = box.add<Label>("公会动态 news of the guild",
                                          TextStyle{.size = 20, .outline = 2, .align = Align::start});
            label.setPosition({100, 100});
            return label;
        },
        changes);
}

TEST_F(DrawingTest, AStillShapeIsAddedAgainAsItWasAndAfterAnyChangeAsANewOneWouldBe) {
    // One entry adds to the lines that are there and another replaces them; both must be noticed
    // although neither moves the shape.
    const Change<Shape> changes[] = {
        {"nothing", [](Node&, Shape&) {}},
        {"a line more",
         [](Node&, Shape& shape) {
             shape.addLine({20, 300}, {400, 500}, 6, {0, 0, 255});
         }},
        {"its lines",
         [](Node&, Shape& shape) {
             shape.clear();
             shape.addLine({10, 10}, {300, 40}, 4, {255, 95, 3});
         }},
        {"its place",
         [](Node&, Shape& shape) {
             shape.setPosition({130, 150});
         }},
        {"its tint", [](Node&, Shape& shape) { shape.setColor(Color::hex(0x40c060)); }},
        {"its holder's opacity", [](Node& box, Shape&) { box.setOpacity(100); }},
        {"its clip",
         [](Node& box, Shape&) {
             // The line runs from 40 to 600 and now has to end at 150, while the triangle, which
             // starts at 300, drops out altogether.
             box.setSize({150, 960});
         }},
    };
    expectStillDrawnAsNew<Shape>(
        [](Node& box) -> Shape& {
            Shape& shape = box.add<Shape>();
            shape.addLine({40, 60}, {600, 700}, 4, {0, 0, 255});
            shape.addPolygon({{300, 100}, {400, 100}, {350, 180}}, {250, 200, 40});
            return shape;
        },
        changes);
}

TEST_F(DrawingTest, EveryInspectionCanFail) {
    // Each entry builds one fault and gives words from the complaint that it must cause.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"lacks its picture",
         [&] {
             place<Sprite>({50, 50}, "absent.png");
         }},
        {"no font has",
         [&] {
             place<Label>({50, 50}, "\U0001F409");
         }},
        {"overflows",
         [&] {
             place<Label>({50, 50}, "放不下的文字").setWidth(40);
         }},
        {"overlaps",
         [&] {
             // Both labels are fine by themselves; ten units across and five down are not enough
             // to keep them apart.
             place<Label>({50, 50}, "下面"), place<Label>({60, 55}, "上面");
         }},
        {"is off the screen",
         [&] {
             place<Label>({630, 50}, "出界");
         }},
        {"the control",
         [&] {
             // Reaches from -20 to 36, so it is partly on the screen and still has to be reported.
             place<CheckBox>({-20, 50}).setSize({56, 56});
         }},
        {"sticks out of its row",
         [&] {
             Panel& row = place<Panel>({50, 50}, Flow{.direction = Flow::Direction::row});
             // The row is 40 high and the box in it 56, so it sticks out whichever way the row
             // aligns it.
             row.setSize({100, 40});
             row.add<CheckBox>().setSize({56, 56});
         }},
        {"sticks out of its panel",
         [&] {
             Panel& card = place<Panel>({50, 50});
             card.setSize({100, 100});
             card.setFill(colors::black);
             CheckBox& box = card.add<CheckBox>();
             box.setSize({56, 56});
             // A box of 56 placed at 90 reaches past the panel's edge at 100.
             box.setPosition({90, 50});
         }},
    };
    for (const auto& [complaint, build] : faults) {
        stage().scene()->removeAllChildren();
        // A label that shrinks to fit stands in every scene. A second complaint would mean that
        // the inspection finds fault with it too.
        place<Label>({50, 300}, "放得下的文字", TextStyle{.shrinks = true}).setWidth(80);
        build();
        const std::vector<std::string> found = inspect(*stage().scene());
        // ASSERT, because the next line reads the first entry.
        ASSERT_EQ(found.size(), 1u) << complaint;
        EXPECT_NE(found[0].find(complaint), std::string::npos) << found[0];
    }
    // Some of the faults also log an error; it is expected here and must not fail the test at its
    // end.
    logs.takeErrors();
}

TEST_F(DrawingTest, ALoggedErrorFailsTheTestAndSoDoesAHandlerThatThrows) {
    Button& button = place<Button>({50, 50});
    button.setSize({100, 100});
    // The button has no child of that name, so the lookup throws inside the handler.
    button.onTap({&button, [&] { button.child("Text_absent"); }});
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"logged: the picture absent.png is missing",
         [] { log::error("the picture absent.png is missing"); }},
        {"Text_absent", [&] { tap(button); }},
    };
    for (const auto& [complaint, fault] : faults) {
        // A watch reports what it has collected when it ends.
        EXPECT_NONFATAL_FAILURE(
            {
                LogWatch watch;
                fault();
            },
            complaint);
    }
}

TEST_F(DrawingTest, TheDriverCannotTapWhatIsHiddenCoveredOrOffScreen) {
    Button& button = place<Button>({50, 50});
    button.setSize({100, 100});
    // Shows that the button can be tapped as it stands. Each fault below is undone before the
    // next, so every refusal has a single cause.
    EXPECT_NO_THROW(tap(button));
    button.setVisible(false);
    EXPECT_THROW(tap(button), std::runtime_error);
    button.setVisible(true);
    // Spans -200 to -100 across, wholly off the left edge.
    button.setPosition({-200, 50});
    EXPECT_THROW(tap(button), std::runtime_error);
    button.setPosition({50, 50});
    // Added later and therefore on top; its 300 by 300 covers the button's 50 to 150 on both axes.
    place<Button>({0, 0}).setSize({300, 300});
    EXPECT_THROW(tap(button), std::runtime_error);
}

}  // namespace
}  // namespace gb

/*
 * Runs effects, the loading of their skeletons, sounds and vehicle animations in a launched game
 * on an empty scene. Playing or loading starts work that later frames finish, so the tests first
 * check that nothing has been reported yet, then advance time and check the order of the
 * callbacks. Projectiles are timed on a small stand-alone field with two figures. The drawing
 * tests judge captured pixels or the built draw list, and the last one saves sheets of pictures
 * for viewing.
 */
#include <numbers>

#include "cache/preferences.h"
#include "conf/effect.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/text/label.h"
#include "engine/ui/panel.h"
#include "frame/bone_load_mgr.h"
#include "frame/effect_field.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"
#include "support/journey.h"

namespace gb {
namespace {

constexpr int evolutionShow = 404813;
constexpr int spinner = 404825;

/// A running game on an empty scene.
class Effects : public Journey, public Owner {
protected:
    // The empty scene replaces whatever launching put on the stage, so no other drawing or effect
    // gets into the results.
    Effects() {
        launch();
        blank();
    }

    Panel& blank() {
        Owned<Panel> owned = makeNode<Panel>();
        // The reference is taken before the move; the panel itself stays where it is when the
        // stage becomes its owner.
        Panel& scene = *owned;
        scene.setSize(screenSize());
        // The march test below tells painted pixels from the ground by this exact colour, so the
        // two must change together.
        scene.setFill(Color{48, 39, 111});
        stage().replaceScene(std::move(owned));
        frame();
        return scene;
    }
};

TEST_F(Effects, ReportsItsFrameEventsAndItsEndAndThenGoes) {
    std::string story;
    mgr().effect->playEffect({.id = evolutionShow,
                              .addTo = stage().scene(),
                              .addName = "show",
                              .loadComplete = {this, [&](Armature&) { story += "placed "; }},
                              .triggerFun = {this, [&](const std::string& event) { story += event + " "; }},
                              .endCallFunc = {this, [&] { story += "over"; }}});
    // Even the placing is reported later and not from inside playEffect, so a caller can finish
    // its own setup first.
    EXPECT_EQ(story, "");
    run(4);
    EXPECT_EQ(story, "placed start end over");
    EXPECT_EQ(find("show"), nullptr);
}

TEST_F(Effects, NothingIsReportedWithoutAParentOrARow) {
    int calls = 0;
    Node& parent = stage().scene()->add();
    // The first id has a row but loses its parent before its load can complete; the second has no
    // row and leaves an entry in the log. Neither may call back.
    for (const int id : {evolutionShow, 1}) {
        mgr().effect->playEffect(
            {.id = id, .addTo = parent, .loadComplete = {this, [&](Armature&) { ++calls; }}});
    }
    parent.removeFromParent();
    run(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(logs.logged("无效果ID：1"));
}

TEST_F(Effects, WaitersShareOneLoadWhichOutlivesARelease) {
    // Loads are keyed by the skeleton's number, which comes from the row's effect_id, and not by
    // the row's own id.
    const int key = conf().Effect->getInfoById(spinner)->effect_id;
    std::string order;
    // The name is captured by value, as the callback outlives this call; the string is captured by
    // reference and gathers the order of all three.
    const auto note = [&](char name) { return Callback<>{this, [&order, name] { order += name; }}; };
    mgr().BoneLoad->addLoad(key, note('a'));
    mgr().BoneLoad->addLoad(key, note('b'));
    // Releasing while a load is under way must not drop those who wait for it: a and b are still
    // called on the next frame.
    mgr().BoneLoad->removeAllArmature();
    EXPECT_EQ(order, "");
    frame();
    // The skeleton is loaded by now, so c is called at once, with no further frame.
    mgr().BoneLoad->addLoad(key, note('c'));
    EXPECT_EQ(order, "abc");
}

TEST_F(Effects, ABattleStartsOnceEveryEffectThatItsBoutsNameOrTriggerIsLoaded) {
    constexpr int triggering = 405006;
    constexpr int projectile = 405009;
    constexpr int guildDungeon = 4;
    const auto skeleton = [](int id) { return conf().Effect->getInfoById(id)->effect_id; };
    // The row of the triggering effect names a second effect to set off, whose skeleton has to be
    // ready too although no bout mentions it.
    const int triggered = *conf().Effect->getInfoById(triggering)->trigger_fun;
    int started = 0;
    const Callback<> start{this, [&] { ++started; }};

    // The last bout names an id without a row. It must not keep the battle waiting, or the start
    // would never come.
    const BoutEffects bouts[] = {{.attack_effect = triggering},
                                 {.attack_effect = projectile, .smitten_effect = triggering},
                                 {.attack_effect = 1}};
    mgr().BoneLoad->loadCache(bouts, 0, start);
    EXPECT_EQ(started, 0);
    run(1);
    EXPECT_EQ(started, 1);
    for (const int key : {skeleton(triggering), skeleton(triggered), skeleton(projectile), 70104001})
        EXPECT_TRUE(mgr().BoneLoad->isLoaded(key)) << key;

    // Six empty bouts push the projectile to seventh place, where a fight of this kind does not
    // load it. It was loaded for the first battle, so the check also shows that the earlier
    // skeleton was let go.
    std::vector<BoutEffects> long_(6);
    long_.push_back({.attack_effect = projectile});
    mgr().BoneLoad->loadCache(long_, guildDungeon, start);
    run(1);
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(mgr().BoneLoad->isLoaded(skeleton(projectile)));
    EXPECT_TRUE(mgr().BoneLoad->isLoaded(70104001));
}

/// A figure whose middle stands 50 above its feet.
class Figure : public EffectFigure {
public:
    // The layers are children of the figure, so the references stay good as long as the figure
    // keeps them.
    Figure() : top_(add()), bottom_(add()) {}
    Node& getTopLayer() override { return top_; }
    Node& getBottomLayer() override { return bottom_; }
    float getCenterH() const override { return 50; }

private:
    Node& top_;
    Node& bottom_;
};

/// A battle field whose seats have every named point at (seat × 10, 600).
class Field : public Panel, public EffectField {
public:
    Field() : players_(add()), top_(add()), bottom_(add()) {}
    Node& getPlayerLayer() override { return players_; }
    Node& getTopLayer() override { return top_; }
    Node& getBottomLayer() override { return bottom_; }
    // The point's name is ignored, so the timed shots depend on the seat alone.
    Vec2 getFightPos(int seat, std::string_view) const override { return {float(seat) * 10, 600}; }

private:
    Node& players_;
    Node& top_;
    Node& bottom_;
};

TEST_F(Effects, ProjectilesFaceTheirFlightUnlessTimedAndFlipOnlyTowardsTheOwnSide) {
    constexpr int aimed = 405007;
    constexpr int timedMirrored = 405009;
    Owned<Field> owned = makeNode<Field>();
    Field& field = *owned;
    stage().replaceScene(std::move(owned));
    frame();
    Figure& attacker = field.getPlayerLayer().add<Figure>();
    attacker.setPosition({100, 100});
    Figure& target = field.getPlayerLayer().add<Figure>();
    target.setPosition({300, 700});
    std::string events;
    // Events are prefixed with the shot's name, which puts three shots into one string and checks
    // their order against each other.
    const auto shoot = [&](int id, int seat, const char* name) {
        mgr().effect->playEffect({.id = id,
                                  .addName = name,
                                  .from = attacker,
                                  .to = {{.tar = seat, .player = target}},
                                  .triggerFun = {this, [&events, name](const std::string& event) {
                                                     events += fmt::format("{} {} ", name, event);
                                                 }}});
    };
    // The seat and the target figure are given separately: all three shots have the same target,
    // and the two timed ones differ in nothing but seat 12 or 22.
    shoot(aimed, 21, "aimed");
    shoot(timedMirrored, 12, "own");
    shoot(timedMirrored, 22, "foe");
    run(0.05);

    // From the attacker's middle (100, 150) towards the target's (300, 750), in a third of a second.
    const Node& aimedShot = field.child("aimed");
    // The flight rises 600 over 200, an angle of about 71.6 degrees; rotation is counted from
    // straight up, which leaves about 18.4.
    EXPECT_NEAR(aimedShot.rotation(), 90 - std::atan2(600.f, 200.f) * 180 / std::numbers::pi_v<float>, 0.01);
    EXPECT_GT(aimedShot.position().x, 100);
    // On the straight line y grows three times as fast as x. After 0.05 s of a third of a second
    // the shot is near (130, 240): 90 up for 30 across.
    EXPECT_NEAR(aimedShot.position().y - 150, 3 * (aimedShot.position().x - 100), 0.5);
    EXPECT_EQ(field.child("own").rotation(), 0);
    EXPECT_LT(field.child("own").scaleY(), 0);
    EXPECT_GT(field.child("foe").scaleY(), 0);

    // The timed ones strike at 0.5 s / 2.2 and land at 0.5 s.
    run(0.22);
    EXPECT_EQ(events, "own hurt_call foe hurt_call ");
    // At 0.40 s the aimed shot has landed, reported and gone. The timed ones struck earlier but
    // stay until 0.5 s.
    run(0.13);
    EXPECT_EQ(events, "own hurt_call foe hurt_call aimed hurt_call ");
    EXPECT_FALSE(field.find("aimed"));
    EXPECT_TRUE(field.find("own"));
    run(0.2);
    EXPECT_FALSE(field.find("own") || field.find("foe"));
}

TEST_F(Effects, MusicThatIsOffIsRememberedAndTheSdkStoresNothing) {
    SoundMgr& sound = *mgr().Sound;
    // Switched off before init, so that init has to find the stored choice and not a default.
    sound.openMusic(false);
    sound.init();
    // Nothing sounds, yet the request is kept: turning the music on below starts this track
    // without a second call.
    sound.playMainMusic();
    sound.sdkSound(true);
    EXPECT_EQ(audio().music(), "");
    sound.openMusic(true);
    EXPECT_EQ(audio().music(), "res/audio/bg_zhuchengbeijingyinyue.wav");
    // The SDK silences the music without touching the player's own setting, which still reads 1.
    sound.sdkSound(false);
    EXPECT_EQ(audio().music(), "");
    EXPECT_EQ(MyUserDefault::getIntegerForKey(user_default_keys::OPEN_MUSIC), 1);
}

TEST_F(Effects, ScreenCuesDoNotStackAndMusicDoesNotRestart) {
    std::vector<std::string> heard;
    mgr().Sound->playFightMusic();
    // Connected after the first start, so the fight music would be heard here only if the second
    // call started it again.
    audio().started.connect(this, [&](const std::string& path) { heard.push_back(path); });
    mgr().Sound->playFightMusic();
    mgr().Sound->playViewVip();
    mgr().Sound->playViewVip();
    // The pause sets the next cue apart from the one before, so it is not swallowed like the
    // repeated one.
    run(1.1);
    mgr().Sound->playViewCZ();
    EXPECT_EQ(heard, (std::vector<std::string>{"res/audio/view_vip.wav", "res/audio/view_chongzhi.wav"}));
    // The listener writes to a local vector, while the fixture that owns the connection lives on
    // after this function.
    cutTies();
}

TEST_F(Effects, AMarchsVehicleFliesAlongTheMapsDiagonals) {
    // Each vehicle's two clips: coming down the map facing left, and going up facing right; the map mirrors
    // them for the other two diagonals. The body's wings and tail and its wake trail behind the nose, so what
    // it paints lies mostly on the side it comes from.
    constexpr int vehicles = 404864, kinds = 5;
    constexpr Color ground{48, 39, 111};
    for (int clip = 0; clip < 2 * kinds; ++clip) {
        const bool up = clip % 2 == 1;
        Panel& scene = blank();
        const Vec2 middle{screenSize().width / 2, screenSize().height / 2};
        scene.adopt(mgr().BoneLoad->loadArmature(vehicles, clip)).setPosition(middle);
        frame();
        const Pixels shot = capture();
        // Captured pixels per point of the screen. At a density of 2, column 300 is at x = 150.
        const float density = float(shot.width) / screenSize().width;
        Vec2 sum;
        int painted = 0;
        for (int row = 0; row < shot.height; ++row) {
            for (int column = 0; column < shot.width; ++column) {
                const Color pixel = shot.at(column, row);
                if (pixel.r == ground.r && pixel.g == ground.g && pixel.b == ground.b) continue;
                // Rows count down from the top and the scene counts up from the bottom, so y is
                // turned over.
                sum = sum + Vec2{float(column) / density, screenSize().height - float(row) / density};
                ++painted;
            }
        }
        // Stops here when nothing was drawn, since the mean below divides by this count.
        ASSERT_GT(painted, 0) << clip;
        // The mean of the painted points, seen from where the vehicle was placed. A clip coming
        // down to the left trails to the upper right, so both parts are positive; for one going up
        // to the right both are negative, hence the changed signs below.
        const Vec2 behind = sum * (1.f / float(painted)) - middle;
        EXPECT_GT(up ? -behind.x : behind.x, 2)
            << "clip " << clip << " trails at " << behind.x << ", " << behind.y;
        EXPECT_GT(up ? -behind.y : behind.y, 0)
            << "clip " << clip << " trails at " << behind.x << ", " << behind.y;
    }
}

TEST_F(Effects, VehiclesThatSetOutTogetherOrApartEachShowTheirOwnMoment) {
    // Three set out together, one of them the other way, and one later; each is drawn at its own moment.
    constexpr int vehicles = 404864;
    Panel& scene = blank();
    const Vec2 places[] = {{160, 240}, {480, 240}, {160, 720}, {480, 720}};
    const auto setOut = [&](int clip, Vec2 at) {
        scene.adopt(mgr().BoneLoad->loadArmature(vehicles, clip)).setPosition(at);
    };
    setOut(0, places[0]);
    setOut(0, places[1]);
    setOut(1, places[3]);
    run(0.3);
    // At the time of drawing the first three are 0.5 s into their flight and this one 0.2 s.
    setOut(0, places[2]);
    run(0.2);
    // The corners that each drew, from its own place, in order.
    std::array<std::vector<std::pair<float, float>>, std::size(places)> drawn;
    const DrawList& list = renderer().build(stage());
    const auto pixelOf = [&](Vec2 point) {
        // Brings a place into the draw list's space, which is scaled and has y running down.
        return Vec2{point.x, screenSize().height - point.y} * list.scale();
    };
    for (const Vertex& vertex : list.vertices()) {
        // A vertex does not say which vehicle it belongs to, so it is given to the nearest place.
        size_t nearest = 0;
        for (size_t i = 1; i < std::size(places); ++i) {
            if ((vertex.position - pixelOf(places[i])).length() <
                (vertex.position - pixelOf(places[nearest])).length())
                nearest = i;
        }
        const Vec2 from = vertex.position - pixelOf(places[nearest]);
        // On a screen of 640 by 960, the corners of the ground lie about 288 from the nearest
        // place and fall outside this limit.
        if (from.length() > 250 * list.scale()) continue;  // the ground
        // Rounded to hundredths, because subtracting different places leaves tiny float
        // differences between equal shapes.
        drawn[nearest].emplace_back(std::round(from.x * 100) / 100, std::round(from.y * 100) / 100);
    }
    // Sorted, so that the comparison does not depend on the order in which the corners were drawn.
    for (auto& corners : drawn) std::ranges::sort(corners);
    ASSERT_FALSE(drawn[0].empty());
    EXPECT_EQ(drawn[1], drawn[0]) << "two that set out together";
    EXPECT_NE(drawn[2], drawn[0]) << "one that set out later";
    EXPECT_NE(drawn[3], drawn[0]) << "one that flies the other way";
}

using EffectSheets = Effects;

/// A row for each clip, at four moments.
TEST_F(EffectSheets, EveryClipFindsItsPictures) {
    constexpr std::array moments{0.1f, 0.3f, 0.7f, 1.7f};
    constexpr float cell = 160;
    constexpr int rowsASheet = 6;
    std::vector<std::pair<int, int>> clips;
    for (const EffectRow& row : conf().Effect->rows()) {
        const int count = mgr().BoneLoad->createArmature(row.id)->clipCount();
        // A row without clips is accepted when its type says that it has none.
        EXPECT_TRUE(count > 0 || row.effect_type == effect_type::none) << row.id;
        for (int clip = 0; clip < count; ++clip) clips.emplace_back(row.id, clip);
    }
    for (size_t first = 0; first < clips.size(); first += rowsASheet) {
        Panel& sheet = blank();
        for (size_t i = first; i < std::min(first + rowsASheet, clips.size()); ++i) {
            const auto [id, clip] = clips[i];
            const float y = screenSize().height - (float(i - first) + 0.5f) * cell;
            for (size_t column = 0; column < moments.size(); ++column) {
                Armature& armature = sheet.adopt(mgr().BoneLoad->loadArmature(id, clip));
                armature.setPosition({(float(column) + 0.5f) * cell, y});
                armature.setScale(0.35f);
                // The speed makes a single frame reach the wanted moment: with frames of 1/60 s,
                // 0.3 s needs speed 18. blank() has run its own frame before the armatures are
                // added, so the one below is their first.
                armature.setSpeed(moments[column] / float(frameSeconds));
            }
            sheet.add<Label>(fmt::format("{}/{}", id, clip), TextStyle{.size = 14}).setPosition({36, y + 68});
        }
        frame();
        // Sheets are numbered from 0: the one that starts at clip 12 is effects-02.
        saveShot(fmt::format("effects-{:02}", first / rowsASheet));
    }
}

}  // namespace
}  // namespace gb

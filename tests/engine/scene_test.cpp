/*
 * Puts nodes, actions and timers on a live scene, lets touches and simulated time work on them,
 * then checks the outcome. The fixture installs its scene during construction, so a test body
 * starts with `scene` already on the stage. Callbacks append words to `notes` as they run, so one
 * comparison shows which of them ran, how often and in what order.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "support/driver.h"

namespace gb {
namespace {

class SceneTest : public testing::Test, public Driver {
protected:
    // A replacement takes effect with the next frame, so the frame must run before stage().scene()
    // is read. This is called from a member initializer, when the Driver base is complete but
    // `notes` is not yet constructed.
    static Node& enter(Driver& driver) {
        stage().replaceScene(makeNode());
        driver.frame();
        return *stage().scene();
    }

    Node& box(Node& parent, Rect frame) {
        Node& node = parent.add();
        node.setPosition(frame.origin);
        node.setSize(frame.size);
        return node;
    }

    Callback<> note(std::string word) {
        return {&scene, [this, word] { notes += word; }};
    }

    Node& scene = enter(*this);
    std::string notes;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST_F(SceneTest, TransformsCombineAnchorScaleAndClockwiseRotation) {
    Node& outer = box(scene, {{100, 100}, {40, 20}});
    outer.setAnchor({0.5, 0.5});
    outer.setScale(-2, 1);
    // (40, 10) lies (20, 0) from the anchor in the middle of the box. Scaling makes that (-40, 0),
    // and 450 degrees clockwise, a full turn and a quarter, make it (0, 40), hence (100, 140). The
    // stored angle stays 450.
    outer.setRotation(450);
    Node& inner = box(outer, {{40, 10}, {1, 1}});
    expectNear(inner.toWorld({}), {100, 140});
    expectNear(inner.toLocal({100, 140}), {});
    EXPECT_EQ(outer.rotation(), 450);
}

TEST_F(SceneTest, ARemovedNodeIsGoneAtOnceButItsHandlerRunsToItsEnd) {
    Node& dialog = scene.add();
    Node& button = box(dialog, {{0, 0}, {100, 100}});
    const Weak<Node> handle = button;
    button.after(1, [this] { notes += "timer"; });
    button.onTap({&button, [&] {
                      dialog.removeFromParent();
                      dialog.removeFromParent();
                      // The weak handle empties at the removal, but the node itself must last
                      // until its handler returns, so its size can still be read.
                      notes += handle ? "alive" : button.size().width == 100 ? "gone" : "destroyed";
                  }});
    tapAt({50, 50});
    run(2);
    EXPECT_EQ(notes, "gone");
}

TEST_F(SceneTest, ADetachedNodeWaitsAndCarriesOnInTheNextScene) {
    Node& kept = scene.add();
    kept.run(act::moveBy(1, {100, 0}));
    run(0.5);
    // The move travels with the node half done: the second spent outside any scene adds nothing,
    // and the new scene supplies the remaining 50.
    Owned<> held = kept.detach();
    const Weak<Node> oldScene = scene;
    stage().replaceScene(makeNode());
    EXPECT_TRUE(oldScene);
    run(1);
    EXPECT_FALSE(oldScene);
    expectNear(kept.position(), {50, 0});
    stage().scene()->adopt(std::move(held));
    run(1);
    expectNear(kept.position(), {100, 0});
}

TEST_F(SceneTest, ACloneIsDeepAndHasNoCallbacks) {
    Button& original = scene.add<Button>();
    original.setSize({100, 100});
    original.setTitle("甲");
    original.onTap(note("original"));
    // The clone is added later at the same place, so it covers the original. A copied callback
    // would add its word to the compared text.
    auto& twin = dynamic_cast<Button&>(scene.adopt(original.clone()));
    twin.setTitle("乙");
    tapAt({10, 10});
    EXPECT_EQ(original.title().text() + notes, "甲");
}

TEST_F(SceneTest, TheTopmostShownUnclippedNodeGetsTheTouch) {
    box(scene, {{0, 0}, {300, 300}}).onTap(note("floor "));
    Node& window = box(scene, {{0, 0}, {100, 100}});
    window.setClips(true);
    box(window, {{50, 50}, {100, 100}}).onTap(note("inner "));
    Node& lid = box(scene, {{0, 0}, {300, 300}});
    lid.onTap(note("lid "));
    tapAt({75, 75});
    lid.setZOrder(-1);
    tapAt({75, 75});
    // Inside the inner node's frame, which reaches 150, but outside the window that clips it at
    // 100, so the floor gets the touch.
    tapAt({125, 125});
    window.setVisible(false);
    tapAt({75, 75});
    drag({75, 75}, {500, 500});
    EXPECT_EQ(notes, "lid inner floor floor ");
}

TEST_F(SceneTest, EveryActionEndsExactlyAtItsTargetWhateverTheEasing) {
    using Ease = Action (*)(const Action&);
    for (const Ease ease :
         {act::backIn, act::backOut, act::elasticOut, act::sineIn, act::sineOut, act::sineInOut}) {
        Node& node = scene.add();
        node.run(ease(
            act::parallel({act::jumpTo(0.31, {10, 20}, 50, 2), act::scaleTo(0.2, 2, 3), act::fadeTo(0.31, 7),
                           act::sequence({act::rotateBy(0.1, 400), act::tintTo(0.1, {1, 2, 3})})})));
        // The delay outlasts the jump of 0.31 s, so the three steps start from x = 10 and reach 13
        // at 0.5 + 3 * 0.07 = 0.71 s.
        node.run(act::sequence({act::delay(0.5), act::repeat(act::moveBy(0.07, {1, 0}), 3), act::hide()}));
        run(1);
        expectNear(node.position(), {13, 20});
        expectNear({node.scaleX(), node.scaleY()}, {2, 3});
        EXPECT_EQ(std::tuple(node.rotation(), node.opacity(), node.color().b, node.visible()),
                  std::tuple(400, 7, 3, false));
        EXPECT_FALSE(node.hasActions());
    }
}

TEST_F(SceneTest, ACallbackMayStopOrReplaceTheActionThatCalledIt) {
    Node& node = scene.add();
    const auto restart = [&] {
        node.stopAllActions();
        node.run(act::call(note("new ")));
    };
    // Once `restart` has stopped this sequence, neither its next call nor another round may run.
    node.run(act::forever(
        act::sequence({act::delay(0.01), act::call({&node, restart}), act::call(note("old "))})));
    scene.add().run(act::sequence({act::removeSelf(), act::call(note("removed "))}));
    run(1);
    EXPECT_EQ(notes, "new ");
}

TEST_F(SceneTest, TheTimeScaleSparesRealTimeTimersAndAnExceptionStopsAtItsCallback) {
    scheduler().setTimeScale(2);
    scheduler().every(1, note("g"));
    scheduler().realTime().every(1, note("r"));
    scene.after(0.1, [] { throw std::runtime_error("broken"); });
    run(2);
    // Two seconds at double speed are four for the scaled timer and two for the real-time one.
    EXPECT_EQ(std::pair(std::ranges::count(notes, 'g'), std::ranges::count(notes, 'r')), std::pair(4L, 2L));
    EXPECT_EQ(logs.takeErrors().size(), 1u);
}

}  // namespace
}  // namespace gb

/*
 * Proves the stacking order of the bands over a scene by opening two full-screen probes in each
 * pair of bands, in both orders, then reading the pixel in the middle and tapping there. A probe
 * in a band with a show type is a view opened through the view manager; in the other bands it is a
 * bare node. The second test compares the band names of two scenes with the table, so the order
 * proved on one holds for the other.
 */
#include "frame/bands.h"
#include "cache/globals.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "features/city/main_scene.h"
#include "frame/scene_mgr.h"
#include "support/journey.h"

namespace gb {
namespace {

/// A full-screen view of one colour that notes the taps it takes; a lower and an upper one, as no screen is
/// open twice.
template <bool upper>
class ProbeView : public BaseView {
public:
    // The base takes its show type on construction, so nextType must be set before the manager
    // makes the view.
    ProbeView() : BaseView({.showtype = nextType, .layout = std::nullopt}) {}

    static inline view_show_type nextType = view_show_type::UI;
};

constexpr ViewName<ProbeView<false>> LOWER_PROBE{"", "test.LowerProbe"};
constexpr ViewName<ProbeView<true>> UPPER_PROBE{"", "test.UpperProbe"};

class Bands : public Journey {
protected:
    Bands() { loginAs("新人"); }

    /// Opens a probe in the band as its users do: a view by its show type, anything else by the band's name.
    Node& open(Band band, bool upper) {
        Node* probe = nullptr;
        if (const auto type = rowOf(band).showType) {
            // Each instantiation has its own nextType, so both are set, whichever probe is opened
            // next.
            ProbeView<false>::nextType = ProbeView<true>::nextType = *type;
            // The two probes are unrelated classes, so one branch is cast to Node* to give the
            // conditional a common type.
            probe = upper ? static_cast<Node*>(&mgr().ViewMgr->showView(UPPER_PROBE))
                          : &mgr().ViewMgr->showView(LOWER_PROBE);
        } else {
            probe = &overScene(band).add();
        }
        probe->setSize(screenSize());
        const auto [width, height] = screenSize();
        probe->add<Shape>().addPolygon({{0, 0}, {width, 0}, {width, height}, {0, height}},
                                       upper ? upperColor : lowerColor);
        // The handler notes the band and not the probe, so the test can tell which of two
        // overlapping probes took the tap.
        probe->onTap({probe, [this, band] { tapped = band; }});
        return *probe;
    }

    Color topColor() {
        const Pixels shot = capture();
        return shot.at(shot.width / 2, shot.height / 2);
    }

    static constexpr Color lowerColor = Color::hex(0x2060a0), upperColor = Color::hex(0xc04020);
    std::optional<Band> tapped;
};

TEST_F(Bands, EachBandStandsOverThoseBelowItAndTakesTheirTouchInEitherOrderOfOpening) {
    const Vec2 middle = screenSize().center();
    for (size_t low = 0; low < bandTable.size(); ++low) {
        for (size_t high = low + 1; high < bandTable.size(); ++high) {
            const Band below = bandTable[low].band, above = bandTable[high].band;
            for (const bool lowerFirst : {true, false}) {
                SCOPED_TRACE(fmt::format("{} under {}, {} opened first", rowOf(below).name, rowOf(above).name,
                                         lowerFirst ? rowOf(below).name : rowOf(above).name));
                // Weak handles, because the probes belong to the view manager or to their band and
                // are closed at the end of the round.
                Weak<Node> first, second;
                // The colour goes with the band and not with the order: the probe in the higher
                // band is the upper one in both rounds.
                first = open(lowerFirst ? below : above, !lowerFirst);
                second = open(lowerFirst ? above : below, lowerFirst);
                frame();
                EXPECT_EQ(topColor(), upperColor);
                // Cleared so that a tap which reaches neither probe fails here instead of passing
                // on the last round's answer.
                tapped.reset();
                tapAt(middle);
                EXPECT_EQ(tapped, above);
                // Both probes must go before the next pair opens, since the same two view names
                // are used again. Views go through the manager, which knows them by path; bare
                // nodes are just taken off their parent.
                for (Node* probe : {first.get(), second.get()}) {
                    if (auto* view = dynamic_cast<BaseView*>(probe)) {
                        mgr().ViewMgr->closeView(view->getPathName());
                    } else {
                        probe->removeFromParent();
                    }
                }
                frame();
            }
        }
    }
}

TEST_F(Bands, EverySceneHasTheSameBandsAndAShowTypeAlwaysFindsItsOwn) {
    for (const BandRow& row : bandTable) {
        if (row.showType) {
            EXPECT_EQ(bandOf(*row.showType), row.band) << row.name;
        }
    }
    const auto bandsOf = [](const BaseScene& scene) {
        std::vector<std::string> names;
        for (const Node* band : scene.getRootLayer().children()) names.push_back(band->name());
        return names;
    };
    const std::vector<std::string> city = bandsOf(*mainScene());
    // An assertion, because the loop below indexes the table by the scene's bands.
    ASSERT_EQ(city.size(), bandTable.size());
    for (size_t i = 0; i < city.size(); ++i) EXPECT_EQ(city[i], bandTable[i].name);

    globals().fight_test = true;
    mgr().SceneMgr->LoadingScene(_scenename::FIGHT);
    node("FightView");
    EXPECT_EQ(bandsOf(*mgr().SceneMgr->getNowShowScene()), city);
    EXPECT_TRUE(node("FightView").isWithin(mgr().SceneMgr->getNowShowScene()->band(Band::page)));
}

}  // namespace
}  // namespace gb

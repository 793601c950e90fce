#include "frame/toast.h"

#include <algorithm>

#include "conf/colors.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "frame/bands.h"

namespace gb {
namespace {

constexpr const char* toastName = "tips";
/// How far a toast rises while it comes in.
constexpr float rise = 16;
/// A picture larger than this is a backdrop, not something the player looks for.
constexpr float iconArea = 160 * 160;
/// A tappable thing larger than this is a card or a shade that closes on a tap, and a toast may lie on it.
constexpr float tapArea = 640 * 240;

/// What lies under a band, weighted by how much the player would miss it.
struct Obstacle {
    Rect bounds;
    float weight;
};

/// Whether a touch at the node's middle would reach it or the view it lies in, so that it is in sight and
/// not under a dialog's shade.
bool inSight(Node& scene, const Node& node, const Rect& bounds) {
    const Node* top = TouchDispatcher::target(scene, bounds.center());
    return !top || &node == top || node.isWithin(*top);
}

void collectObstacles(Node& scene, const Node& node, const Node& bar, std::vector<Obstacle>& found) {
    if (!node.visible() || &node == &bar || node.name() == toastName) return;
    const Rect bounds = node.worldBounds();
    float weight = 0;
    const float area = bounds.size.width * bounds.size.height;
    if (node.answersTaps()) {
        weight = area < tapArea ? 4 : 0;
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        weight = label->text().empty() ? 0 : 2;
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        weight = sprite->image() && area < iconArea ? 1 : 0;
    }
    if (weight > 0 && !bounds.empty() && inSight(scene, node, bounds)) found.push_back({bounds, weight});
    for (const Node* child : node.children()) collectObstacles(scene, *child, bar, found);
}

/// The height for the bar's middle: just above the lower third, or the nearest band that covers less of the
/// buttons, texts and icons in sight.
float clearHeight(Node& scene, const Node& bar) {
    const Size screen = screenSize();
    const Size size = bar.size();
    const float preferred = screen.height / 3 + size.height / 2 + 8;
    std::vector<Obstacle> obstacles;
    collectObstacles(scene, scene, bar, obstacles);

    const auto covered = [&](float middle) {
        const Rect band{{(screen.width - size.width) / 2, middle - size.height / 2 - 4},
                        {size.width, size.height + 8}};
        float sum = 0;
        for (const Obstacle& obstacle : obstacles) {
            const Rect common = band.intersection(obstacle.bounds);
            sum += common.size.width * common.size.height * obstacle.weight;
        }
        return sum;
    };
    float best = preferred;
    float least = covered(preferred);
    for (float step = 4; least > 0 && step < screen.height / 3; step += 4) {
        for (const float middle : {preferred + step, preferred - step}) {
            if (middle - size.height / 2 < screen.height * 0.15f ||
                middle + size.height / 2 > screen.height * 0.85f)
                continue;
            const float cover = covered(middle);
            if (cover < least) best = middle, least = cover;
        }
    }
    return best;
}

Node& sceneOf(Node& node) {
    Node* top = &node;
    while (top->parent()) top = top->parent();
    return *top;
}

/// Places the bar in its first frame, once a view opened beside it is in, so it keeps clear of that too.
Action placeClear(Node& bar, float below = 0) {
    return act::call({&bar, [&bar, below] {
                          bar.setPosition({screenSize().width / 2, clearHeight(sceneOf(bar), bar) - below});
                      }});
}

/// Comes in rising a little, stays long enough to be read and fades.
Action comeAndGo(Node& bar) {
    bar.setOpacity(0);
    return act::sequence({placeClear(bar, rise),
                          act::parallel({act::fadeIn(0.2), act::moveBy(0.2, {0, rise})}), act::delay(1.6),
                          act::fadeOut(0.3), act::removeSelf()});
}

/// Null while there is no scene.
Node* addBar(std::vector<TextRun> runs) {
    Node* band = overSceneIfAny(Band::toasts);
    if (!band) return nullptr;
    Node& bar = band->adopt(layouts().make("Toast", "Bar"));
    bar.child<Label>("Text").setRuns(std::move(runs));
    bar.settle();
    return &bar;
}

void replacePrevious(Node& bar) {
    const auto& siblings = bar.parent()->children();
    const auto previous = std::ranges::find(siblings, toastName, &Node::name);
    if (previous != siblings.end()) (*previous)->removeFromParent();
    bar.setName(toastName);
}

}  // namespace

void showToast(std::string_view text) {
    Node* bar = addBar({{std::string(text)}});
    if (!bar) return;
    replacePrevious(*bar);
    bar->run(comeAndGo(*bar));
}

void G_TipsAction(std::string_view text, const Action& action, std::optional<int> opacity) {
    Node* bar = addBar({{std::string(text)}});
    if (!bar) return;
    replacePrevious(*bar);
    if (opacity) bar->setOpacity(*opacity);
    bar->run(act::sequence({placeClear(*bar), action, act::removeSelf()}));
}

void G_TipsMoveUpStr(std::string_view text) {
    G_TipsAction(
        text, act::parallel({act::moveBy(1, {0, 200}), act::sequence({act::delay(0.5), act::fadeOut(0.5)})}));
}

void G_TipsOfzs(std::string_view text, int64_t amount, std::string_view icon) {
    Node* bar =
        addBar({{std::string(text)}, {.image = std::string(icon)}, {std::to_string(amount), COLOR[2]}});
    if (bar) bar->run(comeAndGo(*bar));
}

}  // namespace gb

#include "support/inspection.h"

#include "engine/base/utf8.h"
#include "engine/render/sprite.h"
#include "engine/scene/placement.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"

namespace gb {
namespace {

constexpr float tolerance = 1;

bool isClipped(const Node& node) {
    return node.parent() && (node.parent()->clips() || isClipped(*node.parent()));
}

bool isMoving(const Node& node) {
    return node.hasActions() || (node.parent() && isMoving(*node.parent()));
}

Rect clipped(Rect box, const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clips()) box = box.intersection(above->worldBounds());
    }
    return box;
}

/// The characters themselves, without the room that a line keeps above and below them.
Rect inkOf(const Label& label) {
    Rect box = label.textBox();
    const float leading = label.style().size * (label.style().lineHeight - 0.9f);
    box = {box.origin + Vec2{0, leading / 2}, {box.size.width, box.size.height - leading}};
    return label.toWorldTransform().bounds(box);
}

bool sticksOut(const Rect& box, const Rect& bounds) {
    return box.left() < bounds.left() - tolerance || box.right() > bounds.right() + tolerance ||
           box.bottom() < bounds.bottom() - tolerance || box.top() > bounds.top() + tolerance;
}

std::string describe(const Label& label) {
    return fmt::format("\"{}\" ({})", label.text(), label.path());
}

class Inspection {
public:
    void visit(const Node& node) {
        // What lies under a shade is not read together with what lies on it.
        if (node.touchable() && !sticksOut({{}, screenSize()}, node.worldBounds())) inks_.clear();
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->image() && sprite->image()->broken)
            report("{} lacks its picture {}", node.path(), sprite->image()->path);
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !label->text().empty()) visitLabel(*label);
        if (node.answersTaps() && isOffScreen(node, node.worldBounds()))
            report("the control {} is off the screen", node.path());
        else if (node.answersTaps())
            visitControl(node);
    }

    std::vector<std::string> faults;

private:
    template <class... Args>
    void report(fmt::format_string<Args...> pattern, Args&&... args) {
        faults.push_back(fmt::vformat(pattern, fmt::make_format_args(args...)));
    }

    static bool isOffScreen(const Node& node, const Rect& box) {
        return !isClipped(node) && !isMoving(node) && sticksOut(box, {{}, screenSize()});
    }

    /// The row or the column that seats the node; null when it is placed by hand or floats.
    static const Panel* rowOf(const Node& node) {
        const auto* panel = dynamic_cast<const Panel*>(node.parent());
        const bool inFlow = panel && panel->flow().direction != Flow::Direction::none &&
                            !(node.placement() && node.placement()->floats);
        return inFlow ? panel : nullptr;
    }

    /// A text in a row or a column must stay inside it.
    static bool leavesItsPanel(const Label& label) {
        const Panel* row = rowOf(label);
        return row && !isMoving(label) && sticksOut(inkOf(label), row->worldBounds());
    }

    /// Pinned beyond its parent's edge, as a dialog's close button sits on its corner.
    static bool overhangs(const Node& node) {
        const Placement* placement = node.placement();
        if (!placement) return false;
        const auto beyond = [](const std::optional<Length>& pin) { return pin && pin->value < 0; };
        return beyond(placement->x.low) || beyond(placement->x.high) || beyond(placement->y.low) ||
               beyond(placement->y.high);
    }

    /// A control must stay inside the row or the column that seats it, and inside the nearest panel
    /// around it that has a picture or a colour of its own: the card, the plate or the dialog it belongs to.
    void visitControl(const Node& control) {
        if (isMoving(control) || overhangs(control)) return;
        const Rect box = clipped(control.worldBounds(), control);
        if (box.size.width <= tolerance || box.size.height <= tolerance) return;
        if (const Panel* row = rowOf(control); row && sticksOut(box, row->worldBounds()))
            return report("the control {} sticks out of its row {}", control.path(), row->path());
        for (const Node* above = control.parent(); above; above = above->parent()) {
            const auto* panel = dynamic_cast<const Panel*>(above);
            if (panel && panel->painted()) {
                if (sticksOut(box, panel->worldBounds()))
                    report("the control {} sticks out of its panel {}", control.path(), panel->path());
                return;
            }
            if (overhangs(*above)) return;
        }
    }

    void visitLabel(const Label& label) {
        if (!label.missingGlyphs().empty())
            report("no font has \"{}\" of {}", utf8::encode(label.missingGlyphs()), describe(label));
        if (label.overflows() || leavesItsPanel(label)) report("{} overflows its box", describe(label));
        if (isOffScreen(label, inkOf(label))) report("{} is off the screen", describe(label));
        if (isMoving(label)) return;
        const Rect ink = clipped(inkOf(label), label);
        for (const auto& [other, otherInk] : inks_) {
            const Size shared = ink.intersection(otherInk).size;
            if (shared.width > tolerance && shared.height > tolerance)
                report("{} overlaps {}", describe(label), describe(*other));
        }
        inks_.emplace_back(&label, ink);
    }

    std::vector<std::pair<const Label*, Rect>> inks_;
};

}  // namespace

std::vector<std::string> inspect(Node& screen) {
    screen.settle();
    Inspection inspection;
    for (const Node* node : shownNodes(screen)) inspection.visit(*node);
    return inspection.faults;
}

}  // namespace gb

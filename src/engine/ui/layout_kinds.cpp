/*
 * Turns the attributes of layout elements into engine nodes and their settings. Each kind
 * registered at the end has a builder that makes the node and sets what is its own;
 * configureNode() sets what nodes have in common and relies on the builder having read the same
 * attributes first. Flows and text styles are read on top of a present value, which is kept where
 * no attribute is given. The same functions therefore serve for new nodes and, through
 * configureLook(), for restyling existing ones.
 */
#include "engine/ui/layout_kinds.h"

#include "engine/render/sprite.h"
#include "engine/text/fonts.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"

namespace gb {
namespace {

using Direction = Flow::Direction;
using Axis = ScrollView::Axis;

// The words stand in the order of Align's enumerators, since choice() goes by position.
std::optional<Align> readAlign(const Attributes& attributes, std::string_view name) {
    return attributes.choice<Align>(name, {"start", "center", "end", "stretch"});
}

/// `name` alone, or entry `index` of the two-sided attribute `both`.
std::optional<Length> readLength(const Attributes& attributes, std::string_view name, std::string_view both,
                                 size_t index) {
    // The single attribute wins over the pair: size="40 60" with width="50" gives 50 by 60. A lone
    // value in the pair serves for both entries, because min() keeps the index inside.
    const auto pair = both.empty() ? std::vector<Length>() : attributes.lengths(both);
    if (const auto own = attributes.lengths(name); !own.empty()) return own.front();
    return pair.empty() ? std::nullopt : std::optional(pair[std::min(index, pair.size() - 1)]);
}

/// One number for all sides; two for top and bottom, then left and right; or top, right, bottom, left.
Insets readInsets(const Attributes& attributes, std::string_view name, Insets otherwise) {
    const auto sides = attributes.lengths(name);
    if (sides.empty()) return otherwise;
    if (sides.size() == 3 || sides.size() > 4) attributes.fail(name);
    // Indexes 0 to 3 are top, right, bottom and left, and wrap round: with "5 10" the bottom is 2
    // % 2 = 0, which gives 5, and the left is 3 % 2 = 1, which gives 10.
    const auto side = [&](size_t index) { return sides[index % sides.size()].value; };
    return {.left = side(3), .top = side(0), .right = side(1), .bottom = side(2)};
}

void configurePlacement(Node& node, const Attributes& attributes) {
    auto placement = std::make_shared<Placement>();
    const Vec2 offset = attributes.pair("offset").value_or(Vec2{});
    // The first number of "inset" is for top and bottom and the second for left and right, as in
    // "pad", hence index 1 here. In "pos" x comes first.
    placement->x = {readLength(attributes, "left", "inset", 1), readLength(attributes, "right", "inset", 1),
                    readLength(attributes, "x", "pos", 0), std::nullopt, offset.x};
    placement->y = {readLength(attributes, "bottom", "inset", 0), readLength(attributes, "top", "inset", 0),
                    readLength(attributes, "y", "pos", 1), std::nullopt, offset.y};
    // In a row or column that has a length to share out, "grow" is the node's part in what is left
    // over, on top of "basis".
    placement->grow = attributes.number("grow").value_or(0);
    placement->basis = attributes.number("basis").value_or(0);
    placement->align = readAlign(attributes, "self");
    placement->zoom = attributes.number("zoom");
    // Pins or a zoom take the node out of its parent's flow unless "floats" says otherwise. The
    // shares are filled in further down, so a width like "50%" has no say in this.
    placement->floats = attributes.flag("floats").value_or(placement->x.pinned() || placement->y.pinned() ||
                                                           placement->zoom.has_value());

    const auto width = readLength(attributes, "width", "size", 0);
    const auto height = readLength(attributes, "height", "size", 1);
    // A share depends on the parent's room and goes into the placement; a plain number is set on
    // the node itself. With size="50% 40" the width is a share and the height is 40.
    if (width && width->isShare) placement->x.share = width->value;
    if (height && height->isShare) placement->y.share = height->value;
    if (width && !width->isShare) node.setWidth(width->value);
    if (height && !height->isShare) node.setHeight(height->value);
    node.setPlacement(std::move(placement));
}

Flow readFlow(const Attributes& attributes, Flow flow) {
    flow.direction =
        attributes.choice<Direction>("flow", {"none", "row", "column", "grid"}).value_or(flow.direction);
    flow.pad = readInsets(attributes, "pad", flow.pad);
    flow.gap = attributes.pair("gap").value_or(flow.gap);
    flow.align = readAlign(attributes, "align").value_or(flow.align);
    flow.justify =
        attributes.choice<Flow::Justify>("justify", {"start", "center", "end", "between", "around"})
            .value_or(flow.justify);
    flow.columns = int(attributes.number("columns").value_or(flow.columns));
    return flow;
}

// A literal is shown as written and comes before "text", which is a key to be turned into the
// player's language.
std::optional<std::string> readText(const Attributes& attributes) {
    const std::string* literal = attributes.find("literal");
    return literal ? *literal : attributes.text("text");
}

void configureFaces(Button& button, const Attributes& attributes) {
    // A face that is not given stays as it is, which lets a style change just one of the three.
    button.setFaces({attributes.string("face", button.faces().normal),
                     attributes.string("faceHighlighted", button.faces().highlighted),
                     attributes.string("faceDim", button.faces().dim)});
}

// The direction is a starting value: a "flow" attribute on the element still overrides it in
// configurePanel().
Layouts::Builder panelBuilder(Direction direction) {
    return [direction](const Attributes& attributes) -> Owned<> {
        auto panel = makeNode<Panel>(Flow{direction});
        configurePanel(*panel, attributes);
        return panel;
    };
}

Owned<> buildImage(const Attributes& attributes) {
    auto sprite = makeNode<Sprite>(attributes.string("src"));
    sprite->setFit(attributes.choice<Sprite::Fit>("fit", {"stretch", "contain", "cover"})
                       .value_or(Sprite::Fit::stretch));
    sprite->setBlend(attributes.choice<Blend>("blend", {"normal", "additive"}).value_or(Blend::normal));
    sprite->setFlipped(attributes.flag("flip").value_or(false));
    return sprite;
}

Owned<> buildText(const Attributes& attributes) {
    return makeNode<Label>(readText(attributes).value_or(""), readTextStyle(attributes));
}

Owned<> buildDigits(const Attributes& attributes) {
    // Digits come from "literal" alone; no translated text is looked up for them.
    auto digits = makeNode<DigitLabel>(attributes.string("src"), attributes.string("literal"));
    digits->setSpacing(attributes.number("spacing").value_or(0));
    return digits;
}

Owned<> buildButton(const Attributes& attributes) {
    constexpr float titleMargin = 12;
    auto button = makeNode<Button>();
    button->setFlow(readFlow(attributes, {.justify = Flow::Justify::center}));
    configureFaces(*button, attributes);
    if (const auto zoom = attributes.number("pressZoom")) button->setPressZoom(*zoom);

    Label& title = button->title();
    // A title shrinks by default, and the "shrink" attribute can turn that off.
    title.setStyle(readTextStyle(attributes, {.shrinks = true}));
    title.setText(readText(attributes).value_or(""));
    // Without a flow the title is pinned 12 from both the left and the right edge, and "titleRise"
    // shifts it vertically. With a flow the title gets no placement here, and "titleRise" is not
    // read.
    if (button->flow().direction == Direction::none) {
        const Length margin{titleMargin};
        title.setPlacement(std::make_shared<Placement>(
            Pins{margin, margin}, Pins{.offset = attributes.number("titleRise").value_or(0)}));
    }
    return button;
}

Owned<> buildCheckBox(const Attributes& attributes) {
    auto box = makeNode<CheckBox>();
    box->setImages(attributes.string("box"), attributes.string("tick"));
    box->setSelected(attributes.flag("selected").value_or(false));
    return box;
}

Owned<> buildBar(const Attributes& attributes) {
    auto bar = makeNode<ProgressBar>();
    bar->setTrack(attributes.string("track"));
    bar->setFill(attributes.string("src"));
    bar->setInset(attributes.number("pad").value_or(0));
    bar->setPercent(attributes.number("percent").value_or(0));
    return bar;
}

Owned<> buildEdit(const Attributes& attributes) {
    auto box = makeNode<EditBox>();
    box->setStyle(readTextStyle(attributes));
    box->setBackground(attributes.string("background"));
    box->setPlaceholder(attributes.text("placeholder").value_or(""));
    // Clamped before the cast, because turning a negative float into an unsigned number is
    // undefined. A missing limit is passed on as 0.
    box->setLimit(size_t(std::max(attributes.number("limit").value_or(0), 0.f)));
    return box;
}

Axis readAxis(const Attributes& attributes) {
    return attributes.choice<Axis>("axis", {"vertical", "horizontal"}).value_or(Axis::vertical);
}

// Shared by lists, tables and pages. The flow is set on the content, not on the list, and starts
// from the one already there, so a direction that the list has set up stays unless "flow" changes
// it.
Owned<> configuredList(Owned<ListView> list, const Attributes& attributes) {
    list->content().setFlow(readFlow(attributes, list->content().flow()));
    list->setBounces(attributes.flag("bounces").value_or(true));
    list->setRowMaker(attributes.maker("row"));
    if (const auto text = attributes.text("empty")) {
        // The note is added to the list and not to its content, so the content's flow does not
        // seat it. Its type comes from the list's own text attributes.
        Label& note = list->add<Label>(*text, readTextStyle(attributes));
        note.setName("Empty");
        note.setPlacement(std::make_shared<Placement>());
    }
    return list;
}

}  // namespace

// Must run after the builder, with the same attributes. Most settings are touched only when given,
// so what the builder chose stays. Anchor and placement are set in any case, the anchor to the
// middle by default.
void configureNode(Node& node, const Attributes& attributes) {
    if (const std::string* name = attributes.find("name")) node.setName(*name);
    if (const auto tag = attributes.number("tag")) node.setTag(int(*tag));
    if (const auto z = attributes.number("z")) node.setZOrder(int(*z));
    if (const auto scale = attributes.pair("scale")) node.setScale(scale->x, scale->y);
    if (const auto rotation = attributes.number("rotation")) node.setRotation(*rotation);
    if (const auto opacity = attributes.number("opacity")) node.setOpacity(int(*opacity));
    if (const auto tint = attributes.color("tint")) node.setColor(*tint);
    if (const auto visible = attributes.flag("visible")) node.setVisible(*visible);
    // An animation's "clip" is a number, and its own business.
    if (!attributes.wasRead("clip")) node.setClips(attributes.flag("clip").value_or(node.clips()));
    if (const auto touchable = attributes.flag("touchable")) node.setTouchable(*touchable);
    node.setAnchor(attributes.pair("anchor").value_or(Vec2{0.5, 0.5}));
    configurePlacement(node, attributes);
}

void configurePanel(Panel& panel, const Attributes& attributes) {
    panel.setFlow(readFlow(attributes, panel.flow()));
    if (const std::string* background = attributes.find("background")) panel.setBackground(*background);
    // One colour fills the panel evenly. "fillBottom" makes a gradient of it and is read only
    // beside "fill".
    if (const auto fill = attributes.color("fill"))
        panel.setFill(*fill, attributes.color("fillBottom").value_or(*fill));
}

void configureLook(Node& node, const Attributes& attributes) {
    // The first type that fits decides. A button therefore takes faces and a title style but not a
    // panel's flow or background, and a node of some other type is left as it is.
    if (auto* label = dynamic_cast<Label*>(&node)) {
        label->setStyle(readTextStyle(attributes, label->style()));
    } else if (auto* button = dynamic_cast<Button*>(&node)) {
        configureFaces(*button, attributes);
        // The title is a Label, so this second call ends in the first branch.
        configureLook(button->title(), attributes);
    } else if (auto* panel = dynamic_cast<Panel*>(&node)) {
        configurePanel(*panel, attributes);
    }
}

TextStyle readTextStyle(const Attributes& attributes, TextStyle style) {
    style.font = attributes.choice<Font>("font", {"text", "title"}).value_or(style.font);
    style.size = attributes.number("fontSize").value_or(style.size);
    // Both ends of the gradient change together: a new "color" without "colorBottom" clears the
    // bottom colour, so none is left over from the former style.
    if (const auto color = attributes.color("color")) {
        style.color = *color;
        style.bottomColor = attributes.color("colorBottom");
    }
    style.outline = attributes.number("outline").value_or(style.outline);
    style.outlineColor = attributes.color("outlineColor").value_or(style.outlineColor);
    style.lineHeight = attributes.number("lineHeight").value_or(style.lineHeight);
    // Left and top are position 0 in Align, the same as "start" in readAlign(); right and bottom
    // are position 2, the same as "end".
    style.align = attributes.choice<Align>("textAlign", {"left", "center", "right"}).value_or(style.align);
    style.verticalAlign =
        attributes.choice<Align>("textRise", {"top", "center", "bottom"}).value_or(style.verticalAlign);
    style.wraps = attributes.flag("wrap").value_or(style.wraps);
    style.shrinks = attributes.flag("shrink").value_or(style.shrinks);
    style.vertical = attributes.flag("vertical").value_or(style.vertical);
    return style;
}

// The names are the element kinds that layout files use. The four panel kinds differ just in their
// starting direction. Lists, tables and pages differ in the node they make, and pages read no
// "axis".
void defineEngineKinds(Layouts& layouts) {
    layouts.define("Panel", panelBuilder(Direction::none));
    layouts.define("Row", panelBuilder(Direction::row));
    layouts.define("Column", panelBuilder(Direction::column));
    layouts.define("Grid", panelBuilder(Direction::grid));
    layouts.define("Image", buildImage);
    layouts.define("Text", buildText);
    layouts.define("Digits", buildDigits);
    layouts.define("Button", buildButton);
    layouts.define("CheckBox", buildCheckBox);
    layouts.define("Bar", buildBar);
    layouts.define("Edit", buildEdit);
    layouts.define("List",
                   [](const Attributes& a) { return configuredList(makeNode<ListView>(readAxis(a)), a); });
    layouts.define("Table",
                   [](const Attributes& a) { return configuredList(makeNode<TableView>(readAxis(a)), a); });
    layouts.define("Pages", [](const Attributes& a) { return configuredList(makeNode<PageView>(), a); });
}

}  // namespace gb

/*
 * Builds node trees from layout documents. Layouts caches the documents and keeps one builder for
 * each kind of element; build wraps an element in Attributes, hands it to the builder and to
 * configureNode, checks that every attribute was read, and then builds the children. Attributes
 * looks a value up on the element first and then along its styles. Faults travel as exceptions:
 * load catches them and gives an empty layout, while the functions that build templates let them
 * through.
 */
#include "engine/ui/layout.h"

#include <charconv>

#include "engine/base/current.h"
#include "engine/scene/stage.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/layout_kinds.h"
#include "engine/ui/scroll_view.h"

namespace gb {
namespace {

constexpr std::string_view sharedFile = "styles";

// The words are views into `text`, which must outlive them. A text of blanks gives an empty list.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    for (size_t start = 0; (start = text.find_first_not_of(' ', start)) != text.npos;
         start += result.back().size()) {
        result.push_back(text.substr(start, text.find(' ', start) - start));
    }
    return result;
}

Owned<> buildTemplate(const std::shared_ptr<const LayoutDocument>& document, std::string_view name) {
    const LayoutElement* found = document ? document->find(&LayoutDocument::templates, name) : nullptr;
    if (!found) throw std::runtime_error(fmt::format("there is no template \"{}\"", name));
    // Builds the first child of the template element only. Its root takes the template's name
    // unless it has one of its own.
    Owned<> node = layouts().build(found->children.front(), document);
    if (node->name().empty()) node->setName(name);
    return node;
}

}  // namespace

Attributes::Attributes(const LayoutElement& element, std::shared_ptr<const LayoutDocument> document)
    : element_(element), document_(std::move(document)) {
    addStyles(element, 0);
    // A style named after a kind holds that kind's defaults.
    if (const LayoutElement* defaults = document_->find(&LayoutDocument::styles, element.kind)) {
        styles_.push_back(defaults);
        addStyles(*defaults, 1);
    }
}

void Attributes::addStyles(const LayoutElement& element, int depth) {
    constexpr int deepestChain = 8;
    const std::string* names = element.find("style");
    if (!names) return;
    // Without this a style that leads back to itself would recurse without end.
    if (depth > deepestChain) element.fail("a style builds on itself");
    std::vector<std::string_view> list = words(*names);
    // Walks backwards because find takes the first match: the later name wins, and a style goes
    // before those it builds on. With style="a b", where b builds on c, the order is b, c, a.
    for (auto name = list.rbegin(); name != list.rend(); ++name) {
        const LayoutElement* style = document_->find(&LayoutDocument::styles, *name);
        if (!style) element.fail(fmt::format("there is no style \"{}\"", *name));
        styles_.push_back(style);
        addStyles(*style, depth + 1);
    }
}

const std::string* Attributes::find(std::string_view name) const {
    // Notes the attribute as read, which requireAllRead depends on. Values that come from styles
    // are not noted, so a style may hold attributes that a given kind never asks for.
    if (const std::string* own = element_.find(name)) return read_.emplace_back(own);
    // Names are not inherited, or all elements of one style would share a name.
    if (name == "name") return nullptr;
    for (const LayoutElement* style : styles_) {
        if (const std::string* value = style->find(name)) return value;
    }
    return nullptr;
}

void Attributes::fail(std::string_view name) const {
    element_.fail(fmt::format("{}=\"{}\" makes no sense", name, string(name)));
}

bool Attributes::wasRead(std::string_view name) const {
    // Compares addresses, not words, so two attributes with equal values are still told apart.
    return std::ranges::count(read_, element_.find(name)) > 0;
}

void Attributes::requireAllRead() const {
    for (const auto& [name, value] : element_.attributes) {
        // A builder has to ask for each attribute it supports, or using it fails here. `style` is
        // exempt because addStyles reads it from the element directly, without noting it.
        if (name != "style" && !wasRead(name)) {
            element_.fail(fmt::format("<{}> has no attribute \"{}\"", element_.kind, name));
        }
    }
}

std::string Attributes::string(std::string_view name, std::string_view otherwise) const {
    const std::string* value = find(name);
    return value ? *value : std::string(otherwise);
}

// An absent attribute gives an empty list, while one that is present but blank fails.
std::vector<Length> Attributes::lengths(std::string_view name) const {
    const std::string* value = find(name);
    if (!value) return {};
    std::vector<Length> result;
    for (std::string_view word : words(*value)) {
        Length& length = result.emplace_back(0, word.ends_with('%'));
        // Takes off one character for a share and none otherwise: "50%" is parsed as 50 and stored
        // as 0.5.
        word.remove_suffix(length.isShare);
        const auto [end, error] = std::from_chars(word.begin(), word.end(), length.value);
        // from_chars also accepts "inf" and "nan", hence the finite check; the check of `end`
        // refuses trailing characters, as in "12px".
        if (error != std::errc() || end != word.end() || !std::isfinite(length.value)) fail(name);
        if (length.isShare) length.value /= 100;
    }
    if (result.empty()) fail(name);
    return result;
}

std::optional<float> Attributes::number(std::string_view name) const {
    const auto values = lengths(name);
    if (values.size() > 1) fail(name);
    return values.empty() ? std::nullopt : std::optional(values[0].value);
}

std::optional<Vec2> Attributes::pair(std::string_view name) const {
    const auto values = lengths(name);
    if (values.size() > 2) fail(name);
    // One value serves for both: "8" gives 8 and 8, "8 4" gives 8 and 4.
    return values.empty() ? std::nullopt : std::optional(Vec2{values.front().value, values.back().value});
}

int Attributes::indexOf(std::string_view name, std::initializer_list<std::string_view> choices) const {
    // The attribute must be present, since the result of find is dereferenced unchecked.
    const auto found = std::ranges::find(choices, *find(name));
    if (found == choices.end()) fail(name);
    return int(found - choices.begin());
}

std::optional<bool> Attributes::flag(std::string_view name) const {
    return choice<bool>(name, {"false", "true"});
}

std::optional<Color> Attributes::color(std::string_view name) const {
    const std::string* value = find(name);
    if (!value) return std::nullopt;
    // A named colour is replaced by its `value`, which must itself start with #, so one name
    // cannot lead to another.
    if (const LayoutElement* named = document_->find(&LayoutDocument::colors, *value))
        value = named->find("value");
    if (!value || !value->starts_with('#') || (value->size() != 7 && value->size() != 9)) fail(name);
    uint32_t bits = 0;
    const char* end = value->data() + value->size();
    if (std::from_chars(value->data() + 1, end, bits, 16).ptr != end) fail(name);
    // Nine characters carry the alpha in the last two digits: "#ff000080" is ff0000 with an alpha
    // of 128.
    return value->size() == 7 ? Color::hex(bits) : Color::hex(bits >> 8).withAlpha(uint8_t(bits));
}

std::optional<std::string> Attributes::text(std::string_view name) const {
    const std::string* key = find(name);
    return key ? std::optional(layouts().translate(*key)) : std::nullopt;
}

std::function<Owned<>()> Attributes::maker(std::string_view name) const {
    const std::string* templateName = find(name);
    if (!templateName) return nullptr;
    // Checked now, so that a wrong name fails while the layout is built and not at the first call
    // of the function.
    if (!document_->find(&LayoutDocument::templates, *templateName)) fail(name);
    // Holds the document too, because `templateName` is a pointer to the attribute's string and
    // not a copy.
    return [document = document_, templateName] { return buildTemplate(document, *templateName); };
}

// Throws when the template is unknown, and also on the empty layout that load gives after a fault,
// as that has no document.
Owned<> Layout::make(std::string_view templateName) const {
    return buildTemplate(document_, templateName);
}

Layouts::Layouts() {
    defineEngineKinds(*this);
}

void Layouts::define(std::string kind, Builder builder) {
    builders_[std::move(kind)] = std::move(builder);
}

std::shared_ptr<const LayoutDocument> Layouts::document(std::string_view name) {
    if (const auto known = documents_.find(name); known != documents_.end()) return known->second;
    // Every document gets the shared one as its parent. The shared one gets none, which ends the
    // recursion.
    auto loaded = std::make_shared<LayoutDocument>(name, name == sharedFile ? nullptr : document(sharedFile));
    // Stored only once it has loaded, so a document that failed is tried again at the next
    // request.
    return documents_[std::string(name)] = loaded;
}

Owned<Layout> Layouts::load(std::string_view name) {
    Owned<Layout> layout;
    try {
        const auto file = document(name);
        layout = makeNode<Layout>(file);
        const Attributes attributes(file->root, file);
        // The root has no builder: it is always a panel, and `touchable` is read here by hand.
        // Both must come before requireAllRead.
        configurePanel(*layout, attributes);
        if (const auto touchable = attributes.flag("touchable")) layout->setTouchable(*touchable);
        attributes.requireAllRead();
        buildChildren(*layout, file->root, file);
    } catch (const std::exception& fault) {
        log::error("{}", fault.what());
        // Drops whatever was half built, so the caller gets a layout in any case.
        layout = makeNode<Layout>(nullptr);
    }
    layout->setSize(screenSize());
    layout->settle();
    return layout;
}

Owned<> Layouts::make(std::string_view name, std::string_view templateName) {
    return buildTemplate(document(name), templateName);
}

Owned<> Layouts::build(const LayoutElement& element,
                       const std::shared_ptr<const LayoutDocument>& file) const {
    const auto builder = builders_.find(element.kind);
    if (builder == builders_.end()) element.fail(fmt::format("there is no element <{}>", element.kind));
    const Attributes attributes(element, file);
    Owned<> node = builder->second(attributes);
    configureNode(*node, attributes);
    // Must follow both the builder and configureNode, as each reads its share of the attributes.
    attributes.requireAllRead();
    buildChildren(*node, element, file);
    return node;
}

void Layouts::buildChildren(Node& node, const LayoutElement& element,
                            const std::shared_ptr<const LayoutDocument>& file) const {
    const auto* scrollView = dynamic_cast<ScrollView*>(&node);
    // The children of a scroll view belong in its content node, not in the view itself.
    Node& holder = scrollView ? scrollView->content() : node;
    for (const LayoutElement& child : element.children) holder.adopt(build(child, file));
}

void Layouts::restyle(Node& node, std::string_view style) {
    // A makeshift element that only names the style. It is looked up in the shared document, so a
    // style defined in a single layout is not found and fails.
    const LayoutElement element{.attributes = {{"style", std::string(style)}}, .place = node.path()};
    configureLook(node, Attributes(element, document(sharedFile)));
}

Layouts& layouts() {
    return Current<Layouts>::get();
}

}  // namespace gb

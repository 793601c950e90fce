/*
 * Reads a layout file into a tree of elements and spells out its includes and components. Reading
 * turns the XML into LayoutElements that remember their file and line, so that later faults can
 * name them. The constructor then works in a fixed order: definitions are taken out of the tree
 * first, pulling in included files on the way, and components are spelled out after that, in the
 * root and in the templates. A use can therefore stand before its definition. Names that the file
 * does not define are looked up in the shared document.
 */
#include "engine/ui/layout_document.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/io/files.h"

namespace gb {
namespace {

/// Includes and components that go deeper than this go round in a circle.
constexpr int deepestNesting = 24;

// Serves for one file: the line count runs on and is not set back.
class FileReader {
public:
    explicit FileReader(std::string_view name) : name_(fmt::format("views/{}.xml", name)) {}

    LayoutElement read() {
        const auto text = files().read(name_);
        if (!text) throw std::runtime_error(name_ + " is missing");
        text_ = *text;
        pugi::xml_document document;
        const auto result = document.load_buffer(text_.data(), text_.size());
        if (!result) LayoutElement{.place = placeOf(result.offset)}.fail(result.description());
        LayoutElement root = convert(document.document_element());
        if (root.kind != "Layout") root.fail("the outermost element must be <Layout>");
        return root;
    }

private:
    /// Elements come in the order of the file, so counting goes on from the last one.
    std::string placeOf(ptrdiff_t offset) {
        for (; counted_ < std::min(offset, std::ssize(text_)); ++counted_) line_ += text_[counted_] == '\n';
        return fmt::format("{}:{}", name_, line_);
    }

    LayoutElement convert(pugi::xml_node node) {
        LayoutElement element{.kind = node.name(), .place = placeOf(node.offset_debug())};
        for (const auto attribute : node.attributes())
            element.attributes.emplace_back(attribute.name(), attribute.value());
        for (const auto child : node.children()) {
            // By default pugixml keeps neither comments nor text made of blanks alone, so
            // indentation passes and what fails here is real text.
            if (child.type() != pugi::node_element) element.fail("text belongs in an attribute");
            element.children.push_back(convert(child));
        }
        return element;
    }

    std::string name_;
    std::string text_;
    ptrdiff_t counted_ = 0;
    int line_ = 1;
};

const std::string& required(const LayoutElement& element, std::string_view name) {
    const std::string* value = element.find(name);
    if (!value) element.fail(fmt::format("<{}> needs \"{}\"", element.kind, name));
    return *value;
}

/// One use of a component. The attributes of its definition are its parameters, with their defaults.
class ComponentUse {
public:
    ComponentUse(const LayoutElement& definition, const LayoutElement& use)
        : definition_(definition), use_(use) {}

    LayoutElement spellOut() const {
        if (definition_.children.size() != 1) definition_.fail("a component holds exactly one element");
        LayoutElement body = definition_.children.front();
        fillIn(body);
        // All other attributes of the use go to the component's outermost element.
        for (const auto& attribute : use_.attributes) {
            // Put in front because LayoutElement::find() takes the first match: with width="80" on
            // the use and width="50" in the body, 80 wins.
            if (!isParameter(attribute.first)) body.attributes.insert(body.attributes.begin(), attribute);
        }
        // Faults in the outermost element are reported where the component is used; the elements
        // inside keep their place in the definition.
        body.place = use_.place;
        return body;
    }

private:
    // The definition's "name" is that of the component itself, so a "name" on a use goes on to the
    // body.
    bool isParameter(std::string_view name) const { return name != "name" && definition_.find(name); }

    void substitute(std::string& text) const {
        for (size_t open = 0; (open = text.find('{', open)) != text.npos;) {
            const size_t close = text.find('}', open);
            const std::string name = text.substr(open + 1, close - open - 1);
            if (close == text.npos || !isParameter(name))
                definition_.fail(fmt::format("no parameter \"{}\"", name));
            const std::string& value = *(use_.find(name) ? use_.find(name) : definition_.find(name));
            text.replace(open, close - open + 1, value);
            // Goes on behind the inserted value, so braces inside a value stay as they are and are
            // not filled in again.
            open += value.size();
        }
    }

    /// False when the element's `if` drops it.
    bool fillIn(LayoutElement& element) const {
        // Parameters come first, since the condition may be one: if="{icon}" drops the element
        // when icon is empty or "false".
        for (auto& attribute : element.attributes) substitute(attribute.second);
        const std::string* condition = element.find("if");
        if (condition && (condition->empty() || *condition == "false")) return false;
        // An attribute that ends up empty counts as not given: src="{icon}" with an empty icon
        // leaves no src at all.
        std::erase_if(element.attributes,
                      [](const auto& entry) { return entry.first == "if" || entry.second.empty(); });

        for (LayoutElement& child : std::exchange(element.children, {})) {
            if (child.kind == "Slot") {
                // The use's children go in as written: their braces are not filled in from this
                // component's parameters.
                element.children.insert(element.children.end(), use_.children.begin(), use_.children.end());
            } else if (fillIn(child)) {
                element.children.push_back(std::move(child));
            }
        }
        return true;
    }

    const LayoutElement& definition_;
    const LayoutElement& use_;
};

}  // namespace

const std::string* LayoutElement::find(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

void LayoutElement::fail(std::string_view fault) const {
    throw std::runtime_error(fmt::format("{}: {}", place, fault));
}

LayoutDocument::LayoutDocument(std::string_view name, std::shared_ptr<const LayoutDocument> shared)
    : root(FileReader(name).read()), shared_(std::move(shared)) {
    takeDefinitions(root, 0);
    expand(root, 0);
    for (auto& [key, element] : templates) {
        if (element.children.size() != 1) element.fail("a template holds exactly one element");
        expand(element, 0);
    }
}

void LayoutDocument::takeDefinitions(LayoutElement& file, int depth) {
    if (depth > deepestNesting) file.fail("files include each other");
    const std::map<std::string_view, Definitions*> shelves{
        {"Style", &styles}, {"Color", &colors}, {"Component", &components}, {"Template", &templates}};
    for (LayoutElement& child : std::exchange(file.children, {})) {
        if (child.kind == "Include") {
            // The included file needs a Layout root too, but just the children of that root are
            // taken over, at the spot of the Include.
            LayoutElement included = FileReader(required(child, "file")).read();
            takeDefinitions(included, depth + 1);
            std::ranges::move(included.children, std::back_inserter(file.children));
        } else if (const auto shelf = shelves.find(child.kind); shelf != shelves.end()) {
            // Included files fill the same shelves as the file itself, so a name can be defined
            // once among them all. A name from the shared document may be defined again, and
            // find() then prefers the nearer one.
            if (!shelf->second->emplace(required(child, "name"), child).second)
                child.fail("this name is taken");
        } else {
            file.children.push_back(std::move(child));
        }
    }
}

void LayoutDocument::expand(LayoutElement& element, int depth) const {
    // A loop, because a component's one element may itself be a use of another component. The
    // depth counts the uses on the way down, not plain elements or siblings.
    while (const LayoutElement* definition = find(&LayoutDocument::components, element.kind)) {
        if (++depth > deepestNesting) element.fail("a component contains itself");
        // The old element is read to the end before the new one is assigned over it.
        element = ComponentUse(*definition, element).spellOut();
    }
    for (LayoutElement& child : element.children) expand(child, depth);
}

const LayoutElement* LayoutDocument::find(Definitions LayoutDocument::*kind, std::string_view name) const {
    const auto found = (this->*kind).find(name);
    if (found != (this->*kind).end()) return &found->second;
    return shared_ ? shared_->find(kind, name) : nullptr;
}

}  // namespace gb

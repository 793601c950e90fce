#pragma once

#include <map>

#include "engine/ui/panel.h"

namespace gb {

struct LayoutDocument;
struct LayoutElement;
class Layouts;

/// The attributes of one element of a layout, backed by its styles. A value of the wrong form throws.
class Attributes {
public:
    Attributes(const LayoutElement& element, std::shared_ptr<const LayoutDocument> document);

    /// Null when neither the element nor its styles have it.
    const std::string* find(std::string_view name) const;
    std::string string(std::string_view name, std::string_view otherwise = {}) const;
    std::optional<float> number(std::string_view name) const;
    /// Numbers separated by blanks. "50%" is a share.
    std::vector<Length> lengths(std::string_view name) const;
    /// Two numbers, or one for both.
    std::optional<Vec2> pair(std::string_view name) const;
    std::optional<bool> flag(std::string_view name) const;
    /// "#rrggbb", "#rrggbbaa" or the name of a <Color>.
    std::optional<Color> color(std::string_view name) const;
    /// The player's text under the key that the attribute gives.
    std::optional<std::string> text(std::string_view name) const;
    /// What makes new copies of the template that the attribute names.
    std::function<Owned<>()> maker(std::string_view name) const;

    /// The enumerator whose position among `words` the attribute's word has.
    template <class Enum>
    std::optional<Enum> choice(std::string_view name, std::initializer_list<std::string_view> words) const {
        return find(name) ? std::optional(Enum(indexOf(name, words))) : std::nullopt;
    }

    /// Whether the element has the attribute, and somebody has asked for it.
    bool wasRead(std::string_view name) const;
    /// Throws on an attribute of the element that nobody has asked for.
    void requireAllRead() const;
    [[noreturn]] void fail(std::string_view name) const;

private:
    void addStyles(const LayoutElement& element, int depth);
    int indexOf(std::string_view name, std::initializer_list<std::string_view> words) const;

    const LayoutElement& element_;
    std::shared_ptr<const LayoutDocument> document_;
    /// Strongest first.
    std::vector<const LayoutElement*> styles_;
    mutable std::vector<const std::string*> read_;
};

/// The root of a loaded layout.
class Layout : public Panel {
public:
    explicit Layout(std::shared_ptr<const LayoutDocument> document) : document_(std::move(document)) {}

    /// A new copy of one of the file's templates.
    Owned<> make(std::string_view templateName) const;

protected:
    Node* copy() const override { return new Layout(*this); }

private:
    std::shared_ptr<const LayoutDocument> document_;
};

/// Builds nodes from the files in views/; docs/layouts.md describes their language.
class Layouts {
public:
    /// Makes a node of one kind from the attributes that are its own. Place, size and look are added
    /// afterwards.
    using Builder = std::function<Owned<>(const Attributes&)>;

    Layouts();

    /// As large as the screen. A file with a fault is logged and gives an empty layout.
    Owned<Layout> load(std::string_view name);
    /// Files are parsed once; after this they are read again.
    void forgetFiles() { documents_.clear(); }
    /// A new copy of a template of that file. Throws on a fault.
    Owned<> make(std::string_view name, std::string_view templateName);
    /// Adds a kind of element.
    void define(std::string kind, Builder builder);
    /// Applies a style of views/styles.xml to a label, a button or a panel.
    void restyle(Node& node, std::string_view style);

    /// Turns the value of a `text` attribute into what the player reads.
    std::function<std::string(std::string_view key)> translate = [](std::string_view key) {
        return std::string(key);
    };

    Owned<> build(const LayoutElement& element, const std::shared_ptr<const LayoutDocument>& document) const;

private:
    std::shared_ptr<const LayoutDocument> document(std::string_view name);
    void buildChildren(Node& node, const LayoutElement& element,
                       const std::shared_ptr<const LayoutDocument>& document) const;

    std::map<std::string, Builder, std::less<>> builders_;
    std::map<std::string, std::shared_ptr<const LayoutDocument>, std::less<>> documents_;
};

Layouts& layouts();

}  // namespace gb

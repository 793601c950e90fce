#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gb {

/// An element of a layout file.
struct LayoutElement {
    std::string kind;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<LayoutElement> children;
    /// "views/ShopView.xml:12".
    std::string place;

    const std::string* find(std::string_view name) const;
    /// Throws an error that names the file and the line.
    [[noreturn]] void fail(std::string_view fault) const;
};

/// A layout file, with its includes and components spelled out.
struct LayoutDocument {
    using Definitions = std::map<std::string, LayoutElement, std::less<>>;

    /// Reads views/`name`.xml. What the file does not define is looked up in `shared`. Throws on a fault.
    LayoutDocument(std::string_view name, std::shared_ptr<const LayoutDocument> shared);

    /// Null when there is none of that name.
    const LayoutElement* find(Definitions LayoutDocument::*kind, std::string_view name) const;

    LayoutElement root;
    Definitions styles;
    Definitions colors;
    Definitions components;
    Definitions templates;

private:
    void takeDefinitions(LayoutElement& file, int depth);
    void expand(LayoutElement& element, int depth) const;

    std::shared_ptr<const LayoutDocument> shared_;
};

}  // namespace gb

#pragma once

#include <string_view>

namespace gb {

/// Names a screen. Tables name it by its key; it is opened, found and closed under its path.
struct AnyViewName {
    std::string_view key;
    std::string_view path;
};

/// A screen's constant, which also knows its class. Each is declared beside that class, in `_viewname`.
template <class View>
struct ViewName : AnyViewName {
    constexpr ViewName(std::string_view key, std::string_view path) : AnyViewName{key, path} {}
};

}  // namespace gb

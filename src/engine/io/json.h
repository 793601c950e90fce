#pragma once

#include "engine/base/reflect.h"

/// JSON to and from described structs. A field that the text lacks keeps its value, a member that the
/// struct lacks is ignored, and an array fills a struct by position. Of the entries of a map that share a
/// key, the last holds, as on the wire.
namespace gb::json {

/// What is wrong with the text, and where; empty when all is well.
std::string readValue(std::string_view text, const reflect::Type& type, void* value);
std::string writeValue(const reflect::Type& type, const void* value);
bool readResourceValue(std::string_view name, const reflect::Type& type, void* value);

template <class T>
[[nodiscard]] bool read(std::string_view text, T& value) {
    return readValue(text, reflect::typeOf<T>, &value).empty();
}

/// Reads one of the game's own files, and logs an error that names it when it is missing or bad.
template <class T>
bool readResource(std::string_view name, T& value) {
    return readResourceValue(name, reflect::typeOf<T>, &value);
}

template <class T>
std::string write(const T& value) {
    return writeValue(reflect::typeOf<T>, &value);
}

}  // namespace gb::json

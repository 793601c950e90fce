/*
 * Builds at compile time a table for each C++ type, so that one routine can walk a value through a
 * `void*`. The routine switches on `kind`, which decides which of the table's other members are
 * set, and goes on through `fields`, `element` or `key` to the tables of the parts. `typeOf` is
 * the way in, and the `Describe` specializations supply the tables for containers. No call checks
 * that the pointer fits the table, so the caller must keep the two together.
 */
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/flat_map.h"

/// The shape of a described struct as plain data, so that the codec, the JSON reader and the trace log
/// are ordinary functions, compiled once, and a new message or row costs only a small table.
namespace gb::reflect {

struct Type;

// For a record `in` only computes an address, but for a variant it replaces the value, so there it
// is for writing and not for reading.
struct Field {
    const char* name;
    const Type* type;
    /// The field's address in a record; for a variant, switches it to this alternative first.
    void* (*in)(void* object);
};

/// The key of a map: a number or a text, by the map's `key` type.
struct Key {
    int64_t number = 0;
    // Borrowed: `entries` points it at the map's own key, so it lasts only as long as that key.
    std::string_view text;
};

using Entries = std::vector<std::pair<Key, const void*>>;

enum class Kind {
    boolean,
    byte,
    int16,
    int32,
    int64,
    float32,
    float64,
    text,
    list,
    optional,
    map,
    record,
    variant
};

struct Type {
    Kind kind;
    /// Of a record; a variant's alternatives.
    std::span<const Field> fields;

    /// Of a list, an optional or a map.
    const Type* element = nullptr;
    size_t elementSize = 0;
    /// The number of elements of a list or an optional; a variant's alternative.
    size_t (*count)(const void* object) = nullptr;
    /// The first element of a list or an optional; a variant's value.
    const void* (*data)(const void* object) = nullptr;
    /// A fixed-size array stays as it is.
    void (*resize)(void* object, size_t count) = nullptr;

    const Type* key = nullptr;
    void* (*insert)(void* map, Key key) = nullptr;
    void (*entries)(const void* map, Entries& out) = nullptr;

    // Steps in bytes, because the element's type is unknown here: with an `elementSize` of 12,
    // index 3 lies 36 bytes past `data(list)`. The index is not checked against `count`.
    const void* at(const void* list, size_t index) const {
        return static_cast<const char*>(data(list)) + index * elementSize;
    }
    void* at(void* list, size_t index) const {
        return const_cast<void*>(at(static_cast<const void*>(list), index));
    }
};

template <class T>
struct Describe;

template <class T>
inline constexpr Type typeOf = Describe<T>::type();

// Takes each type from the pointer to member and strips const and references, so that a const
// member shares the plain type's table.
template <class T, class... Members>
inline constexpr std::array<Field, sizeof...(Members)> fieldsOf{
    Field{Members::name, &typeOf<std::remove_cvref_t<decltype(std::declval<T>().*Members::pointer)>>,
          [](void* object) -> void* { return &(static_cast<T*>(object)->*Members::pointer); }}...};

template <class T>
struct Describe {
    static constexpr Type type() {
        // `bool` must come before the integral test, which it would pass too, and so end up among
        // the plain numbers.
        if constexpr (std::is_same_v<T, bool>)
            return {Kind::boolean};
        else if constexpr (std::is_same_v<T, std::string>)
            return {Kind::text};
        else if constexpr (std::is_same_v<T, float>)
            return {Kind::float32};
        else if constexpr (std::is_same_v<T, double>)
            return {Kind::float64};
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return {sizeof(T) == 1   ? Kind::byte
                    : sizeof(T) == 2 ? Kind::int16
                    : sizeof(T) == 4 ? Kind::int32
                                     : Kind::int64};
        else
            return record(boost::describe::describe_members<T, boost::describe::mod_public |
                                                                   boost::describe::mod_inherited>());
    }

    template <template <class...> class List, class... Members>
    static constexpr Type record(List<Members...>) {
        return {Kind::record, fieldsOf<T, Members...>};
    }
};

template <class List, class Element>
constexpr Type listType(void (*resize)(void*, size_t)) {
    return {.kind = Kind::list,
            .element = &typeOf<Element>,
            .elementSize = sizeof(Element),
            .count = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .data = [](const void* list) -> const void* { return static_cast<const List*>(list)->data(); },
            .resize = resize};
}

template <class T>
struct Describe<std::vector<T>> {
    static constexpr Type type() {
        // Assigns a new vector instead of resizing the old one, so that each element starts from
        // its default and nothing of the former contents is left.
        return listType<std::vector<T>, T>(
            [](void* list, size_t count) { *static_cast<std::vector<T>*>(list) = std::vector<T>(count); });
    }
};

template <class T, size_t Size>
struct Describe<std::array<T, Size>> {
    static constexpr Type type() {
        // Ask `count` after a `resize`, since this one does nothing: an array of 4 still has 4
        // after a request for 6.
        return listType<std::array<T, Size>, T>([](void*, size_t) {});
    }
};

template <class T>
struct Describe<std::optional<T>> {
    using Optional = std::optional<T>;

    // Behaves as a list of 0 or 1 elements. `data` dereferences the optional, so call it only when
    // `count` gives 1; `resize` takes any count but 0 as a request for one default value.
    static constexpr Type type() {
        return {
            .kind = Kind::optional,
            .element = &typeOf<T>,
            .count = [](const void* object) -> size_t {
                return static_cast<const Optional*>(object)->has_value();
            },
            .data = [](const void* object) -> const void* { return &**static_cast<const Optional*>(object); },
            .resize =
                [](void* object, size_t count) {
                    *static_cast<Optional*>(object) = count ? Optional(T{}) : std::nullopt;
                }};
    }
};

template <class Map>
struct DescribeMap {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;

    // The end is a hint that the key comes last, which makes filling a `std::map` in ascending
    // order cheap. There a key that is already present keeps its value, and the caller gets that
    // value's address.
    static void* insert(void* object, Key key) {
        Map& map = *static_cast<Map*>(object);
        if constexpr (std::is_integral_v<K>)
            return &map.try_emplace(map.end(), K(key.number))->second;
        else
            return &map.try_emplace(map.end(), K(key.text))->second;
    }

    // Adds to `out` without emptying it. The pointers lead into the map itself, so they must not
    // be used once their entries are gone.
    static void entries(const void* object, Entries& out) {
        for (const auto& [key, value] : *static_cast<const Map*>(object)) {
            if constexpr (std::is_integral_v<K>)
                out.push_back({{.number = key}, &value});
            else
                out.push_back({{.text = key}, &value});
        }
    }

    static constexpr Type type() {
        return {.kind = Kind::map,
                .element = &typeOf<V>,
                .key = &typeOf<K>,
                .insert = insert,
                .entries = entries};
    }
};

template <class K, class V>
struct Describe<std::map<K, V>> : DescribeMap<std::map<K, V>> {};

template <class K, class V>
struct Describe<FlatMap<K, V>> : DescribeMap<FlatMap<K, V>> {};

template <class... Ts>
struct Describe<std::variant<Ts...>> {
    using Variant = std::variant<Ts...>;

    // Listed in the variant's own order, so that the number from `count` is also the index here.
    // `in` destroys the held value and makes a default one, even if that alternative was already
    // the current one.
    static constexpr Field alternatives[]{{"", &typeOf<Ts>, [](void* object) -> void* {
                                               return &static_cast<Variant*>(object)->template emplace<Ts>();
                                           }}...};

    static constexpr Type type() {
        return {.kind = Kind::variant,
                .fields = alternatives,
                .count = [](const void* object) { return static_cast<const Variant*>(object)->index(); },
                .data =
                    [](const void* object) {
                        return std::visit([](const auto& value) -> const void* { return &value; },
                                          *static_cast<const Variant*>(object));
                    }};
    }
};

/// For the whole-number kinds and `boolean`.
int64_t getWhole(Kind kind, const void* value);
void setWhole(Kind kind, void* value, int64_t number);

}  // namespace gb::reflect

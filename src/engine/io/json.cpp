/*
 * Turns JSON text into C++ objects and back, steered by a reflect::Type that describes what lies
 * behind a void pointer. Going in, readValue parses the whole text into a tree, then a Reader
 * walks tree and type together, containers handing their parts back to read. Outside a variant,
 * the first mismatch ends the walk, and the way to it is gathered as the calls return. Going out,
 * toValue builds a tree by the same recursion and writeValue serializes it. Both directions must
 * agree on how a kind looks in JSON.
 */
#include "engine/io/json.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/io/files.h"

namespace gb::json {
namespace {

using boost::json::value;
using reflect::Kind;
using reflect::Type;

/// Fills objects from JSON. On a mismatch it gives up and remembers the way there.
class Reader {
public:
    bool read(const value& source, const Type& type, void* target) {
        switch (type.kind) {
            case Kind::boolean:
                // The comma yields true after the assignment; without it a JSON false would count
                // as a mismatch.
                return source.is_bool() && (*static_cast<bool*>(target) = source.get_bool(), true);
            case Kind::float32: return readReal(source, *static_cast<float*>(target));
            case Kind::float64: return readReal(source, *static_cast<double*>(target));
            case Kind::text: return readText(source, *static_cast<std::string*>(target));
            case Kind::list: return source.is_array() && readList(source.get_array(), type, target);
            case Kind::optional: return readOptional(source, type, target);
            case Kind::map: return source.is_object() && readMap(source.get_object(), type, target);
            case Kind::record:
                if (source.is_array()) return readTuple(source.get_array(), type, target);
                return source.is_object() && readRecord(source.get_object(), type, target);
            case Kind::variant: return readVariant(source, type, target);
            default: return readWhole(source, type.kind, target);
        }
    }

    const std::string& place() const { return place_; }

private:
    // The innermost call adds its step first and its callers put theirs in front: a fault at index
    // 2 of the field "rows" grows from "/2" to "/rows/2".
    bool failAt(std::string_view step) {
        place_.insert(0, fmt::format("/{}", step));
        return false;
    }

    template <class Real>
    static bool readReal(const value& source, Real& target) {
        if (source.is_number()) target = source.to_number<Real>();
        return source.is_number();
    }

    static bool readText(const value& source, std::string& target) {
        if (source.is_string()) target = source.get_string().subview();
        return source.is_string();
    }

    static bool readWhole(const value& source, Kind kind, void* target) {
        boost::json::error_code error;
        // A real without a fraction passes, so 3.0 gives 3, while 3.5, a text or a number beyond
        // int64_t sets the error.
        const int64_t number = source.is_int64() ? source.get_int64() : source.to_number<int64_t>(error);
        if (error) return false;
        reflect::setWhole(kind, target, number);
        // Reading the number back shows whether the kind could hold it: 300 put into an unsigned
        // byte would return as 44 and be refused, though the target has changed by then.
        return reflect::getWhole(kind, target) == number;
    }

    bool readList(const boost::json::array& source, const Type& type, void* target) {
        type.resize(target, source.size());
        // A target that cannot grow to the asked size keeps a smaller count, and filling it would
        // run past its end.
        if (type.count(target) < source.size()) return false;
        for (size_t i = 0; i < source.size(); ++i) {
            if (!read(source[i], *type.element, type.at(target, i))) return failAt(std::to_string(i));
        }
        return true;
    }

    bool readOptional(const value& source, const Type& type, void* target) {
        // The flag serves as the size: null empties the optional, anything else makes room for
        // element 0 before it is read into.
        type.resize(target, !source.is_null());
        return source.is_null() || read(source, *type.element, type.at(target, 0));
    }

    bool readMap(const boost::json::object& source, const Type& type, void* target) {
        for (const auto& [name, entry] : source) {
            reflect::Key key{.text = name};
            // A numeric key must be used up to its last character: "12" fits, "12a" stops at the
            // letter and fails before anything is inserted.
            const bool keyFits = type.key->kind == Kind::text ||
                                 std::from_chars(name.begin(), name.end(), key.number).ptr == name.end();
            if (!keyFits || !read(entry, *type.element, type.insert(target, key))) return failAt(name);
        }
        return true;
    }

    bool readTuple(const boost::json::array& source, const Type& type, void* target) {
        // The shorter side sets the end: surplus elements are ignored, and fields past the array
        // keep their values.
        for (size_t i = 0; i < std::min(source.size(), type.fields.size()); ++i) {
            const reflect::Field& field = type.fields[i];
            if (!read(source[i], *field.type, field.in(target))) return failAt(field.name);
        }
        return true;
    }

    /// A wide row has few of its columns, and the first letter rules most fields out.
    static const reflect::Field* fieldNamed(const Type& type, std::string_view name) {
        const char initial = name.empty() ? '\0' : name.front();
        for (const reflect::Field& field : type.fields) {
            if (field.name[0] == initial && field.name == name) return &field;
        }
        return nullptr;
    }

    bool readRecord(const boost::json::object& source, const Type& type, void* target) {
        for (const auto& [name, member] : source) {
            const reflect::Field* field = fieldNamed(type, name);
            if (field && !read(member, *field->type, field->in(target))) return failAt(name);
        }
        return true;
    }

    bool readVariant(const value& source, const Type& type, void* target) {
        for (const reflect::Field& alternative : type.fields) {
            // The first alternative that can read the source wins, so their order matters: a real
            // listed before a whole number takes 3 as well. A fresh Reader keeps the steps of
            // failed tries out of place_.
            if (Reader().read(source, *alternative.type, alternative.in(target))) return true;
        }
        return false;
    }

    std::string place_;
};

value toValue(const Type& type, const void* source);

value listValue(const Type& type, const void* source) {
    boost::json::array list;
    for (size_t i = 0; i < type.count(source); ++i)
        list.push_back(toValue(*type.element, type.at(source, i)));
    return list;
}

value mapValue(const Type& type, const void* source) {
    reflect::Entries entries;
    type.entries(source, entries);
    boost::json::object map;
    for (const auto& [key, entry] : entries) {
        map[type.key->kind == Kind::text ? std::string(key.text) : std::to_string(key.number)] =
            toValue(*type.element, entry);
    }
    return map;
}

value recordValue(const Type& type, const void* source) {
    boost::json::object record;
    for (const reflect::Field& field : type.fields) {
        value member = toValue(*field.type, field.in(const_cast<void*>(source)));
        // An empty optional leaves no member at all; on reading, such a field keeps what the
        // target held.
        if (!member.is_null()) record[field.name] = std::move(member);
    }
    return record;
}

/// Whole reals are written as whole numbers, and what JSON cannot hold as 0.
value realValue(double real) {
    // Below 2^53 a double holds every whole number exactly and the cast cannot overflow, so 2.0 is
    // written as 2 without loss.
    constexpr double exactUpTo = 0x1p53;
    if (!std::isfinite(real)) return 0;
    return real == std::trunc(real) && std::abs(real) < exactUpTo ? value(int64_t(real)) : value(real);
}

value toValue(const Type& type, const void* source) {
    switch (type.kind) {
        case Kind::boolean: return *static_cast<const bool*>(source);
        case Kind::float32: return realValue(*static_cast<const float*>(source));
        case Kind::float64: return realValue(*static_cast<const double*>(source));
        case Kind::text: return value(utf8::repaired(*static_cast<const std::string*>(source)));
        case Kind::list: return listValue(type, source);
        case Kind::optional: return type.count(source) ? toValue(*type.element, type.data(source)) : value();
        case Kind::map: return mapValue(type, source);
        case Kind::record: return recordValue(type, source);
        // Here count is the index of the alternative held. It is not written, so reading back
        // relies on the order of trial in readVariant.
        case Kind::variant: return toValue(*type.fields[type.count(source)].type, type.data(source));
        default: return reflect::getWhole(type.kind, source);
    }
}

}  // namespace

std::string readValue(std::string_view text, const Type& type, void* target) {
    // Declared before the document, whose nodes live in it, so that it is destroyed after them.
    // The size is that of the first block, 464 bytes for a text of 100.
    boost::json::monotonic_resource memory(text.size() * 4 + 64);
    boost::json::error_code error;
    const value document = boost::json::parse(text, error, &memory);
    if (error) return "not JSON: " + error.message();
    Reader reader;
    // A mismatch may leave the target partly filled, whereas text that is not JSON returns before
    // touching it.
    return reader.read(document, type, target) ? ""
                                               : fmt::format("unexpected value at \"{}\"", reader.place());
}

std::string writeValue(const Type& type, const void* source) {
    return boost::json::serialize(toValue(type, source));
}

bool readResourceValue(std::string_view name, const Type& type, void* target) {
    const auto text = files().read(name);
    const std::string fault = text ? readValue(*text, type, target) : "missing";
    if (!fault.empty()) log::error("{}: {}", name, fault);
    return fault.empty();
}

}  // namespace gb::json

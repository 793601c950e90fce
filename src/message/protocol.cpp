/*
 * Indexes message definitions by id and nested records by type, and turns both definitions and
 * live messages into text. `MsgDef` builds the shared catalogue on its first call. Two recursive
 * walks over the reflected types do the printing: `formatCode` describes a type, `traceValue` a
 * value. Nested records are looked up in the shared catalogue, even when another `Protocol` is
 * printing.
 */
#include "message/protocol.h"

#include <fmt/format.h>
#include <boost/core/demangle.hpp>

#include <algorithm>

#include "engine/base/log.h"

namespace gb {

/// Written by tools/list_messages.py.
std::vector<const Definition*> listDefinitions();

namespace {

using reflect::Kind;
using reflect::Type;

// Compares addresses, so it relies on `typeOf` giving one `Type` object for each C++ type.
bool isId(const Type& type) {
    return &type == &reflect::typeOf<Id64>;
}

/// "?" for what the wire cannot carry.
std::string formatCode(const Type& type) {
    switch (type.kind) {
        case Kind::boolean:
        case Kind::byte: return "b";
        case Kind::int16: return "h";
        case Kind::int32: return "i";
        case Kind::int64: return "L";
        case Kind::float64: return "d";
        case Kind::text: return "S";
        case Kind::optional: return formatCode(*type.element);
        case Kind::map: return &type == &reflect::typeOf<IntMap> ? "#" : "?";
        case Kind::list: {
            const std::string element = formatCode(*type.element);
            // The semicolon closes a list of records: a list of `ItemInfo` gives "&$ItemInfo;", a
            // list of int32 just "&i".
            return "&" + element + (element.starts_with('$') ? ";" : "");
        }
        case Kind::record: {
            // Has to precede the lookup: the constructor keeps `Id64` out of the records, so it
            // would come out as "?".
            if (isId(type)) return "L";
            // Must not be reached while `MsgDef` is still building its static, which would
            // re-enter the initialisation. The constructor stays clear of it by calling `name`
            // alone.
            const Definition* record = MsgDef().recordOf(type);
            return record ? "$" + record->name() : "?";
        }
        default: return "?";
    }
}

std::string fieldList(const Definition& definition) {
    std::string line;
    for (const reflect::Field& field : definition.type->fields)
        line += fmt::format(" {}:{}", field.name, formatCode(*field.type));
    return line;
}

// Goes by exact name and text kind, so a whole number called `flag` is still printed.
bool isSecret(const reflect::Field& field) {
    const std::string_view name = field.name;
    return field.type->kind == Kind::text && (name == "loginSign" || name == "md5Flag" || name == "flag");
}

std::string traceValue(const Type& type, const void* value);

std::string traceRecord(const Type& type, const void* record) {
    if (isId(type)) return static_cast<const Id64*>(record)->key();
    std::vector<std::string> parts;
    for (const reflect::Field& field : type.fields) {
        // The cast is there for `in`, which takes a mutable pointer; the record is just read.
        const void* value = field.in(const_cast<void*>(record));
        parts.push_back(
            fmt::format("{}={}", field.name, isSecret(field) ? "***" : traceValue(*field.type, value)));
    }
    return fmt::format("{{{}}}", fmt::join(parts, " "));
}

std::string traceList(const Type& type, const void* list) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < type.count(list); ++i)
        parts.push_back(traceValue(*type.element, type.at(list, i)));
    return fmt::format("[{}]", fmt::join(parts, " "));
}

std::string traceMap(const Type& type, const void* map) {
    reflect::Entries entries;
    type.entries(map, entries);
    std::vector<std::string> parts;
    for (const auto& [key, value] : entries)
        parts.push_back(fmt::format("{}={}", key.number, traceValue(*type.element, value)));
    return fmt::format("{{{}}}", fmt::join(parts, " "));
}

std::string traceValue(const Type& type, const void* value) {
    switch (type.kind) {
        case Kind::float64: return fmt::to_string(*static_cast<const double*>(value));
        case Kind::text: return fmt::format("\"{}\"", *static_cast<const std::string*>(value));
        // An empty optional counts 0 and prints "-", without its data being touched.
        case Kind::optional: return type.count(value) ? traceValue(*type.element, type.data(value)) : "-";
        case Kind::list: return traceList(type, value);
        case Kind::map: return traceMap(type, value);
        case Kind::record: return traceRecord(type, value);
        case Kind::float32:
        case Kind::variant: return "?";
        // Takes every kind not named above as a whole number; a new kind of another sort needs its
        // own case.
        default: return std::to_string(reflect::getWhole(type.kind, value));
    }
}

}  // namespace

std::string Definition::name() const {
    const std::string qualified = boost::core::demangle(identity->name());
    // "gb::PackPush" has its last colon at 3, so the cut starts at 4. Without a colon, `npos` + 1
    // wraps to 0 and the whole name stays.
    return qualified.substr(qualified.rfind(':') + 1);
}

std::vector<std::string> Definition::keys() const {
    std::vector<std::string> names;
    for (const reflect::Field& field : type->fields) names.emplace_back(field.name);
    return names;
}

// In step with `keys`: the code at a position belongs to the key at that position.
std::vector<std::string> Definition::fmt() const {
    std::vector<std::string> codes;
    for (const reflect::Field& field : type->fields) codes.push_back(formatCode(*field.type));
    return codes;
}

// Copies the pointers, not the definitions, which must outlive the catalogue.
Protocol::Protocol(std::span<const Definition* const> definitions) {
    for (const Definition* definition : definitions) {
        // Method 0 marks a nested record, which has no id of its own.
        if (definition->method == 0) {
            // On a duplicate id `emplace` leaves the first definition in place; the later one is
            // logged and dropped.
            if (!isId(*definition->type)) records_.push_back(definition);
        } else if (const auto [entry, isNew] = messages_.emplace(definition->method, definition); !isNew) {
            log::error("{} and {} share the id {}", entry->second->name(), definition->name(),
                       definition->method);
        }
    }
}

const Definition* Protocol::find(MsgId id) const {
    const auto entry = messages_.find(id);
    return entry == messages_.end() ? nullptr : entry->second;
}

// A reply's id gives null here even if it is in the catalogue, just as an unknown id does.
const Definition* Protocol::getSend(MsgId id) const {
    const Definition* definition = isRequest(id) ? find(id) : nullptr;
    if (!definition) log::debug("Can not find send protocol in method:{}!", id);
    return definition;
}

const Definition* Protocol::getReceive(MsgId id) const {
    const Definition* definition = isRequest(id) ? nullptr : find(id);
    if (!definition) log::debug("Can not find receive protocol in method:{}!", id);
    return definition;
}

const Definition* Protocol::getStruct(std::string_view name) const {
    const auto record = std::ranges::find(records_, name, &Definition::name);
    if (record != records_.end()) return *record;
    log::debug("Can not find struct protocol in method:{}!", name);
    return nullptr;
}

const Definition* Protocol::recordOf(const Type& type) const {
    const auto record = std::ranges::find(records_, &type, &Definition::type);
    return record == records_.end() ? nullptr : *record;
}

// Messages come in id order, records in the order they were given. `fieldList` starts each field
// with a space, as in "send 101005 BuyCountRequest stype:i count:i".
std::string Protocol::print() const {
    std::string text;
    for (const auto& [id, message] : messages_) {
        text += fmt::format("{} {} {}{}\n", isRequest(id) ? "send" : "receive", id, message->name(),
                            fieldList(*message));
    }
    for (const Definition* record : records_)
        text += fmt::format("struct {}{}\n", record->name(), fieldList(*record));
    return text;
}

const Protocol& MsgDef() {
    static const Protocol catalogue(listDefinitions());
    return catalogue;
}

// A `WearTitleRequest` for title 5 reads "101302 WearTitleRequest {titleId=5}".
std::string trace(const Definition& definition, const void* message) {
    return fmt::format("{} {} {}", definition.method, definition.name(),
                       traceRecord(*definition.type, message));
}

}  // namespace gb

#include "engine/io/key_value_store.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "engine/base/current.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/io/files.h"

namespace gb {
namespace {

/// One stray byte would make the whole file unreadable as JSON.
std::string validUtf8(std::string_view text) {
    return utf8::encode(utf8::decode(text));
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    boost::json::error_code ignored;
    const auto document = boost::json::parse(readFile(path_).value_or(""), ignored);
    if (!document.is_object()) return;
    for (const auto& [key, value] : document.get_object()) {
        if (value.is_string()) values_.emplace(key, value.get_string().subview());
    }
}

std::string KeyValueStore::get(std::string_view key) const {
    const auto found = values_.find(validUtf8(key));
    return found == values_.end() ? "" : found->second;
}

void KeyValueStore::set(std::string_view key, std::string_view value) {
    values_[validUtf8(key)] = validUtf8(value);
    boost::json::object document;
    for (const auto& [name, text] : values_) document[name] = text;
    if (!writeFile(path_, boost::json::serialize(document))) log::error("cannot write {}", path_);
}

KeyValueStore& deviceStore() {
    return Current<KeyValueStore>::get();
}

}  // namespace gb

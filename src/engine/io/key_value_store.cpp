/*
 * Keeps all texts in memory, loaded once by the constructor and written out whole by set, so that
 * get needs no disk.
 */
#include "engine/io/key_value_store.h"

#include "engine/base/current.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace gb {

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    // A mismatch halfway leaves the entries read before it, so they are dropped.
    if (!json::read(readFile(path_).value_or(""), values_)) values_.clear();
}

std::string KeyValueStore::get(std::string_view key) const {
    // Keys are stored repaired, so an unrepaired one would not be found.
    const auto found = values_.find(utf8::repaired(key));
    return found == values_.end() ? "" : found->second;
}

void KeyValueStore::set(std::string_view key, std::string_view value) {
    // One stray byte in a key would make the whole file unreadable as JSON.
    values_[utf8::repaired(key)] = value;
    if (!writeFile(path_, json::write(values_))) log::error("cannot write {}", path_);
}

KeyValueStore& deviceStore() {
    return Current<KeyValueStore>::get();
}

}  // namespace gb

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace gb {

/// Texts by key in one file, which a kill in mid-write cannot damage. An unreadable file counts as empty.
class KeyValueStore {
public:
    explicit KeyValueStore(std::string path);

    /// Empty when the key is not there.
    std::string get(std::string_view key) const;
    /// Writes the file at once.
    void set(std::string_view key, std::string_view value);

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

KeyValueStore& deviceStore();

}  // namespace gb

#pragma once

#include <cstdint>
#include <string_view>

#include "conf/table.h"

namespace gb {

/// The base of the accessors. One loads its tables when it is constructed and may not use the
/// registries then. Initialise tables in the .cpp, so that their loader is compiled only there.
class BaseConf {
public:
    BaseConf(const BaseConf&) = delete;
    BaseConf& operator=(const BaseConf&) = delete;

    /// Writes the debug line for a missing row.
    void Error(int64_t id) const;
    void Error(std::string_view id) const;

protected:
    explicit BaseConf(const char* className) : className_(className) {}
    ~BaseConf() = default;

    /// The row, or null after the debug line.
    template <class Row>
    const Row* lookUp(const Table<Row>& table, int64_t id) const {
        const Row* row = table.find(id);
        if (!row) Error(id);
        return row;
    }

private:
    const char* className_;
};

}  // namespace gb

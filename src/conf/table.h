#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/json.h"

namespace gb {

/// The tuple {item id, amount}.
struct Reward {
    int id = 0;
    int amount = 0;

    bool operator==(const Reward&) const = default;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (id, amount))

/// The tuple {item id, amount, weight}.
struct WeightedReward {
    int id = 0;
    int amount = 0;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(WeightedReward, (), (id, amount, weight))

/// The entry of a list column at a position counted from 1, or null outside the list.
template <class T>
const T* entryAt(const std::vector<T>& list, int64_t position) {
    return position >= 1 && position <= std::ssize(list) ? &list[position - 1] : nullptr;
}

/// One column of a row that may be missing: `column(find(id), &ItemRow::color)`.
template <class Row, class Part, class T>
std::optional<T> column(const Row* row, T Part::*member) {
    return row ? std::optional<T>(row->*member) : std::nullopt;
}

template <class Row, class Part, class T>
std::optional<T> column(const Row* row, std::optional<T> Part::*member) {
    return row ? row->*member : std::nullopt;
}

/// A text or a list of a row that may be missing, without a copy. It is empty when the row is.
template <class Row, class Part, class T>
const T& columnOrEmpty(const Row* row, T Part::*member) {
    static const T empty;
    return row ? row->*member : empty;
}

/// All of a table that does not depend on the type of its rows.
class TableBase {
public:
    size_t size() const { return entries().size(); }
    bool empty() const { return entries().empty(); }
    /// Ascending, in step with the rows.
    std::vector<int64_t> keys() const;

protected:
    using RowPtr = std::unique_ptr<void, void (*)(void*)>;

    struct Entry {
        int64_t key;
        RowPtr row;
    };

    TableBase(std::string_view name, const reflect::Type& rowType, RowPtr (*createRow)());

    const void* findRow(int64_t key) const;
    std::span<const Entry> entries() const;

private:
    friend class KeptTables;
    struct Rows;

    std::shared_ptr<const Rows> rows_;
};

/// While one lives, the tables that have been read stay in memory, so that a game built anew after an
/// update reads again only the files that the update has changed.
class KeptTables {
public:
    KeptTables();

private:
    std::vector<std::shared_ptr<const TableBase::Rows>> kept_;
};

/// The rows of res/conf/<name>.json as described structs, found by key or walked in the order of their
/// keys. An absent column keeps its member's default, so make the member optional where absence
/// matters. A table that can't be read is empty, with an error line. Two that name one file share rows.
template <class Row>
class Table : public TableBase {
public:
    struct Iterator {
        using value_type = Row;
        using difference_type = ptrdiff_t;

        const Row& operator*() const { return *operator->(); }
        const Row* operator->() const { return static_cast<const Row*>(entry->row.get()); }
        Iterator& operator++() { return *this = {entry + 1}; }
        Iterator operator++(int) { return {entry++}; }
        bool operator==(const Iterator&) const = default;

        const Entry* entry = nullptr;
    };

    explicit Table(std::string_view name) : TableBase(name, reflect::typeOf<Row>, createRow) {}

    /// Null when there is no such row.
    const Row* find(int64_t key) const { return static_cast<const Row*>(findRow(key)); }

    Iterator begin() const { return {entries().data()}; }
    Iterator end() const { return {entries().data() + size()}; }

    /// All rows by one column, ascending.
    std::vector<const Row*> sortedBy(int Row::*member) const {
        std::vector<const Row*> rows;
        for (const Row& row : *this) rows.push_back(&row);
        std::ranges::stable_sort(rows, {}, member);
        return rows;
    }

private:
    static RowPtr createRow() {
        return {new Row(), [](void* row) { delete static_cast<Row*>(row); }};
    }
};

/// Where a table's file is found.
std::string tablePath(std::string_view name);

/// A table without keys: one record, or a list of them.
template <class T>
T loadDocument(std::string_view name) {
    T document{};
    return json::readResource(tablePath(name), document) ? document : T{};
}

}  // namespace gb

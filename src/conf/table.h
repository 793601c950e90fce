#pragma once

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
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    /// Ascending, in step with the rows.
    std::span<const int64_t> keys() const;

protected:
    struct RowType {
        const JsonLayout& layout;
        size_t size;
        void* (*create)(size_t count);
        void (*destroy)(void* rows);
    };

    TableBase(std::string_view name, const RowType& type);

    const void* findRow(int64_t key) const;
    const void* firstRow() const;

private:
    struct Rows;

    std::shared_ptr<const Rows> rows_;
    size_t count_;
};

/// The rows of res/conf/<name>.json as described structs, found by key or walked in the order of their
/// keys. An absent column keeps its member's default, so make the member optional where absence
/// matters. A table that can't be read is empty, with an error line. Two that name one file share rows.
template <class Row>
class Table : public TableBase {
public:
    explicit Table(std::string_view name)
        : TableBase(name, {JsonLayout::of<Row>(), sizeof(Row),
                           [](size_t count) -> void* { return new Row[count](); },
                           [](void* rows) { delete[] static_cast<Row*>(rows); }}) {}

    /// Null when there is no such row.
    const Row* find(int64_t key) const { return static_cast<const Row*>(findRow(key)); }

    const Row* begin() const { return static_cast<const Row*>(firstRow()); }
    const Row* end() const { return begin() + size(); }
};

/// Hands the root of res/conf/<name>.json to `read`; writes an error line when that fails.
void readTableFile(std::string_view name, const std::function<bool(Json)>& read);

/// A table without keys: one record, or a list of them.
template <class T>
T loadDocument(std::string_view name) {
    T document{};
    readTableFile(name, [&document](Json json) { return readJson(json, document); });
    return document;
}

}  // namespace gb

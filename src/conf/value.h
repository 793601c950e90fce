#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "conf/table.h"

namespace gb {

/// A column without a fixed shape: nothing, a number, a text, or a list of such values. Asked for
/// another kind than it is, it answers 0 or empty, so that `value.at(2).whole()` needs no checks.
class ConfValue {
public:
    /// False when there is no value.
    explicit operator bool() const { return isNumber() || isText() || isList(); }
    bool isNumber() const;
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isList() const { return std::holds_alternative<std::vector<ConfValue>>(value_); }

    double real() const;
    int whole() const { return static_cast<int>(real()); }
    const std::string& text() const;

    const std::vector<ConfValue>& list() const;
    int size() const { return static_cast<int>(list().size()); }
    /// Counted from 1; no value outside the list.
    const ConfValue& at(int position) const;
    /// The same, but past the end it is the last element, as with rising prices.
    const ConfValue& atOrLast(int position) const;
    std::vector<int> wholes() const;
    /// A list of tuples {item id, amount}.
    std::vector<Reward> rewards() const;

    static const ConfValue& none();

private:
    friend reflect::Describe<ConfValue>;

    std::variant<std::optional<double>, std::string, std::vector<ConfValue>> value_;
};

/// Written out by hand, since a value contains values.
template <>
struct reflect::Describe<ConfValue> {
    template <size_t Alternative>
    static void* become(void* object) {
        return &static_cast<ConfValue*>(object)->value_.emplace<Alternative>();
    }

    static const Field alternatives[3];
    static size_t index(const void* object);
    static const void* data(const void* object);

    static constexpr Type type() {
        return {.kind = Kind::variant, .fields = alternatives, .count = index, .data = data};
    }
};

struct NameValueRow {
    int id = 0;
    std::string name;
    ConfValue value;
    std::string desc;
};
BOOST_DESCRIBE_STRUCT(NameValueRow, (), (id, name, value, desc))

/// A table of settings, whose rows are found by their `name`.
class NameValueTable {
public:
    explicit NameValueTable(std::string_view table);

    const NameValueRow* find(std::string_view name) const;
    /// No value when there is no such row.
    const ConfValue& value(std::string_view name) const;
    const Table<NameValueRow>& rows() const { return rows_; }

private:
    Table<NameValueRow> rows_;
    std::map<std::string_view, const NameValueRow*> byName_;
};

}  // namespace gb

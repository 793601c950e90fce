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
    explicit operator bool() const { return !std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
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

    friend bool readJson(Json json, ConfValue& out);

private:
    std::variant<std::monostate, double, std::string, std::vector<ConfValue>> value_;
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

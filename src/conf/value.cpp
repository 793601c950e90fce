#include "conf/value.h"

#include <algorithm>

namespace gb {

double ConfValue::real() const {
    return isNumber() ? std::get<double>(value_) : 0;
}

const std::string& ConfValue::text() const {
    static const std::string empty;
    return isText() ? std::get<std::string>(value_) : empty;
}

const std::vector<ConfValue>& ConfValue::list() const {
    static const std::vector<ConfValue> empty;
    return isList() ? std::get<std::vector<ConfValue>>(value_) : empty;
}

const ConfValue& ConfValue::at(int position) const {
    const ConfValue* element = entryAt(list(), position);
    return element ? *element : none();
}

const ConfValue& ConfValue::atOrLast(int position) const {
    return at(std::min(position, size()));
}

std::vector<int> ConfValue::wholes() const {
    std::vector<int> numbers;
    for (const ConfValue& element : list()) numbers.push_back(element.whole());
    return numbers;
}

std::vector<Reward> ConfValue::rewards() const {
    std::vector<Reward> tuples;
    for (const ConfValue& tuple : list()) tuples.push_back({tuple.at(1).whole(), tuple.at(2).whole()});
    return tuples;
}

const ConfValue& ConfValue::none() {
    static const ConfValue nothing;
    return nothing;
}

bool readJson(Json json, ConfValue& out) {
    auto& value = out.value_;
    if (json.isList()) return readJson(json, value.emplace<std::vector<ConfValue>>());
    if (!json.isNull())
        return readJson(json, value.emplace<double>()) || readJson(json, value.emplace<std::string>());
    value = {};
    return true;
}

NameValueTable::NameValueTable(std::string_view table) : rows_(table) {
    for (const NameValueRow& row : rows_) byName_.emplace(row.name, &row);
}

const NameValueRow* NameValueTable::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const ConfValue& NameValueTable::value(std::string_view name) const {
    const NameValueRow* row = find(name);
    return row ? row->value : ConfValue::none();
}

}  // namespace gb

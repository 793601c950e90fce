/*
 * Reads loosely shaped configuration values without failing, and finds settings by name. Each
 * accessor checks the kind held and otherwise answers with 0 or a shared empty object, which lets
 * calls be chained through missing elements. The reflection functions expose the same variant to
 * generic code, and the name table hands out its values by reference.
 */
#include "conf/value.h"

#include <algorithm>

namespace gb {

bool ConfValue::isNumber() const {
    // The first alternative also stands for no value, as an empty optional, so holding it is not
    // enough.
    const auto* number = std::get_if<std::optional<double>>(&value_);
    return number && *number;
}

double ConfValue::real() const {
    return isNumber() ? *std::get<std::optional<double>>(value_) : 0;
}

const std::string& ConfValue::text() const {
    // Static, because the caller gets a reference that must outlive the call.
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
    // In a list of 3, position 5 gives the third element; an empty list gives no value.
    return at(std::min(position, size()));
}

std::vector<int> ConfValue::wholes() const {
    std::vector<int> numbers;
    for (const ConfValue& element : list()) numbers.push_back(element.whole());
    return numbers;
}

std::vector<Reward> ConfValue::rewards() const {
    std::vector<Reward> tuples;
    // A tuple that is too short gets 0 for what it lacks.
    for (const ConfValue& tuple : list()) tuples.push_back({tuple.at(1).whole(), tuple.at(2).whole()});
    return tuples;
}

const ConfValue& ConfValue::none() {
    static const ConfValue nothing;
    return nothing;
}

// The order must match the variant's, because index() reports positions in the variant and
// become<N> creates alternative N.
const reflect::Field reflect::Describe<ConfValue>::alternatives[]{
    {"", &typeOf<std::optional<double>>, become<0>},
    {"", &typeOf<std::string>, become<1>},
    {"", &typeOf<std::vector<ConfValue>>, become<2>},
};

size_t reflect::Describe<ConfValue>::index(const void* object) {
    return static_cast<const ConfValue*>(object)->value_.index();
}

const void* reflect::Describe<ConfValue>::data(const void* object) {
    return std::visit([](const auto& value) -> const void* { return &value; },
                      static_cast<const ConfValue*>(object)->value_);
}

NameValueTable::NameValueTable(std::string_view table) : rows_(table) {
    // The keys and pointers refer into rows_, so the rows must stay in place while the map is
    // used. Of rows with the same name, the first is kept.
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

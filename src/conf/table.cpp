#include "conf/table.h"

#include <algorithm>
#include <bit>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace gb {
namespace {

std::optional<std::string> readTableText(std::string_view name) {
    return files().read(fmt::format("res/conf/{}.json", name));
}

void parseTable(std::string_view name, const std::optional<std::string>& text,
                const std::function<bool(Json)>& read) {
    if (!text)
        log::error("The table {} is missing", name);
    else if (!parseJson(*text, read))
        log::error("The table {} is unreadable", name);
}

}  // namespace

struct TableBase::Rows {
    explicit Rows(const RowType& rowType) : type(rowType), storage(nullptr, rowType.destroy) {}

    bool read(std::string_view name, Json table);
    void buildIndex();
    void* at(size_t position) const { return static_cast<char*>(storage.get()) + position * type.size; }

    /// Multiplying by the golden ratio spreads ids that differ only in a few decimal digits.
    size_t bucketOf(int64_t key) const {
        return (static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15 >> 32) & (buckets.size() - 1);
    }
    size_t nextBucket(size_t bucket) const { return (bucket + 1) & (buckets.size() - 1); }

    RowType type;
    std::unique_ptr<void, void (*)(void*)> storage;
    std::vector<int64_t> keys;
    /// An open-addressed hash of the keys: positions in `keys`, from 1.
    std::vector<uint32_t> buckets{0};
};

bool TableBase::Rows::read(std::string_view name, Json table) {
    if (!table.isObject()) return false;
    std::vector<std::pair<int64_t, size_t>> order(table.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const auto key = parseJsonKey(table.keyAt(i));
        if (!key) return false;
        order[i] = {*key, i};
    }
    if (!std::is_sorted(order.begin(), order.end())) std::sort(order.begin(), order.end());

    storage.reset(type.create(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        if (const auto misfit = type.layout.fill(table.at(order[i].second), at(i))) {
            log::error("Row {} of the table {}: the column {} does not fit", order[i].first, name, *misfit);
            return false;
        }
    }
    keys.reserve(order.size());
    for (const auto& entry : order) keys.push_back(entry.first);
    buildIndex();
    return true;
}

void TableBase::Rows::buildIndex() {
    buckets.assign(std::bit_ceil(keys.size() * 2), 0);
    for (size_t i = 0; i < keys.size(); ++i) {
        size_t bucket = bucketOf(keys[i]);
        while (buckets[bucket] != 0) bucket = nextBucket(bucket);
        buckets[bucket] = static_cast<uint32_t>(i + 1);
    }
}

TableBase::TableBase(std::string_view name, const RowType& type) {
    // Rows are shared by the file's contents and not by its name, since an update replaces files.
    static std::map<std::pair<const JsonLayout*, size_t>, std::weak_ptr<const Rows>> loaded;

    const auto text = readTableText(name);
    auto& shared = loaded[{&type.layout, std::hash<std::optional<std::string>>()(text)}];
    rows_ = shared.lock();
    if (!rows_) {
        const auto rows = std::make_shared<Rows>(type);
        parseTable(name, text, [&](Json table) { return rows->read(name, table); });
        if (!rows->keys.empty()) shared = rows;
        rows_ = rows;
    }
    count_ = rows_->keys.size();
}

std::span<const int64_t> TableBase::keys() const {
    return rows_->keys;
}

const void* TableBase::findRow(int64_t key) const {
    const Rows& rows = *rows_;
    for (size_t bucket = rows.bucketOf(key); rows.buckets[bucket] != 0; bucket = rows.nextBucket(bucket)) {
        const size_t position = rows.buckets[bucket] - 1;
        if (rows.keys[position] == key) return rows.at(position);
    }
    return nullptr;
}

const void* TableBase::firstRow() const {
    return rows_->storage.get();
}

void readTableFile(std::string_view name, const std::function<bool(Json)>& read) {
    parseTable(name, readTableText(name), read);
}

}  // namespace gb

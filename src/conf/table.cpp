/*
 * Reads JSON tables into sorted rows and shares them between Table objects. The constructor hashes
 * the file's text, reuses living rows of the same type and contents, and otherwise has Rows::read
 * build them through reflection. Lookups then halve the sorted entries. The shared map holds weak
 * pointers, so rows die with their last table unless a KeptTables holds them.
 */
#include "conf/table.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace gb {

struct TableBase::Rows {
    /// What is wrong with the text; empty when all is well.
    std::string read(std::string_view text, const reflect::Type& rowType);

    // Makes a default row of the concrete type, paired with its deleter, since Rows knows only
    // void pointers.
    RowPtr (*createRow)();
    /// Sorted by key, and found by halving.
    std::vector<Entry> entries;
};

std::string TableBase::Rows::read(std::string_view text, const reflect::Type& rowType) {
    const auto addRow = [](void* object, reflect::Key key) {
        Rows& rows = *static_cast<Rows*>(object);
        // The row lives on the heap, so the pointer handed to the reader stays good while entries
        // grows.
        return rows.entries.emplace_back(Entry{key.number, rows.createRow()}).row.get();
    };
    const reflect::Type table{
        .kind = reflect::Kind::map, .element = &rowType, .key = &reflect::typeOf<int64_t>, .insert = addRow};
    std::string fault = json::readValue(text, table, this);
    // A fault drops the rows read before it too, so a table is loaded whole or is empty.
    if (!fault.empty()) entries.clear();

    // findRow's binary search and the ascending walk both depend on this order.
    if (!std::ranges::is_sorted(entries, {}, &Entry::key)) std::ranges::sort(entries, {}, &Entry::key);
    return fault;
}

namespace {

/// Rows are shared by the file's contents and not by its name, since an update replaces files.
template <class Rows>
std::map<std::pair<const reflect::Type*, size_t>, std::weak_ptr<const Rows>>& loaded() {
    static std::map<std::pair<const reflect::Type*, size_t>, std::weak_ptr<const Rows>> all;
    return all;
}

}  // namespace

TableBase::TableBase(std::string_view name, const reflect::Type& rowType, RowPtr (*createRow)()) {
    const std::optional<std::string> text = files().read(tablePath(name));
    // The row type is part of the key because one file read as two structs gives two different
    // sets of rows.
    auto& shared = loaded<Rows>()[{&rowType, std::hash<std::optional<std::string>>()(text)}];
    rows_ = shared.lock();
    if (rows_) return;

    const auto rows = std::make_shared<Rows>(Rows{createRow});
    // Set before reading, so that rows_ is never null and a failed table can still be searched as
    // an empty one.
    rows_ = rows;
    const std::string fault = text ? rows->read(*text, rowType) : "there is no such file";
    // Only a good read is shared; after a failure the next table of that name tries again and logs
    // again.
    if (fault.empty())
        shared = rows;
    else
        log::error("Cannot load the table {}: {}", name, fault);
}

KeptTables::KeptTables() {
    auto& all = loaded<TableBase::Rows>();
    // Entries whose rows have died are removed here, or the map would grow with each changed file.
    std::erase_if(all, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [key, rows] : all) kept_.push_back(rows.lock());
}

std::vector<int64_t> TableBase::keys() const {
    std::vector<int64_t> all;
    for (const Entry& entry : entries()) all.push_back(entry.key);
    return all;
}

const void* TableBase::findRow(int64_t key) const {
    const auto found = std::ranges::lower_bound(rows_->entries, key, {}, &Entry::key);
    // lower_bound gives the first key not below the one sought, so a gap yields a neighbour that
    // must be turned down.
    return found == rows_->entries.end() || found->key != key ? nullptr : found->row.get();
}

std::span<const TableBase::Entry> TableBase::entries() const {
    return rows_->entries;
}

std::string tablePath(std::string_view name) {
    return fmt::format("res/conf/{}.json", name);
}

}  // namespace gb

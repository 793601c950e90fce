#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace gb {

/// A list that the server sends a page at a time. Each reply is filed under the page that its request
/// asked for, so that replies may come in any order, and a page is never asked for while it is on its way.
/// Pages count from 1; page 1 replaces the list, later ones add only the records that are new.
template <class Record>
class PagedList {
public:
    /// The first page, to be asked for afresh: what is on its way is forgotten.
    int restart() {
        asked_.clear();
        asked_.insert(1);
        return 1;
    }

    /// The page after the last one stored; nothing when it is on its way or beyond the last page.
    std::optional<int> next() {
        const int page = loaded_ + 1;
        if (loaded_ == 0 || asked_.contains(page) || (pageCount_ && page > *pageCount_)) return std::nullopt;
        asked_.insert(page);
        return page;
    }

    /// `same` tells whether two records are one.
    template <class Same>
    void take(int page, std::vector<Record> records, int pageCount, Same same) {
        asked_.erase(page);
        pageCount_ = pageCount;
        if (page <= 1) {
            records_ = std::move(records);
            loaded_ = 1;
            return;
        }
        for (Record& record : records) {
            const bool known =
                std::ranges::any_of(records_, [&](const Record& old) { return same(old, record); });
            if (!known) records_.push_back(std::move(record));
        }
        loaded_ = std::max(loaded_, page);
    }

    /// A refused page may be asked for again.
    void failed(int page) { asked_.erase(page); }

    std::vector<Record>& records() { return records_; }
    const std::vector<Record>& records() const { return records_; }
    /// Nothing before the first reply.
    std::optional<int> pageCount() const { return pageCount_; }
    /// The highest page stored, 0 before the first.
    int loadedPages() const { return loaded_; }

private:
    std::vector<Record> records_;
    std::optional<int> pageCount_;
    /// The highest page stored.
    int loaded_ = 0;
    std::set<int> asked_;
};

}  // namespace gb

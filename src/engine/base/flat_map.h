#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace gb {

/// A map whose entries lie in one block, in the order of their keys: one allocation however many entries it
/// holds, where a tree allocates one for each. An insert moves the entries after it, so a map that is built
/// from many entries at once is given them all with `assign`. Inserting and erasing move the entries, and so
/// invalidate the iterators and references after the place.
template <class K, class V>
class FlatMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using size_type = size_t;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    FlatMap() = default;
    /// As a map's insert of each in turn: the first entry of a key holds.
    FlatMap(std::initializer_list<value_type> entries) { assign(entries); }
    template <class Iterator>
    FlatMap(Iterator first, Iterator last) {
        assign({first, last});
    }

    /// Replaces the entries by these, in any order. As with inserting each in turn, the first of a key holds.
    void assign(std::vector<value_type> entries) {
        entries_ = std::move(entries);
        settle(Holds::first);
    }

    /// Adds `count` entries at once, each filled in by `fill`, in any order. As with setting each in turn
    /// (`map[key] = value`), the last of a key holds, over one that is here already too.
    template <class Fill>
    void append(size_t count, Fill&& fill) {
        const size_t kept = entries_.size();
        entries_.resize(kept + count);
        for (size_t i = kept; i < entries_.size(); ++i) fill(entries_[i]);
        settle(Holds::last);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_iterator cbegin() const { return entries_.cbegin(); }
    const_iterator cend() const { return entries_.cend(); }
    auto rbegin() { return entries_.rbegin(); }
    auto rend() { return entries_.rend(); }
    auto rbegin() const { return entries_.rbegin(); }
    auto rend() const { return entries_.rend(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator lower_bound(const K& key) { return std::lower_bound(begin(), end(), key, keyBefore); }
    const_iterator lower_bound(const K& key) const {
        return std::lower_bound(begin(), end(), key, keyBefore);
    }
    iterator upper_bound(const K& key) { return std::upper_bound(begin(), end(), key, beforeKey); }
    const_iterator upper_bound(const K& key) const {
        return std::upper_bound(begin(), end(), key, beforeKey);
    }

    iterator find(const K& key) {
        const iterator place = lower_bound(key);
        return place != end() && !(key < place->first) ? place : end();
    }
    const_iterator find(const K& key) const {
        const const_iterator place = lower_bound(key);
        return place != end() && !(key < place->first) ? place : end();
    }
    bool contains(const K& key) const { return find(key) != end(); }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const K& key) const {
        const const_iterator place = find(key);
        if (place == end()) throw std::out_of_range("FlatMap::at");
        return place->second;
    }
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        const iterator place = lower_bound(key);
        if (place != end() && !(key < place->first)) return {place, false};
        return {entries_.emplace(place, std::piecewise_construct, std::forward_as_tuple(key),
                                 std::forward_as_tuple(std::forward<Args>(args)...)),
                true};
    }
    /// At the end at once when the key comes after all the others.
    template <class... Args>
    iterator try_emplace(const_iterator hint, const K& key, Args&&... args) {
        if (hint == end() && (empty() || entries_.back().first < key)) {
            entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                                  std::forward_as_tuple(std::forward<Args>(args)...));
            return std::prev(end());
        }
        return try_emplace(key, std::forward<Args>(args)...).first;
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(const K& key, Args&&... args) {
        return try_emplace(key, std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }
    template <class Value>
    std::pair<iterator, bool> insert_or_assign(const K& key, Value&& value) {
        auto [place, added] = try_emplace(key, std::forward<Value>(value));
        if (!added) place->second = std::forward<Value>(value);
        return {place, added};
    }

    iterator erase(const_iterator place) { return entries_.erase(place); }
    iterator erase(const_iterator first, const_iterator last) { return entries_.erase(first, last); }
    size_t erase(const K& key) {
        const iterator place = find(key);
        if (place == end()) return 0;
        entries_.erase(place);
        return 1;
    }
    template <class Predicate>
    friend size_t erase_if(FlatMap& map, Predicate predicate) {
        return std::erase_if(map.entries_, predicate);
    }

    /// Moves in the entries of `source` whose keys are not here; the others stay in `source`.
    void merge(FlatMap& source) {
        std::vector<value_type> left;
        for (value_type& entry : source.entries_) {
            if (!try_emplace(entry.first, std::move(entry.second)).second) left.push_back(std::move(entry));
        }
        source.entries_ = std::move(left);
    }
    void merge(FlatMap&& source) { merge(source); }

    bool operator==(const FlatMap&) const = default;

private:
    /// Which of the entries of one key stays.
    enum class Holds { first, last };

    void settle(Holds holds) {
        // Entries in the order of their keys, as a server sends a map, need no sorting.
        const auto notAfter = [](const value_type& left, const value_type& right) {
            return !(left.first < right.first);
        };
        if (std::adjacent_find(entries_.begin(), entries_.end(), notAfter) == entries_.end()) return;
        std::stable_sort(entries_.begin(), entries_.end(), byKey);
        const auto sameKey = [](const value_type& left, const value_type& right) {
            return !(left.first < right.first) && !(right.first < left.first);
        };
        if (holds == Holds::first) {
            entries_.erase(std::unique(entries_.begin(), entries_.end(), sameKey), entries_.end());
        } else {
            // Walked from the end, the first of a key met is the last that came.
            entries_.erase(entries_.begin(), std::unique(entries_.rbegin(), entries_.rend(), sameKey).base());
        }
    }

    static bool byKey(const value_type& left, const value_type& right) { return left.first < right.first; }
    static bool keyBefore(const value_type& entry, const K& key) { return entry.first < key; }
    static bool beforeKey(const K& key, const value_type& entry) { return key < entry.first; }

    std::vector<value_type> entries_;
};

}  // namespace gb

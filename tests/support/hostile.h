#pragma once

#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "message/msg_packet.h"

// What a hostile server may send: messages that are sound on the wire and senseless to the game, the largest
// that the wire allows, and the pages that show each message.

namespace gb {

/// How a message is filled in.
enum class Spoil {
    /// Empty lists and texts, and zeros.
    empty,
    /// An id that no table has, in every number.
    unknown,
    highest,
    lowest,
    /// Each field its own way. Small numbers and real items let a message get past the first checks.
    mixed
};

/// The most records that a list's count lets a server send.
inline constexpr size_t mostRecords = INT16_MAX;
/// The longest frame that the client takes.
inline constexpr size_t longestFrame = 16 << 20;

/// Makes frames that are sound on the wire and senseless to the game.
class Forger {
public:
    explicit Forger(unsigned seed) : random_(seed) {}

    MsgRecord forge(const Definition& definition, Spoil spoil);
    /// Filled in the mixed way, with `records` in every list that is not within a record of another list,
    /// or as many as a frame holds when it cannot hold that many.
    MsgRecord forgeLists(const Definition& definition, size_t records);

private:
    template <class T>
    T anyOf(std::initializer_list<T> choices) {
        return choices.begin()[random_() % choices.size()];
    }
    int32_t number();
    size_t length();
    void fill(const reflect::Type& type, void* value);

    std::mt19937 random_;
    Spoil spoil_ = Spoil::empty;
    /// Given to the outer lists; none once the fill is within one of their records.
    std::optional<size_t> outerLength_;
};

/// Whether the message has a list that is not within a record of another list.
bool carriesList(const Definition& definition);
/// How many records its lists hold that are not within a record of another list.
size_t recordsOf(const Definition& definition, const void* message);

std::string frameOf(const MsgRecord& record);

/// The pages that show the messages with ids from `first` to `last`.
struct Audience {
    MsgId first;
    MsgId last;
    std::vector<std::string_view> pages;
};

std::span<const Audience> audiences();

/// A reply or push that carries a list, and a page that shows it: one of its audiences', or the city.
struct ListReply {
    const Definition* definition;
    std::string_view page;
};

/// Every reply and push of the catalogue that carries a list, once on each page that shows it.
std::vector<ListReply> listReplies();

/// For a page of the audiences that opens only over another, as the task list over the world map, that one.
std::optional<std::string_view> pageUnder(std::string_view page);

}  // namespace gb

/*
 * Turns described structs into binary frames and a stream of received bytes back into messages. A
 * frame is a 4-byte length, a 4-byte id, a 4-byte status and the body, all big-endian. `Writer`
 * and `Reader` walk the same reflected type in the same field order, so a change to one needs its
 * mirror in the other. `MsgPacket` gathers bytes in `unread_`, with `readFrom_` marking how far
 * they are taken; `next` cuts off one frame at a time and `decode` builds its record. An
 * impossible length sets `broken_`, which stops both gathering and cutting.
 */
#include "message/msg_packet.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/base/log.h"

namespace gb {
namespace {

using reflect::Kind;
using reflect::Type;

constexpr size_t wordSize = 4;
constexpr size_t countSize = 2;
/// The id and the status, which a frame's length counts too.
constexpr size_t headSize = 2 * wordSize;
// 16 MiB, or 16777216 bytes. The limit keeps a garbled length from making `next` wait for bytes
// that never come.
constexpr size_t longestFrame = 16 << 20;
constexpr size_t largestCount = 0xFFFF;

/// The bytes that a number takes; 0 for other kinds.
constexpr size_t numberSize(Kind kind) {
    switch (kind) {
        case Kind::boolean:
        case Kind::byte: return 1;
        case Kind::int16: return 2;
        case Kind::int32: return 4;
        case Kind::int64:
        case Kind::float64: return 8;
        // Float32 and variant count as 0 too, which fits `Writer` and `Reader`: neither passes any
        // bytes for them.
        default: return 0;
    }
}

/// The bytes that a value takes when all its texts and lists are empty. They are all zero then.
size_t emptySize(const Type& type) {
    // A record of an int32, a text and an optional int64 gives 4 + 2 + 8 = 14. `readCount` uses
    // this as the least that one element can take.
    switch (type.kind) {
        case Kind::text:
        case Kind::list:
        case Kind::map: return countSize;
        case Kind::optional: return emptySize(*type.element);
        case Kind::record: {
            size_t size = 0;
            for (const reflect::Field& field : type.fields) size += emptySize(*field.type);
            return size;
        }
        default: return numberSize(type.kind);
    }
}

uint64_t bigEndian(const char* bytes, size_t size) {
    uint64_t number = 0;
    // The bytes 01 02 give 258. The cast to uint8_t keeps a byte above 0x7F from being
    // sign-extended over the others. The caller must have checked that `size` bytes are there.
    for (size_t i = 0; i < size; ++i) number = number << 8 | static_cast<uint8_t>(bytes[i]);
    return number;
}

// Writes the highest of the low `size` bytes first and drops the bits above them: 258 in two bytes
// becomes 01 02.
void putNumber(std::string& bytes, uint64_t number, size_t size) {
    while (size-- > 0) bytes.push_back(static_cast<char>(number >> 8 * size));
}

class Writer {
public:
    Writer(std::string& bytes, bool isRequest) : bytes_(bytes), isRequest_(isRequest) {}

    void write(const Type& type, const void* value) {
        switch (type.kind) {
            case Kind::float64:
                return putNumber(bytes_, std::bit_cast<uint64_t>(*static_cast<const double*>(value)),
                                 sizeof(double));
            case Kind::text: return writeText(*static_cast<const std::string*>(value));
            case Kind::list: return writeList(type, value);
            case Kind::optional: return writeOptional(type, value);
            case Kind::record: return writeRecord(type, value);
            // A map is written in replies only; in a request it is refused.
            case Kind::map: return isRequest_ ? refuse("#") : writeMap(type, value);
            case Kind::float32:
            case Kind::variant: return refuse("?");
            default: return putNumber(bytes_, reflect::getWhole(type.kind, value), numberSize(type.kind));
        }
    }

private:
    // Only logs: the refused field adds no bytes, and writing goes on with the next field.
    static void refuse(std::string_view code) {
        log::error("{} 暂未找到该类型,请检查对应的消息号数据类型", code);
    }

    /// Returns how many elements the count leaves room for.
    size_t writeCount(size_t count) {
        // The count has two bytes, so a text of 70000 bytes is cut to its first 65535.
        count = std::min(count, largestCount);
        putNumber(bytes_, count, countSize);
        return count;
    }

    // The count is written while the arguments are evaluated, and so stands before the text.
    void writeText(const std::string& text) { bytes_.append(text, 0, writeCount(text.size())); }

    void writeList(const Type& type, const void* list) {
        const size_t count = writeCount(type.count(list));
        for (size_t i = 0; i < count; ++i) write(*type.element, type.at(list, i));
    }

    void writeOptional(const Type& type, const void* optional) {
        if (type.count(optional)) return write(*type.element, type.data(optional));
        // No flag marks an absent value: it goes out as zeros of the same size as an empty one, so
        // that later fields keep their place. The reader therefore always ends up with a present
        // value.
        bytes_.append(emptySize(type), '\0');
    }

    void writeRecord(const Type& type, const void* record) {
        for (const reflect::Field& field : type.fields)
            write(*field.type, field.in(const_cast<void*>(record)));
    }

    void writeMap(const Type& type, const void* map) {
        reflect::Entries entries;
        type.entries(map, entries);
        // Drops the entries beyond the count just written, so that count and content agree.
        entries.resize(writeCount(entries.size()));
        for (const auto& [key, value] : entries) {
            putNumber(bytes_, key.number, wordSize);
            write(*type.element, value);
        }
    }

    std::string& bytes_;
    bool isRequest_;
};

/// Every step answers false when the bytes run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool read(const Type& type, void* value) {
        switch (type.kind) {
            case Kind::boolean: return readFlag(*static_cast<bool*>(value));
            case Kind::byte: return readNumber<uint8_t>(value);
            case Kind::int16: return readNumber<uint16_t>(value);
            case Kind::int32: return readNumber<uint32_t>(value);
            case Kind::int64:
            case Kind::float64: return readNumber<uint64_t>(value);
            case Kind::text: return readText(*static_cast<std::string*>(value));
            case Kind::list: return readList(type, value);
            case Kind::map: return readMap(type, value);
            case Kind::record: return readRecord(type, value);
            case Kind::optional: type.resize(value, 1); return read(*type.element, type.at(value, 0));
            default: return true;
        }
    }

private:
    /// By copying bytes, because `value` may be signed, an enum or a double.
    template <class Bits>
    bool readNumber(void* value) {
        // Checked first, so that a short body leaves both `value` and `rest_` untouched.
        if (rest_.size() < sizeof(Bits)) return false;
        const auto bits = static_cast<Bits>(bigEndian(rest_.data(), sizeof(Bits)));
        std::memcpy(value, &bits, sizeof bits);
        rest_.remove_prefix(sizeof bits);
        return true;
    }

    bool readFlag(bool& flag) {
        uint8_t byte = 0;
        if (!readNumber<uint8_t>(&byte)) return false;
        // Goes through a byte because a bool must not hold a bit pattern other than true or false;
        // any nonzero byte counts as true.
        flag = byte != 0;
        return true;
    }

    /// Refuses a count that the bytes left cannot hold, before anything is allocated for it.
    bool readCount(size_t& count, size_t elementSize) {
        int16_t signedCount = 0;
        if (!readNumber<uint16_t>(&signedCount)) return false;
        // A negative count reads as an empty list or map.
        count = std::max<int16_t>(signedCount, 0);
        // Three elements of at least 6 bytes need 18 bytes left. Elements of size 0 count as 1, so
        // that even then the count is bounded by the bytes left.
        return count * std::max<size_t>(elementSize, 1) <= rest_.size();
    }

    bool readText(std::string& text) {
        uint16_t size = 0;
        if (!readNumber<uint16_t>(&size) || size > rest_.size()) return false;
        text.assign(rest_.data(), size);
        rest_.remove_prefix(size);
        return true;
    }

    bool readList(const Type& type, void* list) {
        size_t count = 0;
        if (!readCount(count, emptySize(*type.element))) return false;
        type.resize(list, count);
        // The list may end up shorter than asked for; without this check `at` would run past its
        // end.
        if (type.count(list) < count) return false;
        for (size_t i = 0; i < count; ++i) {
            if (!read(*type.element, type.at(list, i))) return false;
        }
        return true;
    }

    bool readMap(const Type& type, void* map) {
        size_t count = 0;
        if (!readCount(count, wordSize)) return false;
        // There is one type object for each type, so comparing addresses is enough to know that
        // the cast is right.
        if (&type == &reflect::typeOf<IntMap>) return readIntMap(*static_cast<IntMap*>(map), count);
        for (int32_t key = 0; count > 0; --count) {
            // The key must be read before `insert` makes the place for its value; `||` guarantees
            // that order.
            if (!readNumber<uint32_t>(&key) || !read(*type.element, type.insert(map, {.number = key})))
                return false;
        }
        return true;
    }

    /// Into the map's one block at once.
    bool readIntMap(IntMap& map, size_t count) {
        // Each entry takes 8 bytes, so 3 entries need 24. With this checked, the reads inside
        // `append` cannot fail and their results can be ignored.
        if (count * 2 * wordSize > rest_.size()) return false;
        if (count > 0) {
            map.append(count, [this](IntMap::value_type& entry) {
                readNumber<uint32_t>(&entry.first);
                readNumber<uint32_t>(&entry.second);
            });
        }
        return true;
    }

    bool readRecord(const Type& type, void* record) {
        for (const reflect::Field& field : type.fields) {
            if (!read(*field.type, field.in(record))) return false;
        }
        return true;
    }

    std::string_view rest_;
};

}  // namespace

void writeMsg(std::string& bytes, const Definition& definition, const void* message) {
    // Appends to `bytes` and keeps what is already there.
    Writer(bytes, isRequest(definition.method)).write(*definition.type, message);
}

bool readMsg(void* message, std::string_view body, const Definition& definition) {
    // Bytes left over after the last field are ignored, so a longer body still reads as a success.
    return Reader(body).read(*definition.type, message);
}

std::string MsgPacket::createPacket(const Definition& definition, const void* message, int32_t status) {
    std::string body;
    writeMsg(body, definition, message);
    std::string frame;
    // The length does not count its own four bytes: a 6-byte body gives 14, and a frame of 18
    // bytes.
    putNumber(frame, headSize + body.size(), wordSize);
    putNumber(frame, definition.method, wordSize);
    // A negative status survives, since only its low four bytes are kept: -1 goes out as FF FF FF
    // FF.
    putNumber(frame, status, wordSize);
    return frame + body;
}

std::vector<MsgRecord> MsgPacket::splitPacket(std::string_view bytes) {
    append(bytes);
    std::vector<MsgRecord> records;
    while (std::optional<MsgRecord> record = next()) records.push_back(std::move(*record));
    return records;
}

void MsgPacket::append(std::string_view bytes) {
    // After an impossible length nothing tells where the next frame starts, so further bytes are
    // dropped.
    if (broken_) return;
    // What has been taken goes once it outweighs what is left, so that a long backlog is copied rarely.
    if (readFrom_ > unread_.size() / 2) {
        unread_.erase(0, readFrom_);
        readFrom_ = 0;
    }
    unread_ += bytes;
}

std::optional<MsgRecord> MsgPacket::next() {
    while (!broken_ && unreadSize() >= wordSize) {
        const std::string_view rest = std::string_view(unread_).substr(readFrom_);
        const size_t length = bigEndian(rest.data(), wordSize);
        // Tested before waiting for the rest of the frame. The lower bound also lets `decode` read
        // the id and the status without a check of its own.
        broken_ = length < headSize || length > longestFrame;
        if (broken_) {
            log::debug("A frame cannot be {} bytes long", length);
            break;
        }
        if (rest.size() < wordSize + length) {
            log::write(log::Level::debug,
                       "剩余消息需要黏包!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
            break;
        }
        // Moved on before decoding, so that a frame with an unknown id is skipped and the loop
        // goes on to the next one. `rest` stays valid, because `unread_` itself does not change
        // here.
        readFrom_ += wordSize + length;
        if (std::optional<MsgRecord> record = decode(rest.substr(wordSize, length))) return record;
    }
    if (readFrom_ == unread_.size()) {
        unread_.clear();
        readFrom_ = 0;
    }
    return std::nullopt;
}

std::optional<MsgRecord> MsgPacket::decode(std::string_view frame) const {
    const auto id = static_cast<MsgId>(bigEndian(frame.data(), wordSize));
    const auto status = static_cast<int32_t>(bigEndian(frame.data() + wordSize, wordSize));
    // A client looks the id up among the messages it receives; the other side, among those that a
    // client sends.
    const Definition* definition = side_ == Side::client ? protocol_->getReceive(id) : protocol_->getSend(id);
    if (!definition) return std::nullopt;

    MsgRecord record{id, status, definition, {definition->create(status), definition->destroy}};
    if (!readMsg(record.message.get(), frame.substr(headSize), *definition)) {
        // A server may leave out the body of a refusal.
        const bool isRefusal = side_ == Side::client && status != 0;
        // Throws away the half-read message. A refusal gets a fresh one instead, while any other
        // short body leaves `message` null in a record that is still returned, so callers must
        // check for null.
        record.message.reset(isRefusal ? definition->create(status) : nullptr);
        if (!isRefusal) log::debug("The body of message {} is cut short", id);
    }
    return record;
}

}  // namespace gb

#pragma once

#include <memory>
#include <optional>

#include "message/protocol.h"

namespace gb {

/// A frame that has arrived.
struct MsgRecord {
    MsgId msgId = 0;
    /// In a request, the flag 1.
    int32_t status = 0;
    const Definition* definition = nullptr;
    /// The message's struct. Null when the body was cut short, yet claimed success.
    std::unique_ptr<void, void (*)(void*)> message{nullptr, nullptr};

    /// Null unless it is that message.
    template <class Message>
    const Message* as() const {
        return msgId == Message::msgId ? static_cast<const Message*>(message.get()) : nullptr;
    }
};

/// Appends the fields of `message`, without a frame around them.
void writeMsg(std::string& bytes, const Definition& definition, const void* message);
/// False when `body` ends before the fields do.
bool readMsg(void* message, std::string_view body, const Definition& definition);

/// Makes frames, and cuts one connection's stream into them.
class MsgPacket {
public:
    /// Which end of the connection is reading.
    enum class Side { client, server };

    explicit MsgPacket(Side side = Side::client, const Protocol& protocol = MsgDef())
        : side_(side), protocol_(&protocol) {}

    static std::string createPacket(const Definition& definition, const void* message,
                                    int32_t status = requestFlag);

    template <class Message>
    static std::string createPacket(const Message& message) {
        if constexpr (isRequest(Message::msgId)) {
            return createPacket(definitionOf<Message>(), &message);
        } else {
            return createPacket(definitionOf<Message>(), &message, message.status);
        }
    }

    /// Takes the bytes of one read and returns the frames that they complete. Unknown ids are skipped.
    std::vector<MsgRecord> splitPacket(std::string_view bytes);

    /// Keeps bytes for `next`, which cuts them one frame at a time.
    void append(std::string_view bytes);
    /// The oldest complete frame of a known id; none until more bytes arrive.
    std::optional<MsgRecord> next();
    /// Bytes kept that no frame has taken yet.
    size_t unreadSize() const { return unread_.size() - readFrom_; }

    /// The stream gave an impossible length, and nothing after it can be trusted.
    bool broken() const { return broken_; }

private:
    static constexpr int32_t requestFlag = 1;

    std::optional<MsgRecord> decode(std::string_view frame) const;

    Side side_;
    const Protocol* protocol_;
    /// The start of the frame in progress, from its length word on.
    std::string unread_;
    /// Where in `unread_` the frame in progress starts; what lies before it has been taken.
    size_t readFrom_ = 0;
    bool broken_ = false;
};

}  // namespace gb

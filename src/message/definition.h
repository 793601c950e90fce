#pragma once

#include <typeinfo>

#include "engine/base/reflect.h"
#include "message/types.h"

namespace gb {

/// All that the codec knows of a message or of a nested record.
struct Definition {
    /// The message id; 0 for a nested record.
    MsgId method = 0;
    const reflect::Type* type = nullptr;
    const std::type_info* identity = nullptr;
    /// Makes a message with empty fields, which `destroy` deletes.
    void* (*create)(int32_t status) = nullptr;
    void (*destroy)(void* message) = nullptr;

    /// The struct's name.
    std::string name() const;
    /// The fields' names, in wire order.
    std::vector<std::string> keys() const;
    /// The fields' format codes, in wire order.
    std::vector<std::string> fmt() const;
};

template <class Message>
const Definition& definitionOf() {
    static constexpr Definition definition = [] {
        Definition made{.type = &reflect::typeOf<Message>, .identity = &typeid(Message)};
        if constexpr (requires { Message::msgId; }) {
            static_assert(isRequest(Message::msgId) != std::is_base_of_v<Reply, Message>,
                          "replies and pushes derive from Reply; requests do not");
            made.method = Message::msgId;
            made.create = []([[maybe_unused]] int32_t status) -> void* {
                auto* message = new Message;
                if constexpr (!isRequest(Message::msgId)) message->status = status;
                return message;
            };
            made.destroy = [](void* message) { delete static_cast<Message*>(message); };
        }
        return made;
    }();
    return definition;
}

}  // namespace gb

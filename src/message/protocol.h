#pragma once

#include <span>

#include "message/definition.h"

namespace gb {

/// The catalogue: the definition of every message and nested record. A failed lookup is logged.
class Protocol {
public:
    explicit Protocol(std::span<const Definition* const> definitions);

    const Definition* getSend(MsgId id) const;
    const Definition* getReceive(MsgId id) const;
    const Definition* getStruct(std::string_view name) const;

    /// By id.
    const std::map<MsgId, const Definition*>& messages() const { return messages_; }
    /// The nested record of that shape, or null.
    const Definition* recordOf(const reflect::Type& type) const;

    /// One line for each message and record, with its keys and format codes.
    std::string print() const;

private:
    const Definition* find(MsgId id) const;

    std::map<MsgId, const Definition*> messages_;
    std::vector<const Definition*> records_;
};

/// Everything that the headers of this folder describe.
const Protocol& MsgDef();

/// A message on one line, for logs. Signatures are masked.
std::string trace(const Definition& definition, const void* message);

template <class Message>
std::string trace(const Message& message) {
    return trace(definitionOf<Message>(), &message);
}

}  // namespace gb

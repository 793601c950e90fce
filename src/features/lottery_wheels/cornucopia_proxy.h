#pragma once

#include "message/cornucopia.h"
#include "net/base_proxy.h"

namespace gb {

/// The treasure pot's two requests; neither waits, the pot's own lock stands in.
class CornucopiaProxy : public BaseProxy {
public:
    CornucopiaProxy();

    void send_116162() { send(CornucopiaRequest{}); }
    void send_116163() { send(CornucopiaDrawRequest{}); }

private:
    void add_516162(const CornucopiaReply& reply);
    void add_516163(const CornucopiaDrawReply& reply);
};

}  // namespace gb

/*
 * Declares the two channels between the leader screens and the server. The public methods send a
 * request, and the private handlers take the replies that bring the views up to date.
 */
#pragma once

#include "message/leader.h"
#include "net/base_proxy.h"

namespace gb {

/// Inheriting.
class XqjProxy : public BaseProxy {
public:
    XqjProxy();

    // Takes the id of a device row, which the reply names again in `xqjType`.
    void send_129001(int type) { sendAndWait(InheritingRequest{type}); }
    /// Takes an `xqjLineKey`. The server checks the price and the cap.
    void send_129002(int line) { sendAndWait(InheritingStepRequest{line}); }

private:
    void onLines(const InheritingReply& reply);
    void onStep(const InheritingStepReply& reply);
};

/// Leader training.
class RoleXlProxy : public BaseProxy {
public:
    RoleXlProxy();

    void askTree(int type) { sendAndWait(TrainingTreeRequest{type}); }
    // Takes the id of a node row, not its slot in the tree.
    void train(int node) { sendAndWait(TrainingStepRequest{node}); }
    void reset() { sendAndWait(TrainingResetRequest{}); }

private:
    void onTree(const TrainingTreeReply& reply);
    void onStep(const TrainingStepReply& reply);
    void onReset(const TrainingResetReply& reply);
};

}  // namespace gb

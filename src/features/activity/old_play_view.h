#pragma once

#include "frame/base_view.h"
#include "message/comeback.h"
#include "net/base_proxy.h"

namespace gb {

/// The returning player's gift: the seven days' state and today's claim.
class OldPlayProxy : public BaseProxy {
public:
    OldPlayProxy();

    void send_116167() { sendAndWait(ComebackRequest{}); }
    void send_116168(int itemIndex) { sendAndWait(ComebackClaimRequest{itemIndex}); }

private:
    void add_516167(const ComebackReply& reply);
    void add_516168(const ComebackClaimReply& reply);
};

/// Seven days of rewards after a break; only today's can be claimed, once.
class OldPlayView : public BaseView {
public:
    OldPlayView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(int comeBackDay, const std::vector<int32_t>& states);
    void set_516168(const ComebackClaimReply& reply);

private:
    void init() override;
    void fillRow(Node& cell, size_t position);
    void tick();

    std::vector<int32_t> states_;
    int comeBackDay_ = 0;
    /// Days, unclaimed ones first.
    std::vector<int> order_;
};

namespace _viewname {
inline constexpr ViewName<OldPlayView> OLDPLAY{"OLDPLAY", "acitve.OldPlayView"};
}

}  // namespace gb

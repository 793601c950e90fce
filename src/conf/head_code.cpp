/*
 * Turns a player's head code into pictures and a division name, and a combat power into a portrait
 * frame. Both routes end in the same five frames under btn.ROLE_FRAME.
 */
#include "conf/head_code.h"

#include <algorithm>

#include "conf/assets.h"
#include "conf/cross/cross.h"
#include "conf/registry.h"
#include "engine/base/log.h"

namespace gb {

HeadCode G_Split_Back(int code) {
    constexpr int firstFullCode = 100'000'000;
    constexpr int frameCount = 5;
    HeadCode head;
    if (code < firstFullCode) {
        log::debug("位数不足");
        head.sex = code < 200'000 ? 2 : 1;
    } else {
        // 123456789 splits into sex 1, vip 23, dw 45, power 67 and icon 89.
        head = {code / firstFullCode, code / 1'000'000 % 100, code / 10'000 % 100, code / 100 % 100,
                code % 100};
    }
    // The icon is padded to two digits, so sex 1 with icon 5 looks for head 105. The clamp is for
    // the fallback, which has pictures for 1 and 2 only.
    head.icon_img = PathMgr::getImageHeadPath(fmt::format("{}{:02}", head.sex, head.icon))
                        .value_or(fmt::format("res/head/{}00.png", std::clamp(head.sex, 1, 2)));
    head.frame_img = assetAt("btn.ROLE_FRAME", head.power >= 1 && head.power <= frameCount ? head.power : 1);
    if (const CrossTierRow* tier = conf().Cross->getDwItem(head.dw)) head.dw_str = tier->name;
    return head;
}

std::string G_GetHeadIcon(int code) {
    return G_Split_Back(code).icon_img;
}

std::string G_GetRoleFrameByPower(int64_t power) {
    constexpr int64_t steps[] = {2'000, 10'000, 50'000, 100'000};
    // A power equal to a step already earns the next frame: 1999 gives 1, 2000 gives 2, and 100000
    // or more gives 5.
    return assetAt("btn.ROLE_FRAME", 1 + (std::ranges::upper_bound(steps, power) - std::begin(steps)));
}

std::optional<std::string> G_getChatPlayerFrameIcon(std::optional<int64_t> power) {
    return power ? std::optional(G_GetRoleFrameByPower(*power)) : std::nullopt;
}

}  // namespace gb

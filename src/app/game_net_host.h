#pragma once

#include "net/net_host.h"

namespace gb {

/// Gives the connection manager its veil, its dialog and its way back to the login.
class GameNetHost final : public NetHost {
public:
    Place place() const override;
    void showVeil(bool quiet) override;
    void hideVeil() override;
    void showDialog(const NetTips& tips) override;
    void closeDialog() override;
    bool hasDialog() const override;
    bool dialogIsReconnecting() const override;
    void releaseFightButton() override;
    void clearFightState() override;
    std::string loginSign() const override;
    void logout() override;
};

}  // namespace gb

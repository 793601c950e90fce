#pragma once

#include <string>

#include "engine/base/callback.h"

namespace gb {

/// What the network dialog says and does.
struct NetTips {
    std::string text;
    std::string sureCaption;
    Callback<> sure;
    /// Empty when there is no cancel button.
    Callback<> cancel;
};

/// What the connection manager needs of the layers above it.
class NetHost {
public:
    enum class Place { login, fight, elsewhere };

    virtual ~NetHost() = default;

    /// The running scene.
    virtual Place place() const = 0;

    /// A quiet veil is not seen and lets touches through.
    virtual void showVeil(bool quiet) = 0;
    virtual void hideVeil() = 0;

    /// Creates the network dialog when there is none.
    virtual void showDialog(const NetTips& tips) = 0;
    virtual void closeDialog() = 0;
    /// False once the dialog has been closed, or its scene has gone.
    virtual bool hasDialog() const = 0;
    /// The dialog shows its spinner instead of its panel.
    virtual bool dialogIsReconnecting() const = 0;

    /// Lets the player start a battle again: `isClickFight` becomes false.
    virtual void releaseFightButton() = 0;
    /// `fightState` becomes 0.
    virtual void clearFightState() = 0;

    /// The signature that the login gave.
    virtual std::string loginSign() const = 0;
    /// Resets the game and returns to the login scene.
    virtual void logout() = 0;
};

}  // namespace gb

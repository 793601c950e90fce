#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "frame/base_view.h"

namespace gb {

/// What stands on top of what. Every scene has these bands on its root layer, from the bottom up; within a
/// band, what came last stands on top. A view goes to the band of its show type unless its opener names
/// another; whatever else plays over the screen (a toast, a banner, a burst over the whole scene) asks for
/// its band by name, through `overScene`.
enum class Band {
    /// The page, or a scene's own screen: the battle's controls, the login.
    page,
    /// Pages that are opened like dialogs over a page.
    tips,
    /// The head bar, the tab bar, the guild bar.
    bars,
    /// The notice board and the dialogs over a page.
    dialogs,
    /// The guide and its hints, the loading veil, the notice of something unlocked, the stamina purchase.
    guide,
    /// What comes unasked over every dialog: the broadcast ticker, a player's card from the chat, red
    /// packets, the level-up pop-up.
    over,
    /// Toasts and the achievement banners, in the order they come.
    toasts,
    /// Shows that cover the whole scene for a moment: bursts, flights, curtains, the evolution show.
    effects,
    /// The network dialog and the quit question, which nothing covers: nothing under them takes a touch.
    net,
    /// The developer's panel, when it is on.
    debug,
};

struct BandRow {
    Band band;
    /// Its drawing order on the scene's root layer. Up to the guide it is the number of the show type, which
    /// is the depth of that type's layer; the unasked pop-ups keep the top layer's 7, toasts the 100 they
    /// had over every view, and effects `EffectRequest::defaultDepth`. The network dialog and the debug
    /// panel lie over all of them.
    int depth;
    std::string_view name;
    /// The views of this show type go here.
    std::optional<view_show_type> showType;
};

inline constexpr std::array bandTable{
    BandRow{Band::page, 1, "page", view_show_type::UI},
    BandRow{Band::tips, 2, "tips", view_show_type::TIPS},
    BandRow{Band::bars, 3, "bars", view_show_type::OTHER},
    BandRow{Band::dialogs, 4, "dialogs", view_show_type::TOP},
    BandRow{Band::guide, 6, "guide", view_show_type::GUIDE},
    BandRow{Band::over, 7, "over", std::nullopt},
    BandRow{Band::toasts, 100, "toasts", std::nullopt},
    BandRow{Band::effects, 10000, "effects", std::nullopt},
    BandRow{Band::net, 20000, "net", view_show_type::NET},
    BandRow{Band::debug, 30000, "debug", std::nullopt},
};

constexpr const BandRow& rowOf(Band band) {
    return bandTable[size_t(band)];
}

/// The band that views of this show type go to.
constexpr Band bandOf(view_show_type type) {
    for (const BandRow& row : bandTable) {
        if (row.showType == type) return row.band;
    }
    return Band::page;
}

/// The band of the scene shown now, for what plays on that scene, such as a screen's show: there is one then.
Node& overScene(Band band);
/// The same, or null while no scene is shown, as before the first one: for toasts, which may come at any
/// time.
Node* overSceneIfAny(Band band);

}  // namespace gb

#pragma once

#include <string>
#include <variant>

#include "conf/base_conf.h"
#include "conf/open_func.h"
#include "engine/base/geometry.h"

namespace gb {

/// The tuple {mode, x, y, w, h}: a window centred on (x, y).
struct GuideRect {
    enum Mode { fromTop = 1, fromBottom = 2, scaled = 3 };

    int mode = fromBottom;
    float x = 0, y = 0, w = 0, h = 0;

    Rect on(Size screen) const;
};
BOOST_DESCRIBE_STRUCT(GuideRect, (), (mode, x, y, w, h))

/// A unit that the scripted first battle puts on the field.
struct GuideUnit {
    int maxHp = 0;
    /// Its anger.
    int maxMp = 0;
};
BOOST_DESCRIBE_STRUCT(GuideUnit, (), (maxHp, maxMp))

/// A step of the guide, a plot, or a step of the scripted first battle.
struct GuideRow {
    enum Pause { goesOn = 0, waits = 1, ends = 2 };
    enum Repeat { always = 0, once = 1, never = 2 };
    enum Effect { device = 98, evolution = 99 };

    int id = 0;
    /// Where a player who has quit at this step resumes.
    int start = 0;
    std::vector<int> dialogues;
    std::optional<GuideRect> rect;
    /// Paths of controls. The window follows the first that can be tapped, in place of `rect`.
    std::vector<std::string> controls;
    int pause = goesOn;
    int no_multi = always;
    /// Hides the skip button.
    std::optional<int> jump;
    std::optional<int> effect;
    /// The card that enters the battle.
    std::optional<int> model;
    /// For an evolution the card items before and after; for a `model` its unit.
    std::variant<std::vector<int>, GuideUnit> info;

    bool hasTarget() const { return rect || !controls.empty(); }
};
BOOST_DESCRIBE_STRUCT(GuideRow, (),
                      (id, start, dialogues, rect, controls, pause, no_multi, jump, effect, model, info))

/// The tuple {text, {r, g, b}, font size}.
struct DialogueSegment {
    std::string text;
    std::array<uint8_t, 3> color{};
    float size = 0;
};
BOOST_DESCRIBE_STRUCT(DialogueSegment, (), (text, color, size))

/// One page of speech.
struct DialogueRow {
    static constexpr int playerPortrait = 1;

    int id = 0;
    int img_id = 0;
    std::string sound;
    /// For how many seconds the voice keeps other cues away.
    int yanchi = 1;
    std::vector<DialogueSegment> dec;
};
BOOST_DESCRIBE_STRUCT(DialogueRow, (), (id, img_id, sound, yanchi, dec))

/// Each getter gives null, without a debug line, for an id that has no row.
class GuideConf : public BaseConf {
public:
    GuideConf();

    const GuideRow* getGuideById(int id) const { return steps_.find(id); }
    const DialogueRow* getDialogueById(int id) const { return dialogues_.find(id); }
    const Table<OpenFuncRow>& getOpenFunc() const { return unlocks_; }

private:
    Table<GuideRow> steps_;
    Table<DialogueRow> dialogues_;
    Table<OpenFuncRow> unlocks_;
};

}  // namespace gb

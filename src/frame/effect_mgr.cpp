/*
 * Turns a request and its row of the effect table into a playing armature. `playEffect` settles
 * the parent and the position, then hands over to `addLoad`, which calls `playArmature` at once or
 * after a background read. `playArmature` applies speed, clip, scale and sound, sends projectiles
 * off through `fly`, and only then attaches the armature and its callbacks. `playOn` takes a
 * shorter way: it loads directly and needs no battle scene.
 */
#include "frame/effect_mgr.h"

#include <numbers>

#include "cache/globals.h"
#include "conf/effect.h"
#include "conf/registry.h"
#include "engine/scene/placement.h"
#include "engine/scene/stage.h"
#include "engine/ui/layout.h"
#include "frame/bone_load_mgr.h"
#include "frame/managers.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

// The order counts: `playEffect` takes codes from `fieldFigures` up as layers of the field, and
// the lower two belong to the figure.
enum LayerCode { figureTop = 1, figureBottom, fieldFigures, fieldTop, fieldBottom };
enum PosCode { feet = 1, middle, head, targetMiddle, targetSide };

/// Points a second, measured upright.
constexpr float flightSpeed = 1800;

// Goes by the last digit: 12 gives 2 and is in front, 25 gives 5 and is not.
bool isFrontRow(int seat) {
    return seat % 10 >= 1 && seat % 10 <= 3;
}

bool isOwnSide(int seat) {
    return seat < 20;
}

EffectField* getFightScene() {
    return dynamic_cast<EffectField*>(stage().scene());
}

float centerHeight(const Weak<EffectFigure>& figure) {
    return figure ? figure->getCenterH() : 0;
}

// Empty outside a battle scene or without a target; otherwise based on the first target's seat.
std::optional<Vec2> seatPoint(const EffectRequest& request, std::string_view point, float raise = 0) {
    const EffectField* field = getFightScene();
    if (!field || request.to.empty()) return std::nullopt;
    return field->getFightPos(request.to.front().tar, point) + Vec2{0, raise};
}

Node* parentFor(int layer, EffectFigure* from) {
    EffectField* field = getFightScene();
    switch (layer) {
        case figureTop: return from ? &from->getTopLayer() : nullptr;
        case figureBottom: return from ? &from->getBottomLayer() : nullptr;
        case fieldFigures: return field ? &field->getPlayerLayer() : nullptr;
        case fieldTop: return field ? &field->getTopLayer() : nullptr;
        case fieldBottom: return field ? &field->getBottomLayer() : nullptr;
        default: return nullptr;
    }
}

// A text names a point of the first target's seat, a list is an offset from `origin`, and a number
// is a `PosCode`. From an origin of (100, 50), the offsets 10 and 20 give (110, 70).
std::optional<Vec2> positionFor(const ConfValue& pos, const EffectRequest& request, Vec2 origin) {
    if (pos.isText()) return seatPoint(request, pos.text());
    if (pos.isList()) return origin + Vec2{float(pos.at(1).real()), float(pos.at(2).real())};
    switch (pos.whole()) {
        case feet: return origin;
        case middle: return origin + Vec2{0, centerHeight(request.from)};
        case head: return origin + Vec2{0, 2 * centerHeight(request.from)};
        case targetMiddle:
            return seatPoint(request, "pos_2", request.to.empty() ? 0 : centerHeight(request.to[0].player));
        case targetSide: return seatPoint(request, "pos_5");
        default: return std::nullopt;
    }
}

// The request's `playIndex` counts unless the row has `clipByRow`; then a first target in the
// front row gets clip 1, and anything else clip 0.
int clipFor(const EffectRequest& request, const EffectRow& row) {
    if (row.play_index != EffectRow::clipByRow) return request.playIndex;
    return !request.to.empty() && isFrontRow(request.to.front().tar) ? 1 : 0;
}

// Needs at least one target, which `playArmature` checks before a flight.
std::optional<Vec2> flightEnd(const EffectRequest& request, const EffectRow& row) {
    if (row.effect_type == effect_type::projectileToSeat) return seatPoint(request, row.effect_end);
    const Weak<EffectFigure>& target = request.to.front().player;
    return target ? target->position() + Vec2{0, target->getCenterH()} : seatPoint(request, "init_pos");
}

void fly(Armature& armature, const EffectRequest& request, const EffectRow& row) {
    const Vec2 end = flightEnd(request, row).value_or(armature.position());
    const Vec2 way = end - armature.position();
    const float length = std::hypot(way.x, way.y);
    // Starts `add_y` points along the way: for a way of (300, 400), whose length is 500, an
    // `add_y` of 50 moves it by (30, 40). A zero length cannot be divided by.
    if (length > 0) armature.setPosition(armature.position() + way * (row.add_y / length));
    // A way straight up gives 0 degrees, one to the right 90. This replaces the request's
    // `Rotation`.
    if (!row.move_time) armature.setRotation(90 - std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);

    const double time = row.move_time.value_or(std::abs(way.y) / flightSpeed);
    // An `effect_trigger` of 2 fires halfway; 0 or less fires on arrival.
    const double triggerTime = row.effect_trigger > 0 ? time / row.effect_trigger : time;
    const char* event = row.trigger_fun == EffectRow::triggersHit ? "hurt_call" : "next_effect";
    // The battle waits for the trigger, so it comes even if the projectile is never shown or goes early.
    scheduler().after(triggerTime, {&mgr(), [trigger = request.triggerFun, event] { trigger(event); }});
    armature.run(act::sequence({act::moveTo(time, end), act::removeSelf()}));
}

void endWith(Armature& armature, Callback<> onEnd, bool retain) {
    armature.onComplete({&armature, [&armature, onEnd = std::move(onEnd), retain] {
                             onEnd();
                             if (!retain) armature.removeFromParent();
                         }});
}

/// For the interface, where a wrong id is a fault of ours and not of a table.
Owned<Armature> loadKnown(int id, int clip) {
    Owned<Armature> armature = mgr().BoneLoad->loadArmature(id, clip);
    if (!armature) throw std::runtime_error(fmt::format("there is no effect {}", id));
    return armature;
}

}  // namespace

EffectMgr::EffectMgr() {
    layouts().define("Effect", [](const Attributes& attributes) -> Owned<> {
        return loadKnown(int(attributes.number("id").value_or(0)),
                         int(attributes.number("clip").value_or(0)));
    });
}

void EffectMgr::playEffect(EffectRequest request) {
    const EffectRow* row = BoneLoadMgr::findEffect(request.id);
    if (!row) return;

    // Stays zero for a figure's own layers or a given parent; in the field's layers it is where
    // the figure stands.
    Vec2 origin;
    if (!request.addTo) {
        request.addTo = parentFor(row->layer, request.from.get());
        if (row->layer >= fieldFigures && request.from) origin = request.from->position();
    }
    // Settled before the load, so the effect appears where things stood when it was asked for.
    if (const auto position =
            request.x || request.y ? std::nullopt : positionFor(row->pos, request, origin)) {
        request.x = position->x;
        request.y = position->y;
    }
    mgr().BoneLoad->addLoad(row->effect_id, {this, [this, request, row] { playArmature(request, *row); }});
}

void EffectMgr::playArmature(const EffectRequest& request, const EffectRow& row) {
    Owned<Armature> owned = mgr().BoneLoad->createArmature(row.id);
    Armature& armature = *owned;
    armature.setSpeed(globals().playspeed);
    armature.play(clipFor(request, row));
    armature.setZOrder(request.depth);
    armature.setName(request.addName);
    if (request.x && request.y) armature.setPosition({*request.x, *request.y});
    armature.setRotation(request.Rotation);
    armature.setScale(request.scale.value_or(row.scale.value_or(1)));
    if (!row.sound.empty()) mgr().Sound->playSound(row.sound);

    if (!request.to.empty()) {
        const bool flies =
            row.effect_type == effect_type::projectile || row.effect_type == effect_type::projectileToSeat;
        // Follows the position and rotation above, since `fly` starts from the one and may replace
        // the other.
        if (flies) fly(armature, request, row);
        if (row.mirror && isOwnSide(request.to.front().tar))
            armature.setScale(armature.scaleX(), -armature.scaleY());
    }
    // With no parent left, the armature goes with `owned`, and neither `endCallFunc` nor
    // `loadComplete` runs.
    if (!request.addTo) return;
    request.addTo->adopt(std::move(owned));
    armature.onEvent(request.triggerFun);
    endWith(armature, request.endCallFunc, request.retain);
    request.loadComplete(armature);
}

// Throws for an id that the table lacks, and does not apply `playspeed`.
Armature& EffectMgr::playOn(Node& parent, int id, int clip, int depth, Callback<> onEnd) {
    Armature& armature = parent.adopt(loadKnown(id, clip));
    armature.setZOrder(depth);
    armature.setPlacement(std::make_shared<Placement>(Placement{.floats = true}));
    endWith(armature, std::move(onEnd), false);
    return armature;
}

}  // namespace gb

#pragma once

#include <set>
#include <span>

#include "conf/constants.h"
#include "conf/table.h"
#include "devserver/event.h"
#include "devserver/refusal.h"
#include "devserver/role_data.h"
#include "message/msg_packet.h"

namespace gb::dev {

/// A player's state. Change it freely: when the handler returns, the differences go to the client as
/// pushes, ahead of the reply. A call that cannot be met refuses the request.
class Role {
public:
    static constexpr int bagLimit = 250;
    /// The portrait: sex, VIP level, division, frame and icon, in nine digits.
    static constexpr int headCode = 40202;

    explicit Role(RoleData data);

    Profile& profile() { return data_.profile; }
    const Profile& profile() const { return data_.profile; }
    RoleInfo info() const;

    // Properties, by `property_index`.
    int property(int id) const { return data_.holdings.properties.get(id); }
    void setProperty(int id, int value) { data_.holdings.properties[id] = value; }
    void addProperty(int id, int amount);
    /// Takes stamina, tickets or tries.
    void spendProperty(int id, int amount, int32_t refusal = status::notEnoughCount);
    /// Pushes a property even if it has not changed, for one that the client changes by itself.
    void pushAgain(int id) { pushAgain_.insert(id); }
    int level() const { return property(property_index::LV); }
    int vip() const { return property(property_index::VIPLV); }
    /// Gains as many levels as it fills.
    void addExp(int amount);
    /// For stamina, adventure tickets or arena tries; 0 at the cap.
    int secondsToNextUnit(int counterId) const;

    // Money.
    int balance(Currency currency) const { return data_.holdings.money.get(static_cast<int>(currency)); }
    void setBalance(Currency currency, int64_t amount);
    void grant(Currency currency, int64_t amount) { setBalance(currency, balance(currency) + amount); }
    /// Refuses with the currency's own status unless another is given.
    void spend(Currency currency, int64_t amount, int32_t refusal = status::ok);
    Money money() const;

    // Items by id. A currency's item id stands for that currency.
    /// How many are held and not worn.
    int count(int mId) const;
    /// Returns what a reply lists as its rewards. Refuses when the bag is full.
    std::vector<RewardInfo> grant(std::span<const Reward> rewards);
    std::vector<RewardInfo> grant(int mId, int amount) { return grant(std::array{Reward{mId, amount}}); }
    /// Takes the lowest slots first, and never a card of the lineup.
    void spend(int mId, int amount, int32_t refusal = status::notEnoughItems);
    void spend(std::span<const Reward> costs, int32_t refusal = status::notEnoughItems);

    // Items by slot. Edit a record's properties in place.
    ItemRecord* findItem(int index);
    ItemRecord& item(int index) { return required(findItem(index)); }
    /// The records of the store that begins at that `slot_range`, by slot.
    std::vector<ItemRecord*> items(int store);
    std::vector<ItemInfo> itemInfos(int store) const;
    /// The fielded cards, by their place in the lineup.
    std::vector<ItemRecord*> lineup();
    /// A new record of one piece, with the properties that its kind starts with.
    ItemRecord& create(int mId);
    /// Puts a record into a free slot of a store.
    ItemRecord& insert(ItemRecord item, int store);
    /// Takes pieces off a stack; its last empties the slot.
    void take(int index, int amount, int32_t refusal = status::notEnoughItems);
    /// Empties a slot and returns what it held.
    ItemRecord remove(int index);
    /// To a slot that is empty, such as a worn one or `freeSlot(store)`.
    ItemRecord& move(int index, int newIndex);
    int freeSlot(int store) const;

    /// A feature's own saved state: any described struct, found by its name.
    template <class State>
    State& state() {
        return *static_cast<State*>(findState(typeid(State), false, reflect::typeOf<State>, make<State>));
    }

    /// The same, but it starts afresh each day.
    template <class State>
    State& today() {
        return *static_cast<State*>(findState(typeid(State), true, reflect::typeOf<State>, make<State>));
    }

    /// Tells the features that count such things.
    void did(Event event, int times = 1);

    /// A further push, which follows those of money, items and properties.
    template <class Message>
    void push(const Message& message) {
        extraPushes_ += MsgPacket::createPacket(message);
    }
    /// A further push of a frame made elsewhere, sent as it stands.
    void pushFrame(std::string_view frame) { extraPushes_ += frame; }

    /// The records of the slots from `first` up to `end` that have changed, for a reply to carry in place of
    /// a push. One that has left its slot has the amount 0.
    std::vector<ItemInfo> takeItemChanges(int first, int end);

    /// Lets this request's reply go ahead of its pushes.
    void replyFirst() { replyFirst_ = true; }

    // What the server does around a handler.
    /// Starts a new day when one is due, and refills the counters.
    void catchUp();
    /// Lets the features work out what follows from a change, then sums the lineup's power.
    void settle();
    /// All that is saved, which `restore` goes back to.
    const RoleData& snapshot();
    void restore(RoleData data);
    /// The frames of all that the client has not been told, with `reply` in its place among them.
    std::string takeFrames(const std::string& reply);
    /// The same frames, as those that go ahead of the reply and the reply with whatever follows it.
    struct Frames {
        std::string ahead;
        std::string reply;
    };
    Frames takeFramesAround(const std::string& reply);
    /// The client has been given everything afresh.
    void markTold();

private:
    struct LiveState {
        const reflect::Type* type;
        std::shared_ptr<void> value;
    };

    template <class State>
    static std::shared_ptr<void> make() {
        return std::make_shared<State>();
    }

    void* findState(const std::type_info& identity, bool daily, const reflect::Type& type,
                    std::shared_ptr<void> (*make)());
    void grantItem(int mId, int amount, std::vector<RewardInfo>& granted);
    void refillCounters();
    PropertyMap changedProperties() const;
    void forgetPending();

    RoleData data_;
    std::map<std::string, LiveState> liveStates_;

    /// What the client believes.
    Holdings told_;
    std::map<int, ItemRecord> departed_;
    std::set<int> pushAgain_;
    std::string extraPushes_;
    bool replyFirst_ = false;
};

}  // namespace gb::dev

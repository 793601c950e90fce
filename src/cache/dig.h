#pragma once

#include "cache/base_cache.h"
#include "message/island.h"

namespace gb {

namespace expedition {
/// What a card of this power adds to an expedition's yield, in hundredths of a percent and to the nearest, as
/// an island's `cardAdd` holds it: the dispatch screen, the progress screen and the server give this one
/// figure.
int cardAddOf(int64_t power);
}  // namespace expedition

/// The player's own islands, the islands of the player being visited or robbed, and the island on screen.
class DigCache : public BaseCache {
public:
    void init() override { state_ = {}; }

    /// The record is kept as it arrives, but for the records of islands that the map has no slot for and
    /// second records of an island; the map shows it and the tick counts it down in place.
    void keepMainMsg(IslandsRecord record);
    IslandsRecord& getMainData() { return state_.own; }
    /// Whether the own islands have come from the server.
    bool hasMainData() const { return state_.ownArrived; }
    /// Kept as the own record is.
    void keepOtherMainMsg(IslandsRecord record);
    IslandsRecord& getOtherMsg() { return state_.other; }
    void keepCurDaoId(int daoId) { state_.selected = daoId; }
    /// 0 while no island page has been shown.
    int getCurDaoId() const { return state_.selected; }

    /// At least 1.
    int getMaxDaoid(bool own) const;
    IslandRecord* getOneMsg(int daoId);
    IslandRecord* getOtherOnsMsg();
    bool isRunKuang() const;
    /// Whether the card of that item id is out on an island.
    bool isMid(int cardId) const;
    bool isBqd() const;

    int getHelpCount() const { return state_.own.helpCount; }
    int getQdCount() const { return state_.own.qdCount; }
    int getCheerCount() const { return state_.own.cheerCount; }
    /// Not below 0.
    void setHelpCount();
    /// Only once the own islands have arrived.
    void setQdCount();

    /// A new idle island, appended whether or not one has that id.
    void insertDao(int daoId);
    /// Null when no own island has the record's id.
    IslandRecord* updateDaoId(const IslandRecord& record);
    IslandRecord* updateOtherInfo(const IslandRecord& record);
    /// The selected own island takes the friend as its guard. Null when there is none.
    IslandRecord* updateInfoCheer(const IslandFriend& guard);
    /// The selected island of the other player is rescued.
    IslandRecord* updateHelpStatue();

    /// A second off each own expedition, whatever time has passed.
    void countDown();

private:
    struct State {
        IslandsRecord own;
        /// Whether `own` came from the server.
        bool ownArrived = false;
        IslandsRecord other;
        int selected = 0;
    };
    State state_;
};

}  // namespace gb

/*
 * Keeps the server's last full state, overwrites single entries as later news comes, and answers
 * by card or by star.
 */
#pragma once

#include "cache/base_cache.h"
#include "message/science.h"

namespace gb {

/// The science core, as the server has told it. What has no entry is 0.
class ScienceCoreCache : public BaseCache {
public:
    void init() override { data_ = {}; }

    void setDataMsg(ScienceStateReply reply) { data_ = std::move(reply); }
    const ScienceStateReply& getData() const { return data_; }
    int getallStepOneByMid(int cardId) const { return entry(data_.allStep, cardId); }
    int experienceOf(int star) const { return entry(data_.starExp, star); }
    bool boxIsClaimed(int star) const { return entry(data_.starSign, star) > 0; }

    // The setters store what they are given and do not add to it, so pass the new value, not the
    // gain.
    void setCardinfo(int cardId, int step) { data_.allStep[cardId] = step; }
    void setExperience(int star, int experience) { data_.starExp[star] = experience; }
    void setDatainfo(const ScienceStarBoxReply& reply) { data_.starSign[reply.starIndex] = reply.awardSign; }

private:
    // Looks before it reads, so that a missing key does not throw.
    static int entry(const IntMap& map, int key) { return map.contains(key) ? map.at(key) : 0; }

    ScienceStateReply data_;
};

}  // namespace gb

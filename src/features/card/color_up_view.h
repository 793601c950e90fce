#pragma once

#include "engine/scene/node.h"
#include "features/card/material.h"

namespace gb {

/// The growth screen's other two pages: evolution steps with their breakthroughs, and composing.
class SpirteColorUpView : public Owner {
public:
    /// `closeHost` closes the screen that holds `root`.
    SpirteColorUpView(Node& root, const Callback<>& closeHost);

    void setData(const ItemRecord& card, bool compose);
    /// What the card has consumed so far, which the compose page waits for.
    void setTifuNext(const DevourCounts& counts);
    void playEvolution(Callback<> onEnd);

private:
    enum class State { step, breakthrough, finished };

    void layOut(State state);
    void showFigure(std::string_view side, const ItemRecord& card,
                    const std::optional<std::string>& name = {});
    Materials getAllQualityData() const;
    /// Makes that card, or none, the material.
    void setuseData(std::optional<Material> material);

    void showStep();
    void showBreakthrough();
    void showCompose();
    /// `title` is the entry of the title images; the figures are the card's own, as on its detail page.
    void setWanemi(int title);
    /// The talent at that position of the card's list, from 1, unless it has none there.
    void setTianFu(int position, const std::string& when);
    void setTFNext();
    std::span<const Reward> breakthroughItems() const;
    bool composeCapReached() const;

    void openPicker();
    void onbtnJinghuasendCallBack();
    void onbtnToposendCallBack();
    void sendCompose() const;

    Node& root_;
    ItemRecord data_;
    std::optional<Material> useData_;
    bool iscompose_ = false;
    DevourCounts counts_;
};

}  // namespace gb

#pragma once

#include "engine/ui/controls.h"

namespace gb {

/// A group of tabs, numbered from 1, of which the selected one is highlighted and cannot be tapped.
/// Keep it as a member of the screen that holds the buttons.
class PageButton : public Owner {
public:
    /// Returns whether the tab may be selected. `isInitial` tells a selection by code from a tap.
    using Chooser = std::function<bool(int index, bool isInitial)>;

    PageButton() = default;
    PageButton(const PageButton&) = delete;

    void addButton(Button& button);
    /// Adds every button among the children of `strip`.
    void addButtons(const Node& strip);
    void setBtnCallBack(Chooser chooser) { chooser_ = std::move(chooser); }

    /// Selects a tab as if it were tapped.
    void initClick(int index) { choose(index, true); }
    /// Selects a tab without asking the callback. An index without a button selects none.
    void setSelectButton(int index);
    /// -1 while none is selected.
    int getSelectedIndex() const { return selected_; }
    /// Null for an index without a button.
    Button* getButton(int index) const;

private:
    void choose(int index, bool isInitial);
    void mark(int index, bool selected) const;

    std::vector<Weak<Button>> buttons_;
    Chooser chooser_;
    int selected_ = -1;
};

}  // namespace gb

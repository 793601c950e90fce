/*
 * Keeps at most one tab selected: taps and initClick pass through the chooser, while
 * setSelectButton skips it.
 */
#include "frame/widgets/page_button.h"

namespace gb {

void PageButton::addButton(Button& button) {
    buttons_.emplace_back(button);
    // The button is already stored, so the first one captures index 1.
    button.onTap({this, [this, index = int(buttons_.size())] { choose(index, false); }});
    // A tab of the group answers, whatever its layout said.
    button.setTouchable(true);
}

void PageButton::addButtons(const Node& strip) {
    for (Node* node : strip.children()) {
        if (auto* button = dynamic_cast<Button*>(node)) addButton(*button);
    }
}

Button* PageButton::getButton(int index) const {
    return index >= 1 && index <= std::ssize(buttons_) ? buttons_[index - 1].get() : nullptr;
}

void PageButton::choose(int index, bool isInitial) {
    // Without a chooser, or when it refuses, the selection stays as it was.
    if (getButton(index) && chooser_ && chooser_(index, isInitial)) setSelectButton(index);
}

void PageButton::setSelectButton(int index) {
    // Unmarking first leaves a tab that is selected again highlighted.
    mark(selected_, false);
    selected_ = getButton(index) ? index : -1;
    mark(selected_, true);
}

void PageButton::mark(int index, bool selected) const {
    if (Button* button = getButton(index)) {
        button->setHighlighted(selected);
        button->setTouchable(!selected);
    }
}

}  // namespace gb

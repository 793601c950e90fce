#pragma once

#include <span>

#include "conf/item_record.h"
#include "engine/ui/controls.h"

namespace gb {

struct ItemRow;

/// Fills a row of the bag with one item and binds its buttons. The row may have shown another before.
class PackPanle {
public:
    PackPanle(Node& row, ItemPtr item);

    void fill();

private:
    void reset(const ItemRow& row);
    void fillProp(const ItemRow& row);
    void fillFragment(const ItemRow& row);
    void fillEquipment(const ItemRow& row);
    void fillCard(const ItemRow& row);
    void fillRune(const ItemRow& row);
    void fillMaterial(const ItemRow& row);

    void showDescription(const std::string& text);
    void showMessageLine(const ItemRow& row);
    void showStats(std::span<const int> ids);
    void showMark(std::string_view picture);
    void offer(Button& button, const std::string& title, void (*action)(const ItemRecord&),
               bool enabled = true);

    Node& row_;
    ItemPtr item_;
    Button& first_;
    Button& second_;
};

}  // namespace gb

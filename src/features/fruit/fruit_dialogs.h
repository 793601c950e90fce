/*
 * Declares the recipe and sale dialogs and the hole states shared with the fruit page. A caller
 * shows a dialog through its view name and then calls setData, which supplies what the buttons act
 * on.
 */
#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

struct FruitRow;

// The page also saves the state as a number for the way back, so the order of the values matters.
enum class HoleState { locked, open, composed };

std::string fruitPicture(const FruitRow& hole);

/// A hole's recipe.
class FruitComposeView : public BaseView {
public:
    FruitComposeView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const FruitRow& hole, HoleState state, int slot);

private:
    void showAttributes(const FruitRow& hole);
    void showMaterials(const FruitRow& hole);
};

/// Sells a part of a stack of material.
class FruitSellView : public BaseView {
public:
    FruitSellView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const ItemRecord& item);
    void sellSucc();

private:
    void init() override;
    void setCount(int count);
    int64_t coins() const;

    ItemRecord item_;
    // From 1 up to the stack's amount or the limit for one sale; setCount keeps it there.
    int count_ = 1;
};

namespace _viewname {
inline constexpr ViewName<FruitComposeView> FRUIT_COMPOSE{"FRUIT_COMPOSE", "fruit.FruitComposeView"};
inline constexpr ViewName<FruitSellView> FRUIT_COMPOSE_SELL{"FRUIT_COMPOSE_SELL", "fruit.FruitSellView"};
}  // namespace _viewname

}  // namespace gb

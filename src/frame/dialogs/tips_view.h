#pragma once

#include "frame/bands.h"
#include "frame/base_view.h"

namespace gb {

/// What a confirm dialog says and does.
struct DialogRecord {
    /// A plain text, or runs with colours, sizes, pictures and line breaks of their own.
    struct Text {
        Text() = default;
        Text(std::string plain) : runs{{std::move(plain)}} {}
        Text(std::vector<TextRun> runs) : runs(std::move(runs)), rich(true) {}
        Text(std::initializer_list<TextRun> runs) : runs(runs), rich(true) {}

        std::vector<TextRun> runs;
        bool rich = false;
    };

    Text richtext;
    Callback<> sure;
    /// Without one there is no cancel button. `Callback<>{}` gives a button that only closes.
    std::optional<Callback<>> cancel;
    /// The buttons' captions, when not the usual ones.
    std::string surestr;
    std::string cancelstr;
    /// Adds a check box with this text, whose state goes to `checked` just before `sure` runs.
    std::string checktext;
    Callback<bool> checked;
    /// Shows the title also over a rich text.
    bool title = false;
};

/// What the dialogs on the layout "TipsView" share.
class ConfirmBase : public BaseTipsView {
public:
    virtual void setData(DialogRecord record);

protected:
    explicit ConfirmBase(view_show_type type = view_show_type::TOP)
        : BaseTipsView({.showtype = type, .layout = "TipsView"}) {}

    void init() override;
    virtual void onSure() = 0;
    virtual void onCancel();

    DialogRecord record_;
};

/// The general confirm dialog. It is hidden before `sure` runs, and closes after either button.
class TestTipsView : public ConfirmBase {
public:
    void setData(DialogRecord record) override;

private:
    void onSure() override;
};

/// Its plain twin, without a check box.
class ConfirmView : public ConfirmBase {
    void onSure() override;
};

namespace _viewname {
inline constexpr ViewName<TestTipsView> TIPS{"TIPS", "tips.TestTipsView"};
/// Has no key: no table names it.
inline constexpr ViewName<ConfirmView> CONFIRM{"", "tips.ConfirmView"};
}  // namespace _viewname

/// `band` is as for `ViewMgr::showView`.
void showTips(DialogRecord record, std::optional<Band> band = {});
/// A dialog with a confirm and a cancel button.
void ask(DialogRecord::Text question, Callback<> sure);
/// A dialog with the confirm button alone.
void tell(DialogRecord::Text text, Callback<> sure = {});

}  // namespace gb

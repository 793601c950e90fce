#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/mail.h"

namespace gb {

/// The mailbox: rewards and notices, reports, and requests and letters, paged in as the list is read.
class MailView : public BaseView {
public:
    MailView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    int selectedTab() const { return tabs_.getSelectedIndex(); }
    /// The selected tab from its top again.
    void Toclick() { initAllPanle(selectedTab()); }
    /// The list again, where it was scrolled to.
    void updateData();
    void updateinfo(Id64 mailId);
    void setRedPoint();
    void onCloseSelfView() override;

private:
    void init() override;
    void initAllPanle(int tab);
    void fillRow(Node& row, size_t index);

    PageButton tabs_;
};

/// An operator's notice in full.
class MainBackView : public BaseView {
public:
    MainBackView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    void setData(const MailRecord& mail);

private:
    void init() override;
};

/// What a row of the mailbox says of its mail's age.
std::string mailAgeText(int seconds);
/// A notice's body as its row shows it: cleaned and cut when it is long.
std::string shortNotice(std::string_view body, bool withAttachments);
/// Who wrote a letter: its title without the words that follow the name.
std::string letterSender(std::string_view title);

namespace _viewname {
inline constexpr ViewName<MailView> MAILVIEW{"MAILVIEW", "mail.MailView"};
inline constexpr ViewName<MainBackView> MAILVIEWBACK{"MAILVIEWBACK", "mail.MainBackView"};
}  // namespace _viewname

}  // namespace gb

#pragma once

#include <optional>

#include "conf/activity/active.h"
#include "frame/base_view.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"
#include "message/activity.h"

namespace gb {

/// What the main and the limited activity hubs share: their copies of the activity rows with the
/// server's switches applied, one entry per open row, and the one hosted screen beside them.
class ActivityHub : public BaseView {
public:
    /// Opens the listed entry of that id; what happens otherwise is the hub's own.
    void nextStep(int id);
    /// Makes a screen that a hosted screen opened in its own place the one that the next entry closes.
    void setOpenView(BaseView& view) { openview = view; }

protected:
    ActivityHub() : BaseView({.showtype = view_show_type::TIPS, .ShowAll = true}) {}

    struct Entry {
        int id = 0;
        int lv = 1;
        /// In `data`.
        size_t index = 0;
        Weak<Node> node;
    };

    /// The rows of this hub, copied, in the order of their `sort`.
    virtual std::vector<ActiveRow> chooseRows() const = 0;
    /// Adds the entry of an open row to the list; null when the hub does not list it.
    virtual Node* addEntry(const ActiveRow& row) = 0;
    /// Marks the chosen entry, and unmarks the others.
    virtual void showSelection(const Entry& chosen) = 0;
    /// Opens the hosted screen of that id, with whatever it asks for before and after.
    virtual void openScreen(int id) = 0;
    /// A jump to an id that is not listed.
    virtual void notListed(int id);

    /// Builds the rows and the entries from the reply's switches.
    void fill(const ActivitySwitchReply& reply);
    /// An entry for each row that is open.
    void initListView();
    /// Opens an entry as if tapped.
    void imgzhaocai(const Entry& entry);
    void openFirst();

    /// Opens a screen as the hosted one.
    template <class View>
    View& host(const ViewName<View>& name) {
        View& view = mgr().ViewMgr->showView(name);
        openview = view;
        return view;
    }
    /// The same for a screen named by a table; null when no feature has added it.
    BaseView* host(const AnyViewName& name);

    std::vector<ActiveRow> data;
    std::vector<Entry> entries_;
    Weak<BaseView> openview;
    bool isJump = false;
};

/// Where an activity screen's entry leads.
struct HostedScreen {
    int id;
    AnyViewName name;
};

}  // namespace gb

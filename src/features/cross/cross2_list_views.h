#pragma once

#include "frame/base_view.h"
#include "message/cross.h"

namespace gb {

/// A list of the second contest's groups in two tabs, the player's own group and all of them. Its rows come
/// a page at a time, the next one asked for once the last row has come into sight; the first row of each
/// group carries the group's title.
class GroupPagesView : public BaseView {
public:
    static constexpr int ownGroup = 1;
    static constexpr int allGroups = 2;

    /// Selects a tab and asks for its first page.
    void initClick(int tab);
    /// Shows the tab of the player's own group; without it the other one takes its place.
    void setBtnVisible(bool visible) { child("Tab_1").setVisible(visible); }

protected:
    GroupPagesView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}
    void initPages();
    /// Shows the rows kept, keeping the row that asked for the last page in sight.
    void reloadTable();
    int tab() const { return tab_; }

    virtual size_t rowCount() const = 0;
    virtual int groupOf(size_t row) const = 0;
    virtual void fillRow(Node& row, size_t index) = 0;
    virtual void askPage(int isSelf, int page) = 0;

private:
    void fill(Node& row, size_t index);
    bool showsTitle(size_t index) const;

    /// The rows' lengths with their group's title and without.
    float titledLength_ = 0;
    float untitledLength_ = 0;
    int tab_ = 0;
    std::optional<int> page_;
    std::optional<size_t> remembered_;
};

/// The players of the second contest's groups, each comparable with the player.
class Cross2GroupView : public GroupPagesView {
public:
    /// On each page that arrives.
    void setData();
    void comPareCalllBack(const CrossCompareReply& reply, const Id64& otherRoleId);

private:
    void init() override;
    size_t rowCount() const override;
    int groupOf(size_t row) const override;
    void fillRow(Node& row, size_t index) override;
    void askPage(int isSelf, int page) override;
};

/// The games of the second contest's groups, each to be watched again.
class Cross2VideoView : public GroupPagesView {
public:
    /// On each page that arrives.
    void setData() { reloadTable(); }

private:
    void init() override;
    size_t rowCount() const override;
    int groupOf(size_t row) const override;
    void fillRow(Node& row, size_t index) override;
    void askPage(int isSelf, int page) override;
};

namespace _viewname {
inline constexpr ViewName<Cross2GroupView> CROSS_2_GROUP{"CROSS_2_GROUP", "cross.Cross2GroupView"};
inline constexpr ViewName<Cross2VideoView> CROSS_2_VIEDO{"CROSS_2_VIEDO", "cross.Cross2VideoView"};
}  // namespace _viewname

}  // namespace gb

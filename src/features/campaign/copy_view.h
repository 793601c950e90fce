#pragma once

#include <map>

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"

namespace gb {

/// The campaign's map: all chapters of one difficulty. Only the pieces in sight exist.
class CopyView : public BaseView {
public:
    CopyView() : BaseView({.showtype = view_show_type::UI}) {}

    static constexpr int page = 3;

    void setData();
    /// Taps the tab of a difficulty, from 1.
    void NextStep(int tab) { tabs_.initClick(tab); }

private:
    void init() override;
    bool chooseDifficulty(int tab);
    void loadPieces();
    Node& loadPiece(int piece);
    void fillChapter(Button& button, int number);
    void enterChapter(int chapterId);

    PageButton tabs_;
    int furthestChapter_ = 0;
    /// By number, from 1 at the top.
    std::map<int, Weak<Node>> pieces_;
};

namespace _viewname {
inline constexpr ViewName<CopyView> COPY{"COPY", "copy.CopyView"};
}

/// The picture that stands for the chapter of that number.
std::string landmarkPicture(int chapterNumber);

}  // namespace gb

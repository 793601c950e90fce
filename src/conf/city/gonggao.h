#pragma once

#include <string>

#include "conf/base_conf.h"

namespace gb {

struct NoticeRow {
    /// Its place on the board.
    int index = 0;
    std::string title;
    /// "=" stands for ":".
    std::string timeStr;
    std::string contentStr;
};
BOOST_DESCRIBE_STRUCT(NoticeRow, (), (index, title, timeStr, contentStr))

/// The notice board's notices.
class GonggaoConf : public BaseConf {
public:
    GonggaoConf();

    /// In the order of the board.
    std::vector<const NoticeRow*> getAllItem() const { return rows_.sortedBy(&NoticeRow::index); }

private:
    Table<NoticeRow> rows_;
};

}  // namespace gb

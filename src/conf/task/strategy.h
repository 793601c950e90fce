#pragma once

#include "conf/base_conf.h"
#include "conf/jump.h"

namespace gb {

/// A topic, a sub-topic or a source of the guide book. Its parent's id is its own divided by 100.
struct StrategyRow {
    int id = 0;
    std::string content;
    std::string iconSrc;

    /// Of a topic: 2 opens the explanation below, 1 its sub-topics.
    int res_type = 0;
    /// Groups of lines, and the name of each group's header picture.
    std::vector<std::vector<std::string>> pro_desc;
    std::vector<std::string> img_font;

    /// The header of the page that lists it.
    std::string title;
    /// Of a sub-topic: 1 opens its sources, anything else jumps.
    int hasNext = 0;
    int limited_LV = 0;
    std::optional<JumpRecord> viewid;
};
BOOST_DESCRIBE_STRUCT(StrategyRow, (),
                      (id, content, iconSrc, res_type, pro_desc, img_font, title, hasNext, limited_LV,
                       viewid))

class StrategyConf : public BaseConf {
public:
    enum class Page { topics, subTopics, sources };

    StrategyConf();

    /// The rows of a page that belong to `parent`, by id. The topics' parent is 0.
    std::vector<const StrategyRow*> getPageData(Page page, int parent) const;
    const Table<StrategyRow>& rows(Page page) const;
    /// The folder of a page's icons.
    static std::string getResPath(Page page);

private:
    Table<StrategyRow> conf1;
    Table<StrategyRow> conf2;
    Table<StrategyRow> conf3;
};

}  // namespace gb

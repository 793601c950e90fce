#pragma once

#include "conf/base_conf.h"
#include "conf/table.h"

namespace gb {

/// A portrait or a title.
struct HonourRow {
    int id = 0;
    /// How it is won.
    std::string desc;
    int sort = 0;
    /// A title's emblem.
    std::string icon;
    /// 0 hides a title from those who do not own it.
    int show = 1;
};
BOOST_DESCRIBE_STRUCT(HonourRow, (), (id, desc, sort, icon, show))

class HeadConf : public BaseConf {
public:
    HeadConf();

    /// In the order of the picker.
    std::vector<const HonourRow*> getData() const { return conf_.sortedBy(&HonourRow::sort); }
    const HonourRow* getItem(int id) const { return conf_.find(id); }

private:
    Table<HonourRow> conf_;
};

class TitleConf : public BaseConf {
public:
    TitleConf();

    /// In the order of the picker.
    std::vector<const HonourRow*> getData() const { return conf_.sortedBy(&HonourRow::sort); }
    /// The emblem's picture; empty for an unknown title.
    std::string getIcon(int titleId) const;

private:
    Table<HonourRow> conf_;
};

std::string portraitPath(int sex, int headId);
/// The head code `code` with another portrait in it.
int withPortrait(int code, int sex, int headId);

}  // namespace gb

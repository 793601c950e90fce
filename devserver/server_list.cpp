/*
 * Builds a page of the server list as JSON from a fixed table of names. A server's id is its place
 * in that table counted from 1, and its type, tip and opening time all follow from the id. The
 * list comes from the built-in paging or from the caller's pages, and ids outside the table are
 * dropped before record sees them.
 */
#include "devserver/server_list.h"

#include <boost/json/serialize.hpp>

namespace gb::dev {
namespace {

enum ServerType { fresh = 0, busy = 1, closed = 2, notYetOpen = 3 };

/// By server id, from 1.
constexpr const char* names[] = {
    "初心之森", "晨曦海岸", "风语草原", "赤焰山谷", "星落湖畔", "琥珀沙丘", "雷鸣高地", "月影古道",
    "翡翠雨林", "霜白雪原", "云海之巅", "珊瑚浅湾", "萤火沼泽", "苍岩峡谷", "流光瀑布", "暮色钟楼",
    "蒲公英镇", "极光冰川", "落樱庭院", "回声洞窟", "金穗平原", "碧波群岛", "熔心火山", "雾隐竹海",
    "彩虹之桥", "天穹遗迹", "银铃溪谷", "远古石阵", "灵纹圣殿", "新月港湾",
};
constexpr int serverCount = std::size(names);
constexpr int pageSize = 10;
// A whole division, exact while the number of names is a multiple of the page size: 30 names make
// 3 pages.
constexpr int pageCount = serverCount / pageSize;
constexpr int closedServer = 27;
constexpr int firstFreshServer = 26;
/// New Year's Day 2036.
constexpr int64_t openingTime = 2'082'758'400;

// The single cases are tested before the range: 30 is not yet open, 27 is closed, 26, 28 and 29
// are fresh, and 1 to 25 are busy.
ServerType typeOf(int id) {
    if (id == serverCount) return notYetOpen;
    if (id == closedServer) return closed;
    return id >= firstFreshServer ? fresh : busy;
}

// The id must be from 1 to serverCount, as it indexes the names unchecked.
boost::json::object record(int id, const std::string& address) {
    const ServerType type = typeOf(id);
    const char* tip = type == closed       ? "服务器正在维护，请稍后再来"
                      : type == notYetOpen ? "新服即将开启，敬请期待"
                                           : "";
    return {{"server_id", id},
            {"server", address},
            {"name", names[id - 1]},
            {"area_id", id},
            {"type", int{type}},
            {"tip_str", tip},
            {"open_time", type == notYetOpen ? openingTime : 0}};
}

}  // namespace

std::string serverListPage(int page, const std::vector<int>& lastServers, const std::string& address,
                           const ServerPages& pages) {
    boost::json::array list;
    if (pages.empty()) {
        for (int id = serverCount; id >= 1; --id) {
            // Ids 30 to 21 fall on page 1, 20 to 11 on page 2 and 10 to 1 on page 3. Any other
            // page number gives an empty list.
            if ((serverCount - id) / pageSize + 1 == page) list.push_back(record(id, address));
        }
    } else if (page >= 1 && page <= std::ssize(pages)) {
        for (const int id : pages[page - 1]) {
            if (id >= 1 && id <= serverCount) list.push_back(record(id, address));
        }
    }
    boost::json::array lastList;
    for (const int id : lastServers) {
        if (id < 1 || id > serverCount) continue;
        boost::json::object entry = record(id, address);
        entry["date"] = 0;
        lastList.push_back(std::move(entry));
    }
    const int total = pages.empty() ? pageCount : int(pages.size());
    boost::json::object message{{"list", std::move(list)}, {"pageTotal", total}};
    // The key is left out altogether when no valid last server remains.
    if (!lastList.empty()) message["last_list"] = std::move(lastList);
    return boost::json::serialize(boost::json::object{{"msg", std::move(message)}});
}

}  // namespace gb::dev

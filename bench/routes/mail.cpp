// The mail.

#include "../route.h"

namespace gb::bench {

std::vector<Route> mailRoutes() {
    return {
        {"MailView", {"MainView/Panel_youxiang"}},
        // The command's notice is the newest mail, at the top.
        {"MainBackView",
         {"MainView/Panel_youxiang", inRow("MailView/List", "测试邮件1", "Button_right")},
         "mail 102"},
    };
}

}  // namespace gb::bench

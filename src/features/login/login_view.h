#pragma once

#include "features/login/server_list.h"
#include "frame/base_view.h"

namespace gb {

/// The title screen: the choice of a server, the account on the desktop, and the start button.
class LoginView : public BaseView {
public:
    LoginView() : BaseView({.showtype = view_show_type::UI}) {}

    /// The account has no role on the chosen server.
    void resCreateRole();

private:
    enum class HttpState { waiting, failed, received };

    void init() override;
    void initAccount();
    void bgMove();
    void playLogo();

    void xmlHttpRequest(int page = 1);
    void setData(int page, const ServerPage& reply);
    void showLists();
    void showServer(Node& button, const ServerRecord& server);
    void onTxtChoose();
    void choosscall(const ServerRecord& server);

    void StareGame();
    void logIn();

    /// What the device remembered when the screen opened.
    ServerRecords history_;
    ServerRecords loginList_;
    /// The rows of the table of all servers, of two each but for a page's odd last one.
    std::vector<ServerRecords> rows_;
    std::optional<ServerRecord> chosen_;
    HttpState httpConnect_ = HttpState::waiting;
    /// The page that came last; 0 before the first.
    int page_ = 0;
    int pageTotal_ = 0;
};

namespace _viewname {
inline constexpr ViewName<LoginView> LOGIN{"LOGIN", "login.LoginView"};
}

}  // namespace gb

#pragma once

#include "message/connection.h"
#include "message/login.h"
#include "net/base_proxy.h"

namespace gb {

/// The messages between choosing a server and standing in the city, and the server's general error push.
class LoginProxy : public BaseProxy {
public:
    LoginProxy();

    /// Without a connection it only opens one.
    void reqLogin(const LoginRequest& request);
    void reqCreateRole(const CreateRoleRequest& request);
    /// Chooses the starter.
    void sendChangeCarrer(int career);
    void sendcheckName(const std::string& name);
    /// Asks for the marquee's text.
    void send101103();

    /// The role's record has come, or failed to come; a role without its starter may now go into its first
    /// battle.
    void roleInfoArrived();

    /// True from the login until the notice board has been shown.
    bool getLoginBool() const { return firstShow_; }
    void setLoginBool(bool firstShow = false) { firstShow_ = firstShow; }

    /// The account has no role on this server.
    Signal<> roleMissing;
    /// Is given the new role's id, before the game goes on to the starter.
    Signal<const std::string&> roleCreated;
    Signal<> nameAccepted;
    /// The role's data has come and the bag is asked for: the features that keep a state of their own from
    /// the login on ask for it.
    Signal<> roleLoaded;

private:
    void learnSexBeforeNewcomerBattle();
    void resLoginRole();
    void resLongSucc();

    void resLogin(const LoginReply& reply);
    void LoginRoleCallBack(const RoleDataReply& reply);
    void bagCallBack(const BagReply& reply);
    void resCreateRole(const CreateRoleReply& reply);
    void checkNameCallBack(const CheckNameReply& reply);
    void onErrorCallBack(const ErrorPush& push);
    void GongGaoCallBack(const MarqueeReply& reply);
    void GongGaoUpdate(const MarqueePush& push);

    bool firstShow_ = false;
    bool awaitingNewcomerBattle_ = false;
};

}  // namespace gb

#pragma once

#include <span>

#include "cache/base_cache.h"
#include "cache/player_properties.h"
#include "conf/open_func.h"

namespace gb {

struct LoginReply;

/// Where to bring the player back to after a search for a material.
struct ReturnPoint {
    enum class Screen { formationView, packView, mapView, Evolution, taskview };

    /// The hole of the fruit tree whose recipe was open.
    struct Hole {
        int id = 0;
        int state = 0;
    };

    Screen screen = Screen::packView;
    int selectedPage = 0;
    /// The lineup position, and how far its fruit tree was scrolled.
    int fIdx = 0;
    float offset = 0;
    Hole extData;
};

/// The logged-in player: the role record, its properties and the values of this login.
class PlayerCache : public BaseCache, public PlayerProperties {
public:
    Signal<int> chatNumberChanged;
    /// The marquee's text has changed.
    Signal<> marqueeChanged;
    /// What the role's level has not unlocked yet, by view path. The guide removes what it announces.
    std::map<std::string, OpenFuncRow, std::less<>> unOpenList;
    /// Raised once with the rows that the role's level has taken off `unOpenList` together, in the order of
    /// their paths, once the list holds only what stays locked; the city announces them.
    Signal<std::span<const OpenFuncRow>> unlocked;

    void init() override;

    void setInfo(const LoginReply& reply);
    /// Replaces the role's fields and its whole property map.
    void setRoleInfo(const RoleInfo& roleInfo);
    /// Rebuilds `unOpenList` for the role's level.
    void openFuncData(const Table<OpenFuncRow>& unlocks);

    const RoleRecord& getRoleInfo() const { return role_; }
    Id64 getRoleId() const { return role_.roleId; }
    int getLevel() const { return role_.roleLevel; }
    int getVip() const { return role_.vip; }
    int64_t getPower() const { return role_.power; }
    const std::string& getRoleIdStr() const { return role_.roleIdStr; }
    void setRoleIdStr(std::string id) { role_.roleIdStr = std::move(id); }
    const std::string& getName() const { return role_.roleName; }
    void setPlayerName(std::string name) { role_.roleName = std::move(name); }
    int getRoleSex() const { return role_.sex; }
    void setRoleSex(int sex) { role_.sex = sex; }
    int getRoleTitle() const { return role_.titleId; }
    void setRoleTitle(int id) { role_.titleId = id; }
    int getHead() const { return role_.vipIcon; }
    void setHead(int head) { role_.vipIcon = head; }
    Id64 getGuildId() const { return role_.guildId; }
    void setGuildId(Id64 id) { role_.guildId = id; }
    const std::string& getguildName() const { return role_.guildName; }
    void setguildName(std::string name) { role_.guildName = std::move(name); }
    double getBuycount() const { return role_.buyCount; }
    void setBuycount(double count) { role_.buyCount = count; }
    double getDoneBuy() const { return role_.advbuyCount; }
    void setDoneBuy(double count) { role_.advbuyCount = count; }

    /// What a reconnect proves itself with. Keep it out of logs.
    const std::string& getLoginSign() const { return login_.sign; }
    void setLoginSign(std::string sign) { login_.sign = std::move(sign); }
    int getAuth() const { return login_.auth; }
    void setAuth(int auth) { login_.auth = auth; }
    void setVersionId(int version) { login_.versionId = version; }
    /// The marquee's text.
    const std::string& getGongGao() const { return login_.marquee; }
    void keepGongGao(std::string text) {
        login_.marquee = std::move(text);
        marqueeChanged();
    }
    /// The role was created during this login.
    bool getCreateLogin() const { return login_.created; }
    void setCreateLogin(bool created) { login_.created = created; }
    /// Seconds until the online gift; nothing until the main screen has worked them out.
    std::optional<int> getChargeTime() const { return login_.chargeTime; }
    void setChargeTime(int seconds) { login_.chargeTime = seconds; }

    // When, by the device's clock, stamina, adventure tickets and arena tries were last recorded.
    int64_t getRecordtime() const { return login_.staminaStamp; }
    void setreTili(int64_t time) { login_.staminaStamp = time; }
    int64_t getAdvrecordTime() const { return login_.adventureStamp; }
    void setAdvrecordTime(int64_t time) { login_.adventureStamp = time; }
    int64_t getRearean() const { return login_.arenaStamp; }
    void set_rearean(int64_t time) { login_.arenaStamp = time; }

    // The rest, like `unOpenList`, outlives `init`.
    int getChatNumber() const { return chatNumber_; }
    void _setChatNumber(int count);
    bool getShowRedbag() const { return showRedBag_; }
    /// Takes the device time at which the player hid the red packets, or "". They stay hidden that day.
    void setShowRedBag(std::string_view hiddenAt);
    /// The invitation code typed at role creation.
    const std::string& getCode() const { return code_; }
    void setCode(std::string code) { code_ = std::move(code); }
    const std::optional<ReturnPoint>& getJumpData() const { return returnPoint_; }
    void saveMaterialJumpData(const ReturnPoint& point) { returnPoint_ = point; }

private:
    struct Login {
        std::string sign;
        int auth = 0;
        int versionId = 0;
        std::string marquee;
        bool created = false;
        std::optional<int> chargeTime;
        int64_t staminaStamp = 0;
        int64_t adventureStamp = 0;
        int64_t arenaStamp = 0;
    };

    Login login_;
    int chatNumber_ = 0;
    bool showRedBag_ = true;
    std::string code_;
    std::optional<ReturnPoint> returnPoint_;
};

}  // namespace gb

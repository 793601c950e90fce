#pragma once

#include "cache/chat.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/friend.h"

namespace gb {

class ListView;

/// Chat in four tabs: world, guild, private, and the world with its red packets. Lines are written
/// with faces; a portrait asks for that player's card, a red packet row grabs the packet.
class ChattingView : public BaseView {
public:
    ChattingView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Rows a list keeps.
    static constexpr size_t maxItemNum = maxChatLines;
    static constexpr int textCountMax = 25;
    static constexpr int facialCountMax = 3;
    static constexpr int addresseeMax = 5;

    /// Opens on the world tab with what the chat store holds.
    void EnterChattingView();
    /// Opens on the private tab, addressed to that player.
    void setSelfChatPlayerInfo(std::string_view name);
    /// Opened over the world map: the city's bars stay away.
    void setBigWorld();
    /// Takes the unread lines of the tab's channel.
    void receiveMsg();
    void sendMsgSucc();
    /// A friend has been deleted from a card opened here.
    void delFriendSucc(const DeleteFriendReply& reply);
    bool getIsShow() const { return isShow_; }
    void setIsShow(bool flag) { isShow_ = flag; }
    /// The face picker chose a face: its two digits.
    void facialSelected(std::string_view code);
    /// A grab has told more of a red packet: its rows say whether it is still to be taken.
    void showRedBagStates();
    void onCloseSelfView() override;

    int selectedTab() const { return selectedIdx_; }

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void openTab(int tab);
    ListView& listOf(int tab) const;
    void addRow(const DisplayLine& line);
    void addChatRow(const DisplayLine& line);
    void addRedBagRow(const DisplayLine& line);
    void scheduleScroll();
    void fillHead(Node& row, const DisplayLine& line, bool own, int vipLevel);
    void fileLine(const DisplayLine& line, int tab);
    void showBadges(int takenChannel);
    void send();
    std::optional<std::string> refusal(const std::string& text) const;
    void echo(const std::string& text);
    void toggleFaces();
    void showAddressee(bool shown);

    PageButton tabs_;
    int selectedIdx_ = 1;
    bool isShow_ = false;
    bool isFacialPanelShow_ = false;
    bool autoScroll_ = true;
    bool bigwolrd_ = false;
    Timer pending_;
    /// The captions of the red-packet rows on show, beside their packets.
    std::vector<std::pair<Weak<Label>, std::shared_ptr<RedPacket>>> packetCaptions_;
};

/// Picks one of the 32 faces for whoever asked. A tap beside the faces closes them without a pick.
class FacialsView : public BaseView {
public:
    // Over the chat page, which stays the page.
    FacialsView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setDelegate(Callback<std::string_view> picked, Callback<> dismissed) {
        delegate_ = std::move(picked);
        dismissed_ = std::move(dismissed);
    }

private:
    void init() override;

    Callback<std::string_view> delegate_;
    Callback<> dismissed_;
};

/// Fills a grid with the faces' buttons, named "Face_01" to "Face_32".
void fillFaceGrid(Node& grid, const Owner& owner, const std::function<void(int face)>& picked);

namespace _viewname {
inline constexpr ViewName<ChattingView> CHATTING{"CHATTING", "chat.ChattingView"};
inline constexpr ViewName<FacialsView> FACIALS{"FACIALS", "chat.FacialsView"};
}  // namespace _viewname

}  // namespace gb

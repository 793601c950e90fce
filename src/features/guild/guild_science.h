#pragma once

#include "frame/base_view.h"
#include "message/guild.h"

namespace gb {

/// The guild's tech cups: nine prizes shown face up, hidden under cups that are shuffled, and lifted one at a
/// time. The first cup of a round is free, the others cost diamonds; a few resets a day are free.
class GuildScience : public BaseView {
public:
    GuildScience()
        : BaseView({.showtype = view_show_type::UI, .ShowAll = true, .bottomType = BottomType::guildBar}) {}

    /// Refills the screen from a round's state.
    void setData(const GuildTechReply& reply);

private:
    struct Prize {
        int number = 0;
        bool opened = false;
    };
    struct GrandSlot {
        int slot = 0;
        int itemId = 0;
        int amount = 0;
    };

    void init() override;
    void showPreview(const std::vector<Prize>& prizes);
    void showPlay(const std::vector<Prize>& prizes);
    void fillSlot(int slot, const Prize& prize, bool faceUp);
    void showCosts();
    void start();
    void dropCups();
    void gather();
    void shuffle(int pass);
    void finishShuffle();
    void openCup(int slot);
    void reset();
    void countDown();
    Node& cup(int slot) const;
    Vec2 slotPlace(int slot) const;

    std::optional<GuildTechReply> reply_;
    std::optional<GrandSlot> grand_;
    /// The cups opened so far this round; only counted while they are in play.
    int opened_ = 0;
    bool canPay_ = true;
    bool countdownOver_ = false;
};

/// The prizes of past rounds, newest first.
class GuildTecRecord : public BaseView {
public:
    GuildTecRecord() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const GuildTechRecordReply& reply);
};

namespace _viewname {
inline constexpr ViewName<GuildScience> GUILD_SCIENCE{"GUILD_SCIENCE", "guild.GuildScience"};
inline constexpr ViewName<GuildTecRecord> GUILD_TEC_RECORD{"GUILD_TEC_RECORD", "guild.GuildTecRecord"};
}  // namespace _viewname

namespace guild_tech {

/// The diamonds for the next cup once `opened` cups are open: the first is free, the ninth costs what the
/// eighth did.
int nextPrice(int opened);
/// What the preview shows: the prizes by number, the grand prize swapped into the middle.
std::vector<int> previewOrder(std::vector<int> numbers);
/// The free resets left, never below 0.
int resetsLeft(int used);

}  // namespace guild_tech

}  // namespace gb

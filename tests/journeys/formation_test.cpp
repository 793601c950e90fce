/*
 * Exercises the lineup: fielding, replacing and removing cards, arranging the battle grid,
 * dressing a seat, partners, genes, runes and the view of another player's lineup. Newcomer tests
 * begin with a single fielded card and add what they need, while veteran tests use a lineup that
 * is already filled. Changes reach the page by taps, by edits on the dev server or by direct calls
 * to the client's proxies. The checks then ask whether the page follows without being opened
 * again.
 */
#include "message/formation.h"
#include "cache/fight.h"
#include "cache/lineup.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/worn.h"
#include "conf/card_growth/gene.h"
#include "conf/item.h"
#include "devserver/bots.h"
#include "devserver/cards.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/get_item_view.h"
#include "features/battle/battle_gateway.h"
#include "features/card/growth_proxy.h"
#include "features/equipment/equipment_proxy.h"
#include "features/formation/battle_list_view.h"
#include "features/formation/card_friend.h"
#include "features/formation/change_formation_view.h"
#include "features/formation/formation_other_view.h"
#include "features/formation/formation_view.h"
#include "features/fruit/fruit_proxy.h"
#include "features/player/level_up_view.h"
#include "support/journey.h"

namespace gb {
namespace {

// Item ids of two cards. They are used both to give the cards and to find their rows by name.
constexpr int whale = 231005001;
constexpr int falcon = 231005002;

class Lineup : public Journey {
protected:
    /// A player with the starter alone in the lineup, and two more cards in the bag.
    void openAsNewcomer(int level) {
        loginAs("新人");
        command(fmt::format("level {}", level));
        for (const int card : {whale, falcon}) command(fmt::format("give {}", card));
        mgr().ViewMgr->closeView(_viewname::LEVEL_UP);
        open();
    }

    void open() {
        tap("MainTopLayerView/Tab_2");
        view(_viewname::FORMATION);
    }

    // The picker's name selects the list, because the lineup and the partners each have one. The
    // row is found by the card's name, and its button both fields a card and takes a fielded one
    // off.
    void pick(std::string_view picker, int mId) {
        tapInRow(fmt::format("{}/List", picker), conf().Item->getName(mId), "Button_field");
    }

    // Drags from the middle of one place to the middle of another, so the drop lands clearly
    // inside the target.
    void dragCard(int from, int to) {
        const auto centre = [this](int place) {
            return node(fmt::format("Place_{}", place)).worldBounds().center();
        };
        drag(centre(from), centre(to));
    }

    std::string selectedName() { return text("FormationView/CardTitle/Text_name"); }
    // An empty string stands for a place without a card, which lets a test compare two places in
    // one pair.
    std::string strip(int place) {
        return find(fmt::format("Strip_{}", place)) ? text(fmt::format("Strip_{}/Text_name", place)) : "";
    }
};

TEST_F(Lineup, ACardIsFieldedReplacedAndTakenOff) {
    openAsNewcomer(1);
    const std::string starter = selectedName();
    look("lineup-newcomer");
    // Tapped by position: at level 1 this head is not open, and the tap must not bring up the
    // picker.
    tapAt(node("Head_4").worldBounds().center());
    EXPECT_FALSE(isOpen(_viewname::BATTLE_LIST));

    tap("Head_3");
    pick("BattleListView", whale);
    EXPECT_EQ(selectedName(), conf().Item->getName(whale));
    tap("Button_z");
    pick("BattleListView", falcon);
    EXPECT_EQ(selectedName(), conf().Item->getName(falcon));
    // Seat and place are different things: the card sits in seat 3, the head that was tapped, but
    // on grid place 2. The falcon took over both from the whale it replaced.
    EXPECT_EQ(seatOf(*battleCards().back()), 3);
    EXPECT_EQ(placeOf(*battleCards().back()), 2);

    // Picking a card that is already fielded takes it off. The falcon goes and the starter is
    // selected; the starter itself is then refused as the last card, so its name stays.
    for (const int card : {falcon, battleCards().front()->mId}) {
        tap("Button_z");
        // Makes the picker list the fielded cards too, without which the card to take off would
        // not be there.
        tap("CheckBox");
        look("lineup-picker-all");
        pick("BattleListView", card);
        EXPECT_EQ(selectedName(), starter);
    }
    EXPECT_EQ(takeToast(), tr("LINEUP_LAST_CARD"));
}

TEST_F(Lineup, TheGridFollowsTheBagWhateverTheServerSays) {
    openAsNewcomer(1);
    const std::string starter = selectedName();
    const std::string second = conf().Item->getName(whale);
    tap("Button_l");
    tap("Place_5/Button_add");
    EXPECT_FALSE(find("BattleListView/Filter"));
    pick("BattleListView", whale);
    look("lineup-grid-open");

    // Dropping on an occupied place swaps the two cards, while dropping on an empty one, as in the
    // next drag, moves the card and leaves its old place empty.
    dragCard(1, 5);
    EXPECT_EQ(std::pair(strip(1), strip(5)), std::pair(second, starter));
    dragCard(1, 3);
    EXPECT_EQ(std::pair(strip(1), strip(3)), std::pair(std::string(), second));
    EXPECT_EQ(text("ChangeFormationView/Text_power"), std::to_string(cache().Player->getPower()));

    // Makes the server refuse the move, so the card must return to place 3, both its name strip
    // and its figure.
    command("fail 104007 21040022");
    dragCard(3, 5);
    EXPECT_EQ(strip(3), second);
    EXPECT_TRUE(node("Figure_3").covers(node("Place_3").worldBounds().center()));

    // A reply ahead of its push leaves no second figure behind.
    edit([](dev::Role& role) { role.push(LineupReply()); });
    edit([](dev::Role& role) { role.lineup().back()->propertys[item_property::gridPosition] = 6; });
    EXPECT_EQ(std::pair(strip(3), strip(6)), std::pair(std::string(), second));
    EXPECT_EQ(text("ChangeFormationView/Text_power"), std::to_string(cache().Player->getPower()));

    proxy().battle->onSFight(StageFightRequest{200101});
    // The report is null until the battle has been answered.
    runUntil([] { return cache().Fight->getData<StageFightReply>() != nullptr; }, "the battle");
    std::set<int> slots;
    for (const FightUnit& unit : cache().Fight->getData<StageFightReply>()->fightReport.selfArmy)
        slots.insert(unit.index);
    // The battle numbers the player's units as 10 plus the grid place: the starter on 5 becomes 15
    // and the second card on 6 becomes 16.
    EXPECT_EQ(slots, (std::set{15, 16}));
}

TEST_F(Lineup, OneKeyDressesTheSeatAndKeepsTheSelection) {
    // Pieces for the parts 1, 2 and 3. The first two belong to one suit and the armour does not,
    // so the suit's effect must appear on two frames and not on the third.
    constexpr int suitCrown = 112016001, suitClaw = 112026001, plainArmour = 112036004;
    openAsNewcomer(1);
    tap("Head_2");
    pick("BattleListView", whale);
    // With no equipment in the bag there is nothing to put on. The mark must appear as soon as the
    // pieces arrive, with the lineup still open.
    EXPECT_FALSE(find("Button_y/img_hong"));
    for (const int piece : {suitCrown, suitClaw, plainArmour}) command(fmt::format("give {}", piece));
    EXPECT_TRUE(find("Button_y/img_hong"));
    EXPECT_TRUE(find("Equipment_1/Image_plus"));

    tap("Button_y");
    // All three pieces go to seat 2, the one selected, and to no other.
    EXPECT_EQ(wornEquipment()[2].size(), 3);
    EXPECT_EQ(text("Equipment_3/Text_name"), conf().Item->getName(plainArmour));
    EXPECT_TRUE(find("Equipment_1/effofname_404803_0") && find("Equipment_2/effofname_404803_0"));
    EXPECT_FALSE(find("Equipment_3/effofname_404803_0"));
    EXPECT_FALSE(find("Button_y/img_hong"));
    EXPECT_EQ(selectedName(), conf().Item->getName(whale));
}

TEST_F(Lineup, ALevelUpAnEvolutionAndARebirthShowAtOnce) {
    loginAs("veteran");
    // The material for the upgrade at the end of the test.
    command(fmt::format("give {}", EXP_STONE_ID[4]));
    open();
    // Opens the selected card's details from its figure and then taps the given controls in order,
    // so each list is a path through the panels.
    const auto change = [this](std::initializer_list<const char*> taps) {
        tapAt(node("Panel_sprite").worldBounds().center());
        for (const char* control : taps) tap(control);
    };
    // Lets the animation finish and closes the panel before reading the title, so the text comes
    // from the lineup underneath.
    const auto titleAfterwards = [this] {
        run(3);
        tap("SpirteLvUpView/Button_close");
        return selectedName() + text("FormationView/CardTitle/Text_level");
    };
    const int mId = battleCards().front()->mId;
    const std::string name = conf().Item->getName(mId);

    change({"PetDetailView/Button_evolve", "Button_choose"});
    // The card that the panel holds already is in the picker too, and its button takes no tap.
    const auto& rows = node<ScrollView>("DevourMaterialListView/List").content().children();
    const auto other = std::ranges::find_if(rows, [&name](const Node* row) {
        return row->child<Label>("Text_name").text() == name && row->child("Button_choose").touchable();
    });
    ASSERT_NE(other, rows.end());
    tap((*other)->child("Button_choose"));
    for (const char* control : {"TestTipsView/Button_sure", "Evolution/Button_evolve"}) tap(control);
    EXPECT_EQ(titleAfterwards(), name + "+10Lv.60");

    change({"PetDetailView/Button_level", "Button_rebirth", "Button_once"});
    view(_viewname::PACKGETITEM).closeSelfView();
    tap("TuiView/Button_close");
    // The rebirth takes back the step to +10 and keeps level 60, and the lineup must show both.
    EXPECT_EQ(titleAfterwards(), name + "+9Lv.60");

    change({"PetDetailView/Button_level", "Button_auto", "Button_upgrade"});
    EXPECT_NE(titleAfterwards(), name + "+9Lv.60");
}

TEST_F(Lineup, TheReducedModeHidesPartnersRunesAndFruit) {
    loginAs("veteran");
    // Set before the lineup opens, so the page is built in this mode.
    globals().g_ios_state = 0;
    open();
    // Goes to the leader and back, so the buttons are checked after a change of selection too and
    // not just at opening.
    tap("Panel_clone_0");
    tap("Head_1");
    for (const char* hidden : {"Button_r", "Button_f", "Button_2"})
        EXPECT_FALSE(find(fmt::format("FormationView/{}", hidden))) << hidden;
    EXPECT_TRUE(find("FormationView/Button_y"));
}

TEST_F(Lineup, APartnerLightsABond) {
    openAsNewcomer(40);
    // Takes a bond of the starter itself, so giving its partnerKind provides exactly the card that
    // completes it.
    const Bond bond = bondsOf(battleCards().front()->mId).front();
    // Colour and power are noted before the partner joins, for comparison with the lit bond and
    // the raised power.
    const Color unlit = node<Label>("Text_bond_1").style().color;
    const int64_t power = cache().Player->getPower();
    command(fmt::format("give {}", bond.partnerKind));

    tap("Button_r");
    EXPECT_FALSE(node("Partner_2").touchable());
    tap("Partner_1");
    pick("CardFriendList", bond.partnerKind);
    EXPECT_TRUE(shows(fmt::format("[{}]{}", bond.name, tr("RES_GG_15"))));
    EXPECT_EQ(text("Text_total"), "1");
    EXPECT_GT(cache().Player->getPower(), power);
    run(2);
    look("lineup-partner");
    tap("CardFriend/Button_close");
    EXPECT_NE(node<Label>("Text_bond_1").style().color, unlit);

    tap("Button_r");
    // The place is filled now, so the tap opens the card's details with buttons to change it or
    // take it off, where the empty place opened the picker.
    tap("Partner_1");
    tap("Button_change");
    view(_viewname::CRADFRIEND_LIAS);
    tap("CardFriendList/Button_close");
    tap("Button_takeOff");
    EXPECT_FALSE(find("PetDetailView"));
    EXPECT_EQ(text("Text_total"), "0");
    // The exact old power must return, so removing the partner takes away the whole gain.
    EXPECT_EQ(cache().Player->getPower(), power);
}

TEST_F(Lineup, EachCardKeepsItsOwnGeneMark) {
    loginAs("veteran");
    open();
    ASSERT_TRUE(find("Image_gene"));
    tap("Head_6");
    EXPECT_FALSE(find("Image_gene"));
    // Holds back further answers, so the mark on the first card has to come from what the client
    // already knows about it.
    command("stall 103004");
    tap("Head_1");
    EXPECT_TRUE(find("Image_gene"));
}

TEST_F(Lineup, FollowsAComposedFruitARaisedPieceAndARebirth) {
    loginAs("veteran");
    open();
    ASSERT_TRUE(find("FormationView/Button_2/Badge"));
    // The value changes in the cache without any notice, so the badge stays until composed()
    // announces the change.
    cache().Player->_setFruitRedpoint(0);
    EXPECT_TRUE(find("FormationView/Button_2/Badge")) << "the fruit's mark waits for the fruit";
    proxy().Fruit->composed();
    EXPECT_FALSE(find("FormationView/Button_2/Badge"));

    const int first = battleCards().front()->index;
    // Raises a copy and leaves the cached record alone, so the new level can reach the label only
    // through raised().
    const auto piece = std::make_shared<ItemRecord>(*wornEquipment()[seatOf(*battleCards().front())].at(1));
    piece->propertys[item_property::strengthenLevel] += 1;
    proxy().Equipment->raised(piece);
    EXPECT_EQ(text("FormationView/Equipment_1/Text_level"),
              tr("LINEUP_LEVEL", piece->propertys.get(item_property::strengthenLevel)));

    ASSERT_TRUE(find("Image_gene"));
    // Changes the genes on the dev server without the client asking. The rebirth reported below
    // makes the lineup ask again and drop the mark.
    edit([&](dev::Role& role) {
        dev::secretsOf(role, role.item(first)).geneLevels.assign(geneSlotCount, geneTopLevel);
    });
    EXPECT_TRUE(find("Image_gene")) << "the lineup has not asked again";
    proxy().cardGrowth->reborn(first);
    settle();
    EXPECT_FALSE(find("Image_gene")) << "genes at their top can rise no more";
}

TEST_F(Lineup, PagesRunesAndTheLeaderOfAVeteran) {
    loginAs("veteran");
    open();
    constexpr float margin = 8;
    for (int part = 1; part <= 6; ++part) {
        const Rect plate = node(fmt::format("Equipment_{}/Text_name", part)).parent()->worldBounds();
        EXPECT_GE(plate.left(), margin) << "the plate of part " << part << " keeps clear of the edge";
        EXPECT_LE(plate.right(), screenSize().width - margin) << "the plate of part " << part;
    }
    const Vec2 figure = node("Panel_sprite").worldBounds().center();
    // A drag of 300 to the left turns to the next card, the second in battleCards().
    drag(figure + Vec2{150, 0}, figure - Vec2{150, 0});
    run(0.5);
    EXPECT_EQ(selectedName(), conf().Item->getName(*battleCards()[1]));
    tap("Head_6");
    run(0.5);
    look("lineup-last-stage");

    tap("Head_2");
    tap("Button_f");
    EXPECT_TRUE(node("Image_1_4").touchable());
    EXPECT_FALSE(node("Image_1_5").touchable());
    look("lineup-runes");

    tap("Panel_clone_0");
    // The leader has no power figure of its own here, so the page shows question marks.
    EXPECT_EQ(text("FormationView/Text_power"), "???");
    look("lineup-leader");
    tap("Head_1");
    EXPECT_TRUE(find("Image_10"));

    tap("Button_l");
    // With a full lineup the grid offers no place to add a card.
    EXPECT_FALSE(find("Button_add"));
    look("lineup-grid-full");
    tap("ChangeFormationView/Button_close");
    tap("Button_r");
    look("lineup-partners-full");
}

TEST_F(Lineup, AnotherPlayersSeatsAreAskedForOneByOne) {
    loginAs("veteran");
    OtherLineup rival{.reqType = 1};
    edit([&rival](dev::Role&) {
        dev::Role& bot = dev::bots().front();
        rival.tarName = bot.profile().name;
        rival.roleId = bot.profile().id;
        // Copies each card, so the view works on records of its own and not on those of the bot.
        for (const ItemRecord* card : bot.lineup())
            rival.tarCards.push_back(std::make_shared<ItemRecord>(*card));
        // Puts a known piece on seat 2, part 2. It is not among the cards handed to the view, so
        // its name can show up only after the view has asked for that seat.
        bot.move(bot.create(112027001).index, wearIndex(slot_range::wornEquipment, 2, 2));
    });
    FormationOtherView& other = mgr().ViewMgr->showView(_viewname::OTHER_VIEW);
    other.setData(rival);
    other.setChoose(rival.tarCards[0]->index);
    run(0.5);
    EXPECT_EQ(text("FormationOtherView/CardTitle/Text_name"), conf().Item->getName(*rival.tarCards[0]));

    tap("Head_2");
    // Time for the turn to the second card and for the answer about its equipment.
    run(0.5);
    settle();
    EXPECT_EQ(text("Equipment_2/Text_name"), conf().Item->getName(112027001));
    look("lineup-of-another");
    tap("Button_f");
    EXPECT_TRUE(find("Image_10"));
}

}  // namespace
}  // namespace gb

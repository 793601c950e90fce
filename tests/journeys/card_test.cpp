/*
 * Takes the cards of a lineup through level-ups, evolution, breakthroughs, composing, genes and
 * rebirth, and compares what the screens promise with what the card and the bag then hold. State
 * is prepared by commands or by editing the role, and the cache is read again after each step.
 * Most checks follow one pattern: note the amounts or the promised figures, tap, let the effect
 * run out, and compare. The noting must come first, since the screen moves on to the next step as
 * soon as one succeeds.
 */
#include "conf/card.h"
#include "cache/card_rebirth.h"
#include "cache/fortune.h"
#include "cache/globals.h"
#include "cache/lineup.h"
#include "cache/pack.h"
#include "conf/card_growth/gene.h"
#include "conf/item.h"
#include "conf/text.h"
#include "devserver/cards.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/get_item_view.h"
#include "features/card/card_parts.h"
#include "features/card/devour_material_view.h"
#include "features/card/gene_awaken_view.h"
#include "features/card/growth_proxy.h"
#include "features/card/level_up_view.h"
#include "features/card/pet_detail_view.h"
#include "features/card/sprite_7s_view.h"
#include "features/card/tui_view.h"
#include "features/common/item_cell.h"
#include "features/formation/card_proxy.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"
#include "features/player/level_up_view.h"
#include "support/journey.h"

namespace gb {
namespace {

// The form that the card in seat 6 of the veteran account turns into.
constexpr int ultimateTiger = 231007010;
// Spent by a breakthrough and given back by the rebirth that undoes it; counted in the PRO pack,
// unlike cards.
constexpr int breakthroughStone = 221033001;

// The helpers split into readers of the cache, ways to the details of a seat, and the rebirth
// checks. Seats count from 1 throughout.
class CardGrowth : public Journey {
protected:
    // Returns a copy, so a record kept in a variable stays as it was before a step, and another
    // call gives the card as it is now.
    static ItemRecord seat(int number) { return *battleCards().at(number - 1); }
    static int64_t cardsOf(int mId) { return cache().Pack->getItemAmountByMid(pack_type::SPRITE, mId); }
    static int64_t gold() { return cache().Fortune->getJb(); }

    void openDetails(int number, const std::string& account = "veteran") {
        loginAs(account);
        showDetails(number);
    }

    void showDetails(int number) {
        if (!find("FormationView")) tap("MainTopLayerView/Tab_2");
        settle();
        tapAt(node("FormationView/Panel_sprite").worldBounds().center());
        view(_viewname::PETDETAIL);
        // The tap on the panel opens the first seat and the right arrow moves on by one, so seat 3
        // takes two taps. The formation tab is tapped only if that view is not open yet, which
        // lets a test call this repeatedly.
        for (int i = 1; i < number; ++i) tap("PetDetailView/Button_right");
    }

    /// Taps, and waits for the sparks to land.
    void grow(std::string_view button) {
        tap(button);
        run(2);
    }

    void tapShowAway() {
        // Waits for the prompt first; the show is then dismissed by a tap on its stage.
        node("EvolutionShow/Text_continue");
        look("card-evolution-show");
        tap("EvolutionShow/Stage");
    }

    void confirm() { tap("TestTipsView/Button_sure"); }

    /// The gold and all that is in the bag, by item id.
    static std::map<int, int64_t> belongings() {
        // Gold is no bag item and is entered by hand under its own id. Stacks with the same id are
        // added up, so how the bag splits them makes no difference. Diamonds are left out, which
        // keeps the price of a rebirth out of the comparison.
        std::map<int, int64_t> all{{goldItemId, gold()}};
        for (const auto& [kind, items] : cache().Pack->getPackInfo()) {
            for (const auto& [index, item] : items) all[item->mId] += item->amount;
        }
        return all;
    }

    /// Taps what starts a rebirth, and expects its pop-up to list exactly what the player has gained.
    void rebirthBy(std::string_view button) {
        // Not const, because the lookup below relies on a missing id reading as 0: an item new to
        // the bag counts with its whole amount. Going from 3 to 5 of an item gives its name
        // followed by x2, and a loss would give a negative number that no caption matches.
        std::map<int, int64_t> before = belongings();
        tap(button);
        view(_viewname::PACKGETITEM);
        // A multiset ignores the order of the cells but still notices an entry listed twice.
        std::multiset<std::string> gained;
        for (const auto& [mId, amount] : belongings()) {
            if (amount != before[mId])
                gained.insert(fmt::format("{}x{}", conf().Item->getName(mId), amount - before[mId]));
        }
        std::multiset<std::string> listed;
        for (Node* cell : node("GetItemView/Cells").children())
            listed.insert(cell->child<Label>("Cell/Text_caption").text());
        EXPECT_EQ(listed, gained);
        mgr().ViewMgr->closeView(_viewname::PACKGETITEM);
    }

    void rebirthInFull() {
        // The full rebirth asks first, and the gain comes with the answer. The question is
        // therefore opened here, and only the tap on its button is measured.
        tap("Button_all");
        rebirthBy("TestTipsView/Button_sure");
    }

    // Writes to the role's record on the server. A screen that is already open learns of it by
    // asking for the card's details again.
    void setGeneLevels(int number, std::vector<int> levels) {
        edit([&](dev::Role& role) {
            dev::secretsOf(role, role.item(seat(number).index)).geneLevels = levels;
        });
    }

    void tick(int mId) { tapInRow("DevourMaterialListView/List", conf().Item->getName(mId), "CheckBox"); }

    /// Of the open details.
    int64_t litTalents() {
        // A talent counts as lit by the colour of its name, so this reads what the player sees and
        // not the card's record.
        return std::ranges::count_if(node("Talents/Entries").children(), [](Node* entry) {
            return entry->child<Label>("Text_name").style().color == reachedColor;
        });
    }
};

TEST_F(CardGrowth, DetailsPageRoundTheLineupAndTakeACardOff) {
    openDetails(1);
    // One to the left of the first seat is the sixth. The drag to the right below goes forward
    // again, past the sixth to the first.
    tap("PetDetailView/Button_left");
    EXPECT_EQ(text("PetDetailView/Name"), conf().Item->getName(seat(6)));
    EXPECT_EQ(text("Button_evolve"), tr("RES_RES_04"));
    const Vec2 picture = node("PetDetailView/Pet").worldBounds().center();
    drag(picture, picture + Vec2{120, 0});
    EXPECT_EQ(text("PetDetailView/Name"), conf().Item->getName(seat(1)));
    for (const int percent : {45, 100}) {
        node<ListView>("PetDetailView/List").scrollToPercent(float(percent));
        look(fmt::format("card-details-{}", percent));
    }
    // A copy of the old card, since seat(1) gives the new one after the change. Bag indexes are
    // compared because two cards may share a name.
    const ItemRecord replaced = seat(1);
    tap("Button_change");
    tap(node<TableView>("BattleListView/List").row(0)->child("Button_field"));
    EXPECT_NE(seat(1).index, replaced.index) << "the seat has gone to the card picked";
    EXPECT_EQ(text("PetDetailView/Name"), conf().Item->getName(seat(1)));
    tap("Button_takeOff");
    EXPECT_FALSE(isOpen(_viewname::PETDETAIL));
    EXPECT_EQ(battleCards().size(), 5);
}

TEST_F(CardGrowth, ABareCardAsksNothingAndIgnoresTheBag) {
    loginAs("veteran");
    // Both drops stand before the card opens, and the connection check at the end rests on them.
    command("drop 103004");
    command("drop 104011");
    G_openItem(ultimateTiger);
    // A change of the bag reaches the open details. They show a card that is not in it and must
    // keep its name and level.
    command("give 231001001");
    EXPECT_EQ(text("PetDetailView/Name"), conf().Item->getName(ultimateTiger));
    EXPECT_EQ(text("PetDetailView/Text_level"), "1");
    EXPECT_EQ(find("Button_takeOff"), nullptr);
    EXPECT_EQ(find("Button_gene"), nullptr);
    EXPECT_TRUE(proxy().card->isConnect());
}

TEST_F(CardGrowth, PartnersAndOtherPlayersCardsStayThroughABagPush) {
    loginAs("veteran");
    const ItemPtr card = battleCards().at(1);
    // Runs the same checks for both ways of showing a card that is not to be grown. The member
    // pointer sets the mode after the data and before the selection.
    const auto openIn = [&](void (PetDetailView::*mode)()) {
        PetDetailView& details = mgr().ViewMgr->showView(_viewname::PETDETAIL);
        // A list of one card: the right arrow below must stay on it and not move to this player's
        // own lineup.
        details.setData({card});
        (details.*mode)();
        details.selectUpdate(1);
        command("give 231001001");
        tap("PetDetailView/Button_right");
        EXPECT_EQ(text("PetDetailView/Name"), conf().Item->getName(*card));
        EXPECT_EQ(find("Button_level"), nullptr);
    };
    openIn(&PetDetailView::setFrienddata);
    EXPECT_NE(find("Button_gene"), nullptr);
    tap("PetDetailView/Button_close");

    // The other player's bag index is one that this player has too.
    command("drop 103004");
    command("drop 104011");
    openIn(&PetDetailView::onCompareState);
    EXPECT_EQ(find("Button_gene"), nullptr);
    EXPECT_EQ(find("Button_takeOff"), nullptr);
    EXPECT_TRUE(proxy().card->isConnect());
}

TEST_F(CardGrowth, ThePickerTakesFiveAndSendsARaisedCardToRebirth) {
    openDetails(1);
    const int raised = cache().Pack->getIteminfoByMid(pack_type::SPRITE, 231007017)->index;
    // Two evolution steps turn this card into one with growth to give back, and the picker shows
    // it with +2 behind its name.
    command(fmt::format("item {} {} 2", raised, int{item_property::evolutionSteps}));
    tap("Button_level");
    // Auto-add has filled the five slots, so the tick below is a sixth: it must bring the message
    // and leave the gain alone. Closing the picker without confirming then empties the selection.
    tap("Button_auto");
    tap("Button_target");
    const std::string gain = text("Text_gain");
    tick(231001001);
    EXPECT_TRUE(shows(tr("DEVOUR_DEC4")));
    EXPECT_EQ(text("Text_gain"), gain);
    tap("DevourMaterialListView/Button_close");
    EXPECT_EQ(text("Text_selected"), "0");

    tap("Slot_1");
    tapInRow("DevourMaterialListView/List", conf().Item->getName(231007017) + "+2", "CheckBox");
    confirm();
    EXPECT_FALSE(isOpen(_viewname::DEVOUR_MATERIAL));
    // Choosing the raised card has led to its rebirth. One step back takes it from +2 to +1, so it
    // still has growth when the request further down tries to feed it.
    rebirthBy("Button_once");
    tap("TuiView/Button_close");
    EXPECT_EQ(text("LevelUp/Name"), conf().Item->getName(seat(1)));
    EXPECT_NE(find("HeadView"), nullptr);

    // Asked directly, the server too refuses to feed a card that still has growth to give back.
    ASSERT_GT(cardStep(*cache().Pack->getItemByIndex(raised)), 0);
    proxy().cardGrowth->reqJINHUA({seat(1).index, raised});
    settle();
    EXPECT_EQ(takeToast(), tr("NO_ENOUGH_ITEM"));
    EXPECT_NE(cache().Pack->getItemByIndex(raised), nullptr);
}

TEST_F(CardGrowth, ExperienceKeptOverDoesNotBarAutoAdd) {
    openDetails(1);
    // Puts the surplus straight on the card. Auto-add must still find room for more, and the
    // upgrade then reaches level 100.
    command(fmt::format("item {} {} 9000000", seat(1).index, int{property_index::EXP}));
    tap("Button_level");
    tap("Button_auto");
    grow("Button_upgrade");
    EXPECT_EQ(cardLevel(seat(1)), 100);
}

TEST_F(CardGrowth, TheLevelUpPageShowsTheFiguresOfTheDetailPageAndGainsWhatItPromises) {
    openDetails(1);
    command(fmt::format("give {}", EXP_STONE_ID[4]));
    // A snapshot from before the upgrade, needed for the level comparison at the end.
    const ItemRecord card = seat(1);
    // If the full figures equalled those of growth alone, a page showing the wrong ones would pass
    // unnoticed.
    ASSERT_NE(G_getCardPro(card).base_power, card.propertys.get(property_index::POWER))
        << "the card's talents, gear and bonds add to what its growth gives";
    constexpr const char* figures[] = {"Text_power", "Text_attack", "Text_hp"};
    constexpr const char* gains[] = {"Gain_power", "Gain_attack", "Gain_hp"};
    std::vector<std::string> detailed;
    // Read while the detail page is open; the level-up page replaces it with the next tap.
    for (const char* figure : figures) detailed.push_back(text(fmt::format("PetDetailView/{}", figure)));
    tap("Button_level");
    for (size_t i = 0; i < std::size(figures); ++i)
        EXPECT_EQ(text(fmt::format("LevelUp/{}", figures[i])), detailed[i]) << figures[i];

    tap("Slot_1");
    tick(EXP_STONE_ID[4]);
    tap("DevourMaterialListView/Button_sure");
    std::vector<int64_t> promised;
    // The gain is shown with a sign in front, which substr(1) cuts off: "+120" becomes 120.
    for (const char* gain : gains) promised.push_back(std::stoll(text(gain).substr(1)));
    grow("Button_upgrade");
    const ItemRecord raised = seat(1);
    ASSERT_GT(cardLevel(raised), cardLevel(card));
    EXPECT_EQ(text("LevelUp/Text_power"), std::to_string(raised.propertys.get(property_index::POWER)));
    EXPECT_EQ(text("LevelUp/Text_attack"), std::to_string(raised.propertys.get(property_index::ATK)));
    // The difference between the figures after and before must equal the promise line by line, so
    // an error in one cannot be hidden by another.
    for (size_t i = 0; i < std::size(figures); ++i) {
        EXPECT_EQ(std::stoll(text(fmt::format("LevelUp/{}", figures[i]))) - std::stoll(detailed[i]),
                  promised[i])
            << gains[i];
    }
}

TEST_F(CardGrowth, EveryGrowthBoxStartsFromTheFiguresOfTheDetailPage) {
    constexpr const char* figures[] = {"Text_power", "Text_attack", "Text_hp"};
    const auto shown = [this, &figures](const std::string& box) {
        std::vector<std::string> values;
        for (const char* figure : figures) values.push_back(text(fmt::format("{}/{}", box, figure)));
        return values;
    };
    // Keeps the order of the figures above, power, attack, hit points, so that the two lists can
    // be compared whole.
    const auto numbers = [](const StatSum& stats) {
        return std::vector<std::string>{std::to_string(stats.base_power), std::to_string(stats.base_atk),
                                        std::to_string(stats.base_hp)};
    };
    // The card a step from its breakthrough, a card that composes, and one in its final form.
    const struct {
        int seat;
        const char* page;
        const char* box;
    } cases[] = {{1, "PetDetailView/Button_evolve", "Evolution/Before"},
                 {2, "PetDetailView/Button_compose", "Evolution/Before"},
                 {6, "PetDetailView/Button_evolve", "Evolution/Final"}};
    loginAs("veteran");
    for (const auto& [number, page, box] : cases) {
        SCOPED_TRACE(number);
        showDetails(number);
        const std::vector<std::string> detailed = shown("PetDetailView");
        // Growth alone must give other numbers than the page, or the comparison below would prove
        // nothing.
        ASSERT_NE(numbers(G_getCardPro(seat(number))), detailed)
            << "what the card wears and has learnt counts";
        tap(page);
        run(0.5);
        EXPECT_EQ(shown(box), detailed);
        if (number == 1) {
            const ItemRecord card = seat(1);
            // The After box must not show the bare growth of step 10. It starts from the card's
            // own figures and adds only the difference between the growth at step 10 and at its
            // present step.
            EXPECT_EQ(shown("Evolution/After"),
                      numbers(ownStatsMoved(card, G_getCardPro(card), G_getCardPro(cardAt(card, 0, 10)))))
                << "the step adds what its rows add";
        }
        if (number == 6) {
            tap("Button_rebirth");
            look("card-rebirth-figures");
            // The last form has no next step to compare, so the left side of its rebirth is
            // checked against the card's record instead.
            EXPECT_EQ(text("TuiView/Left/Text_attack"),
                      tr("TUIHUA_GONGJI", seat(6).propertys.get(property_index::ATK)));
            tap("TuiView/Button_close");
        }
        tap("SpirteLvUpView/Button_close");
        // The details may be open again under the page just closed. They have to go, since the
        // next round starts from the formation.
        if (find("PetDetailView")) tap("PetDetailView/Button_close");
    }
}

TEST_F(CardGrowth, EachGrowthBoxPromisesWhatItsStepGives) {
    const auto promised = [this] {
        std::vector<std::string> values;
        for (const char* figure : {"Text_power", "Text_attack", "Text_hp"})
            values.push_back(text(fmt::format("Evolution/After/{}", figure)));
        return values;
    };
    const auto figures = [](const ItemRecord& card) {
        std::vector<std::string> values;
        for (const int property : {property_index::POWER, property_index::ATK, property_index::MAX_HP})
            values.push_back(std::to_string(card.propertys.get(property)));
        return values;
    };
    // Rewrites the card on the server before its details open, so the page is built from the
    // wanted stage and step.
    const auto openAt = [this](int number, int stage, int step) {
        edit([&](dev::Role& role) {
            ItemRecord& card = role.item(seat(number).index);
            card = cardAt(card, stage, step);
        });
        showDetails(number);
    };
    loginAs("veteran");
    // The fifth step opens a talent that raises attack or hit points by a percentage, and the breakthrough
    // brings another form; the first card wears gear and has bonds, whose percentages are in force.
    openAt(1, 0, 4);
    tap("PetDetailView/Button_evolve");
    tap("Button_choose");
    tapInRow("DevourMaterialListView/List", conf().Item->getName(231007017), "Button_choose");
    confirm();
    // Read before the step is taken, because the box promises the following step afterwards.
    std::vector<std::string> before = promised();
    grow("Evolution/Button_evolve");
    ASSERT_EQ(cardStep(seat(1)), 5);
    EXPECT_EQ(figures(seat(1)), before) << "an evolution step that opens a talent";
    tap("SpirteLvUpView/Button_close");

    openAt(1, 0, stepsPerStage);
    // Nothing is picked this time: at the last step of a stage the page offers the breakthrough,
    // whose show has to be tapped away before the card is compared.
    tap("PetDetailView/Button_evolve");
    before = promised();
    grow("Button_break");
    tapShowAway();
    ASSERT_EQ(cardStage(seat(1)), 1);
    EXPECT_EQ(figures(seat(1)), before) << "a breakthrough";
    tap("SpirteLvUpView/Button_close");

    // The tenth card of a kind earns a compose talent.
    const std::vector<int> kinds = composeCapRow(seat(2))->cost_card_ids;
    // Makes sure that the tables do give a talent for the tenth card of this kind; otherwise the
    // step below would test an ordinary one.
    ASSERT_TRUE(std::ranges::any_of(composeTalents(seat(2).mId), [&kinds](const ComposeTalent& talent) {
        return talent.kind == kinds[1] && talent.count == 10;
    }));
    edit([&](dev::Role& role) {
        // Nine cards count as eaten already and one more is granted to be fed, which makes the
        // tenth.
        dev::secretsOf(role, role.item(seat(2).index)).eaten = DevourCounts{}.with(kinds[1], 9);
        role.grant(kinds[1], 1);
    });
    showDetails(2);
    tap("PetDetailView/Button_compose");
    tap("Button_choose");
    tapInRow("DevourMaterialListView/List", conf().Item->getName(kinds[1]), "Button_choose");
    confirm();
    before = promised();
    grow("Evolution/Button_evolve");
    ASSERT_EQ(seat(2).propertys.get(item_property::composeCount), 10);
    EXPECT_EQ(figures(seat(2)), before) << "a card consumed by composing";
    tap("Button_rebirth");
    // The attack promised for after the rebirth, read while the talent is still in force.
    const std::string undone = text("TuiView/Right/Text_attack");
    rebirthBy("Button_once");
    EXPECT_EQ(undone, tr("TUIHUA_GONGJI", seat(2).propertys.get(property_index::ATK)))
        << "a rebirth that takes the talent back";
}

TEST_F(CardGrowth, PickedStonesAndCardsRaiseTheLevel) {
    openDetails(1);
    command(fmt::format("give {}", EXP_STONE_ID[4]));
    const ItemRecord before = seat(1);
    const int64_t bugs = cardsOf(231001001);
    tap("Button_level");
    // With nothing selected the button must answer with a toast and change nothing.
    tap("Button_upgrade");
    EXPECT_EQ(takeToast(), tr("PROMOTE_NOCARD"));
    tap("Slot_1");
    tick(EXP_STONE_ID[4]);
    tick(231001001);
    look("card-level-picker");
    tap("DevourMaterialListView/Button_sure");
    // Kept as text with its sign and compared below with the levels really gained, formatted the
    // same way.
    const std::string promised = text("Gain_level");
    look("card-level-preview");
    tap("Button_upgrade");
    // Catches the burst midway for the picture, then lets it finish before the results are read.
    run(0.6);
    saveShot("card-level-burst");
    run(2);
    EXPECT_EQ(fmt::format("+{}", cardLevel(seat(1)) - cardLevel(before)), promised);
    EXPECT_EQ(text("LevelUp/Text_level"), std::to_string(cardLevel(seat(1))));
    EXPECT_EQ(cardsOf(231001001), bugs - 1);
    EXPECT_EQ(text("Text_selected"), "0");
}

TEST_F(CardGrowth, AutoAddTakesTheWeakestUnitsOfAHugeStack) {
    openDetails(1);
    const auto stonesOf = [](int mId) { return cache().Pack->getItemAmountByMid(pack_type::PRO, mId); };
    // One stack of 30000 has to serve all five slots with single units. Neither the whole stack
    // nor the next kind of stone may be used, which the two counts at the end confirm.
    command(fmt::format("give {} 30000", EXP_STONE_ID[0]));
    const int64_t weakest = stonesOf(EXP_STONE_ID[0]);
    const int64_t next = stonesOf(EXP_STONE_ID[1]);
    tap("Button_level");
    tap("Button_auto");
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(node<ItemCell>(fmt::format("Slot_{}/Cell", slot)).itemId(), EXP_STONE_ID[0]) << slot;
    EXPECT_EQ(text("Text_selected"), std::to_string(5 * itemRowOf(EXP_STONE_ID[0]).exp));
    grow("Button_upgrade");
    EXPECT_EQ(stonesOf(EXP_STONE_ID[0]), weakest - 5);
    EXPECT_EQ(stonesOf(EXP_STONE_ID[1]), next);
}

TEST_F(CardGrowth, WithoutStonesAutoAddBuysThemAndAsksOnceADay) {
    openDetails(1, "新人");
    tap("Button_level");
    tap("Button_auto");
    EXPECT_TRUE(shows(tr("SPRITELV_UP_DEC1")));
    confirm();
    edit([](dev::Role& role) {
        // The level is raised on the server while the page is open, which brings up the level-up
        // pop-up; it is closed before the page is used again.
        role.setProperty(property_index::LV, 60);
        role.setBalance(dev::Currency::gold, 13'000);
    });
    mgr().ViewMgr->closeView(_viewname::LEVEL_UP);
    tap("Button_auto");
    tap("Button_upgrade");
    EXPECT_EQ(text("SpirteLvUpAutobuyView/Text_price"), "6000");
    // The tick must hold for the later rounds, which buy without the question.
    tap("SpirteLvUpAutobuyView/CheckBox");
    grow("SpirteLvUpAutobuyView/Button_sure");
    // Starting from 13000 gold, the purchase above leaves 7000 and the first round 1000. The
    // second round cannot pay another 6000, so the gold stays at 1000 and the toast says why.
    for (int round = 0; round < 2; ++round) {
        tap("Button_auto");
        grow("Button_upgrade");
    }
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(takeToast(), tr("NO_ENOUGH_JB"));
}

TEST_F(CardGrowth, StonesToBuyThatThePickerHasConfirmedAreBoughtWithoutAsking) {
    openDetails(1, "新人");
    tap("Button_level");
    edit([](dev::Role& role) {
        role.setProperty(property_index::LV, 60);
        role.setBalance(dev::Currency::gold, 13'000);
    });
    mgr().ViewMgr->closeView(_viewname::LEVEL_UP);
    tap("Button_auto");
    tap("Button_target");
    // Confirming in the picker counts as the answer, so the upgrade buys at once: 13000 less 6000
    // leaves 7000.
    tap("DevourMaterialListView/Button_sure");
    grow("Button_upgrade");
    EXPECT_FALSE(isOpen(_viewname::PROMOTE_ITEM));
    EXPECT_EQ(gold(), 7000);
    // A new auto-add asks again.
    tap("Button_auto");
    tap("Button_upgrade");
    EXPECT_TRUE(isOpen(_viewname::PROMOTE_ITEM));
}

TEST_F(CardGrowth, TheTenthStepLeadsToABreakthrough) {
    openDetails(1);
    // Two talents are lit at step 9; the third lights only with the breakthrough, as the count at
    // the end shows.
    EXPECT_EQ(litTalents(), 2);
    tap("PetDetailView/Button_evolve");
    look("card-evolution");
    tap("Button_choose");
    look("card-evolution-picker");
    tapInRow("DevourMaterialListView/List", conf().Item->getName(231007017), "Button_choose");
    confirm();
    const int64_t spares = cardsOf(231007017);
    grow("Evolution/Button_evolve");
    // One spare card is used up by the step. The tab then changes its caption, because step 10
    // leaves only the breakthrough.
    EXPECT_EQ(cardsOf(231007017), spares - 1);
    EXPECT_EQ(text("SpirteLvUpView/Tab_2"), tr("PROMOTE_TU"));
    look("card-breakthrough");
    grow("Button_break");
    tapShowAway();
    // The breakthrough raises the stage and starts the steps again: from stage 0, step 10 to stage
    // 1, step 0.
    EXPECT_EQ(std::pair(cardStage(seat(1)), cardStep(seat(1))), std::pair(1, 0));
    tap("SpirteLvUpView/Tab_1");
    EXPECT_EQ(text("LevelUp/Name"), conf().Item->getName(seat(1)));
    tap("SpirteLvUpView/Button_close");
    showDetails(1);
    EXPECT_EQ(litTalents(), 3);
}

TEST_F(CardGrowth, ACardWithASuccessorIsAskedAboutAndMissingStonesLeadToTheTower) {
    openDetails(6);
    const int tiger = seat(6).mId;
    edit([tiger](dev::Role& role) {
        ItemRecord& card = role.item(seat(6).index);
        // Step 8 leaves two evolutions before the breakthrough, and the two granted cards pay for
        // them. The stones are spent down to zero so that the breakthrough must fail for want of
        // them.
        card = cardAt(card, 0, 8);
        role.grant(tiger, 2);
        role.spend(breakthroughStone, role.count(breakthroughStone));
    });
    tap("PetDetailView/Button_evolve");
    tap("Evolution/Button_evolve");
    look("card-evolution-warning");
    // With the box ticked, the warning is not shown again, and the second evolution goes through
    // with a single tap.
    tap("Noenoughtview/CheckBox");
    grow("Noenoughtview/Button_sure");
    grow("Evolution/Button_evolve");
    EXPECT_EQ(cardStep(seat(6)), 10);

    tap("Button_break");
    EXPECT_TRUE(shows(conf().Item->getName(breakthroughStone) + tr("PROMOTE_DEC6")));
    confirm();
    look("card-way-to-stones");
    // Following the way to the stones must close the growth page and not leave it behind the new
    // screen.
    EXPECT_FALSE(isOpen(_viewname::PROMOTE_LV));
}

TEST_F(CardGrowth, AFinalFormBecomesItsSuccessorAndIsRebornBack) {
    openDetails(6);
    const ItemRecord before = seat(6);
    tap("PetDetailView/Button_evolve");
    look("card-final-form");
    tap("Button_ultimate");
    tap("Button_preview");
    EXPECT_EQ(text("PetDetailView/Name"), conf().Item->getName(ultimateTiger));
    tap("PetDetailView/Button_close");
    globals().quor.platform = platform_type::iphone;
    const float middle = screenSize().width / 2;
    // Measured before the start, because the right half must stay exactly here until the effect
    // arrives and stand in the middle once the show is over.
    const float rightBefore = node("Sprite7sView/Right").worldBounds().center().x;
    tap("Button_start");
    EXPECT_FALSE(find("Sprite7sView/Conditions") || find("Button_preview"));
    EXPECT_NEAR(node("Button_start").worldBounds().center().x, middle, 1);
    EXPECT_EQ(node("Sprite7sView/Right").worldBounds().center().x, rightBefore)
        << "until the effect has reached it";
    run(0.5);
    look("card-ultimate-under-way");
    run(1.5);
    saveShot("card-film");
    // A tap ends the film at once, and only then does the show that follows wait for its own tap.
    tap("video_player");
    EXPECT_EQ(find("video_player"), nullptr);
    tapShowAway();
    EXPECT_NEAR(node("Sprite7sView/Right").worldBounds().center().x, middle, 1);
    look("card-ultimate-done");
    tap("Button_start");
    EXPECT_EQ(seat(6).mId, ultimateTiger);
    tap("Button_rebirth");
    EXPECT_EQ(find("Button_all"), nullptr);
    tap("Button_once");
    // Going back from the successor gives no items, so no pop-up may open, and the card must have
    // the very properties it had before.
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM));
    EXPECT_EQ(seat(6).propertys, before.propertys);
}

TEST_F(CardGrowth, ComposingStopsAtItsCapAndARebirthReturnsEveryKind) {
    openDetails(2);
    const std::vector<int> kinds = composeCapRow(seat(2))->cost_card_ids;
    // Stands in for nine cards of the second kind eaten before the test. The step below brings the
    // total to the cap of ten, so the tap after it is refused.
    edit([&](dev::Role& role) {
        dev::secretsOf(role, role.item(seat(2).index)).eaten = DevourCounts{}.with(kinds[1], 9);
    });
    tap("PetDetailView/Button_compose");
    EXPECT_EQ(text("Text_when"), "10/10");
    look("card-compose");
    grow("Evolution/Button_evolve");
    tap("Evolution/Button_evolve");
    EXPECT_EQ(takeToast(), tr("RES_PPP_2", conf().Item->getJieName(seat(2).mId, 3)));

    // Taken after composing, so only the rebirth is measured. Both kinds are added together, since
    // the rebirth has to return ten cards whichever kind was fed last.
    const int64_t cards = cardsOf(kinds[0]) + cardsOf(kinds[1]);
    const int64_t goldBefore = gold();
    tap("Button_rebirth");
    rebirthInFull();
    EXPECT_EQ(cardsOf(kinds[0]) + cardsOf(kinds[1]), cards + 10);
    EXPECT_EQ(gold(), goldBefore + 10 * 625'000);
}

TEST_F(CardGrowth, AGeneIsActivatedUpgradedAndRestored) {
    openDetails(1);
    tap("Button_gene");
    tap("Button_activate");
    EXPECT_EQ(takeToast(), tr("GENE_JIHUO_SUCCESS"));
    // Gold and attack are noted after the activation, so the test claims the return only of what
    // the two upgrades cost and gave.
    const int64_t goldBefore = gold();
    const int attack = seat(1).propertys.get(property_index::ATK);
    tap("Button_upgrade");
    tap("Button_upgrade");
    EXPECT_EQ(text("Gene_1"), tr("ITEM_LEVEL", 2));
    EXPECT_GT(seat(1).propertys.get(property_index::ATK), attack);
    look("card-gene-costs");
    // The third gene cannot be activated at this point. The first is selected again afterwards,
    // since the restoring that follows concerns that one.
    tap("Gene_3");
    EXPECT_FALSE(node<Button>("Button_activate").touchable());
    tap("Gene_1");
    tap("Button_restore");
    look("card-gene-rebirth");
    rebirthBy("Button_once");
    // The single rebirth has taken back one of the two levels, and this one takes the rest.
    rebirthInFull();
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(seat(1).propertys.get(property_index::ATK), attack);
}

TEST_F(CardGrowth, AfterItsGenesAreRebornTheRebirthShowsAndPromisesTheCardsFiguresOfNow) {
    // Builds the lines the way the rebirth page words them, so that the card's record and the page
    // compare as equal pairs.
    const auto figures = [](const ItemRecord& card) {
        return std::pair{tr("TUIHUA_GONGJI", card.propertys.get(property_index::ATK)),
                         tr("TUIHUA_SHENGMING", card.propertys.get(property_index::MAX_HP))};
    };
    const auto shown = [this](std::string_view side) {
        return std::pair{text(fmt::format("TuiView/{}/Text_attack", side)),
                         text(fmt::format("TuiView/{}/Text_hp", side))};
    };
    openDetails(1);
    tap("Button_gene");
    tap("Button_activate");
    tap("Button_upgrade");
    tap("Button_upgrade");
    tap("Gene_1");
    tap("Button_restore");
    EXPECT_EQ(shown("Left"), figures(seat(1))) << "with the genes it has";
    // While a gene is in force the page must leave these two lines out of the right side and not
    // promise a wrong figure. They return once the genes are taken back.
    for (const char* line : {"Text_attack", "Text_hp"}) {
        EXPECT_EQ(find(fmt::format("TuiView/Right/{}", line)), nullptr)
            << line << ": what a gene in force is worth among the card's other raises is not known here";
    }
    rebirthInFull();
    look("card-rebirth-after-genes");
    EXPECT_EQ(shown("Left"), figures(seat(1))) << "with its genes taken back";
    // Every step back, of a card that had genes and of one past its breakthrough, down to level 1, gives
    // what it promised.
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        if (number > 1) {
            tap("TuiView/Button_close");
            // Opens the second card's rebirth directly, with no need to go through its details.
            openRebirth(seat(number));
        }
        // The right side disappears when there is nothing left to give back, which ends the loop.
        // The assertion inside stops a rebirth that makes no progress from running forever.
        for (int step = 1; find("TuiView/Right"); ++step) {
            SCOPED_TRACE(step);
            ASSERT_LE(step, 2 * stepsPerStage);
            // Read before the tap: the same pair must afterwards match both the card and the left
            // side.
            const auto promised = shown("Right");
            rebirthBy("Button_once");
            EXPECT_EQ(figures(seat(number)), promised);
            EXPECT_EQ(shown("Left"), promised);
        }
        EXPECT_EQ(cardLevel(seat(number)), 1);
        EXPECT_EQ(cardStage(seat(number)), 0);
    }
}

TEST_F(CardGrowth, TheGenePanelListsEachGeneByItsOwnSlot) {
    openDetails(1);
    const ItemRecord card = seat(1);
    const int prefix = itemRowOf(card.mId).gene_pre.value_or(0);
    ASSERT_GT(prefix, 0);
    edit([&](dev::Role& role) {
        ItemDetail detail{.index = card.index, .mId = card.mId, .amount = card.amount};
        // Copies the card's own properties into the reply so that the push changes nothing but the
        // genes.
        for (const auto& [type, value] : card.propertys) detail.propertys.push_back({type, value});
        // The reply names slot 2 before slot 1 and leaves out the others. A panel that took the
        // position in the reply for the slot would show wrong names.
        detail.geneAwakeInfo = {{.geneSlot = 2, .level = 3, .isVaild = 1}, {.geneSlot = 1, .level = 0}};
        role.push(ItemDetailReply{.itemInfo = detail});
    });
    const std::vector<Node*> rows = node("Genes/Entries").children();
    ASSERT_EQ(rows.size(), size_t(geneSlotCount));
    const auto nameOf = [&](int slot, int level) {
        const GeneLevelRow* row = conf().geneConf->getGeneLevel(geneKey(prefix, slot, level));
        return row->color_text ? row->name : fmt::format("【{}】", row->name);
    };
    const struct {
        int slot;
        int level;
        bool awake;
    } expected[] = {{2, 3, true}, {1, 1, false}, {3, 1, false}, {8, 1, false}};
    for (const auto& [slot, level, awake] : expected) {
        SCOPED_TRACE(slot);
        // The two genes in the reply come first and in its order: slot 2 in row 0, slot 1 in row
        // 1. The others follow by number, slot 3 in row 2 and slot 8 in row 7.
        const size_t at = slot <= 2 ? size_t(2 - slot) : size_t(slot - 1);
        const Label& name = rows[at]->child<Label>("Text_name");
        EXPECT_EQ(name.text(), nameOf(slot, level));
        EXPECT_EQ(name.style().color == reachedColor, awake);
    }
    node<ListView>("PetDetailView/List").scrollToPercent(85);
    look("card-genes-by-slot");
}

TEST_F(CardGrowth, AGeneThatWaitsForAnotherCardAsksForItsGenes) {
    loginAs("veteran");
    setGeneLevels(1, {3});
    edit([](dev::Role& role) { role.item(seat(6).index).mId = ultimateTiger; });
    // As if the lineup had not shown the first seat yet.
    showDetails(6);
    // Empties only the client's copy, so the gene page has to ask for the first seat's genes
    // before it can tick the condition.
    cache().Pack->setGenes(seat(1).index, {});
    tap("Button_gene");
    look("card-gene-sealed");
    EXPECT_TRUE(node<CheckBox>("Conditions/CheckBox").selected());
    EXPECT_NE(find("Gene_1/Badge"), nullptr);
    tap("Button_activate");
    EXPECT_EQ(takeToast(), tr("GENE_JIHUO_SUCCESS"));

    // Lowers the other card's gene from 3 to 2 after the activation. The condition is no longer
    // met, and the gene must show a warning although it was activated.
    setGeneLevels(1, {2});
    proxy().Gene->reqDetailed(seat(6).index);
    settle();
    EXPECT_EQ(text("Text_warning"), "1." + tr("GENE_STR_LIMIT_ONE"));
    look("card-gene-dormant");
}

TEST_F(CardGrowth, RebirthIgnoresTheGenesOfTheCardThatTheLineupAsksAbout) {
    loginAs("veteran");
    setGeneLevels(1, {2});
    showDetails(2);
    tap("Button_level");
    tap("Button_rebirth");
    rebirthBy("Button_once");
    // Brings in a reply about seat 1 while the rebirth of seat 2 is open. The next step must still
    // act on seat 2 and show its gains.
    proxy().Gene->reqDetailed(seat(1).index);
    settle();
    rebirthBy("Button_once");
    // The card starts just past its breakthrough: the first rebirth undoes that, back to step 10,
    // and the second goes to step 9.
    EXPECT_EQ(cardStep(seat(2)), 9);
}

TEST_F(CardGrowth, RebirthGoesBackOneStepAndThenAllTheWay) {
    openDetails(2);
    const int mId = seat(2).mId;
    const int64_t cards = cardsOf(mId);
    const int64_t stones = cache().Pack->getItemAmountByMid(pack_type::PRO, breakthroughStone);
    const int64_t diamonds = cache().Fortune->getZs();
    tap("Button_level");
    tap("Button_rebirth");
    rebirthBy("Button_once");
    // The first step back undoes the breakthrough and returns its stones; the ten cards come only
    // with the full rebirth, one for each evolution step.
    EXPECT_EQ(cache().Pack->getItemAmountByMid(pack_type::PRO, breakthroughStone), stones + 6692);
    tap("Button_all");
    look("card-rebirth-question");
    rebirthBy("TestTipsView/Button_sure");
    EXPECT_EQ(cardsOf(mId), cards + 10);
    // The single step cost 1 diamond and the full rebirth 11.
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - 1 - 11);
    // At level 1 with no steps left, the button must answer with a toast and take nothing.
    tap("Button_once");
    EXPECT_EQ(takeToast(), tr("TUIHUA_CARD"));
    look("card-rebirth-nothing");
    tap("TuiView/Button_close");
    EXPECT_EQ(text("LevelUp/Text_level"), "1");
}

TEST_F(CardGrowth, APieceOfEquipmentIsRebornForItsRefiningAndItsGold) {
    constexpr int crown = 112017001;
    loginAs("veteran");
    const int index = cache().Pack->getIteminfoByMid(pack_type::EQUIPMENT, crown)->index;
    edit([index](dev::Role& role) {
        // The piece is given its growth directly: level 5 with 700 gold on record, and two
        // refinings.
        PropertyMap& piece = role.item(index).propertys;
        piece[item_property::strengthenLevel] = 5;
        piece[item_property::strengthenGold] = 700;
        piece[item_property::refineLevel] = 2;
    });
    const int64_t pieces = cache().Pack->getItemAmountByMid(pack_type::EQUIPMENT, crown);
    openRebirth(*cache().Pack->getItemByIndex(index));
    look("piece-rebirth");
    rebirthBy("Button_once");
    rebirthInFull();
    // One piece comes back for each of the two refinings. The gold is covered by rebirthBy, which
    // holds the pop-up against everything gained.
    EXPECT_EQ(cache().Pack->getItemAmountByMid(pack_type::EQUIPMENT, crown), pieces + 2);
    EXPECT_EQ(text("Left/Text_level"), tr("TUIHUA_QIANGHUA", 0));
}

}  // namespace
}  // namespace gb

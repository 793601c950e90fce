/*
 * Works the controls as a finger or keyboard would and checks what they report and where they come
 * to rest. Layouts come from the fixture's show(), and handlers are mostly tied to its `owner` and
 * count or record into local variables. Touches start at world positions, so a control must be on
 * the stage before it is touched. Scrolling goes on after a finger lifts, so those tests run more
 * time before they read the final offset or page. Lists and tables take their rows from templates
 * in the same layout.
 */
#include "engine/ui/controls.h"
#include "engine/ui/layout_fixture.h"
#include "engine/ui/scroll_view.h"

namespace gb {
namespace {

using WidgetTest = LayoutFixture;

// The height of 100 is what the offsets expected in the list and table tests are worked out from.
constexpr const char* rowTemplate = R"(<Template name="Row"><Button height="100"/></Template>)";

TEST_F(WidgetTest, AButtonAnswersWhileItIsTouchableAndSpringsBack) {
    show(R"(<Button name="B" size="100" scale="2"/>)");
    auto& button = node<Button>("B");
    int taps = 0;
    button.onTap({&owner, [&] { ++taps; }});
    stage().press(middleOf("B"));
    EXPECT_LT(button.scaleX(), 2);
    // The finger leaves the button before it lifts, so the button must return to its own scale of
    // 2, not to 1, and count no tap.
    stage().move({0, 0});
    stage().release({0, 0});
    EXPECT_EQ(button.scaleX(), 2);
    EXPECT_EQ(taps, 0);

    // Dimming changes only the look, so the first of these two taps counts. Disabling stops the
    // second, which leaves the total at 1.
    button.setBright(false);
    tapAt(middleOf("B"));
    button.setEnabled(false);
    tapAt(middleOf("B"));
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, AControlThatIsSwitchedOffStaysOffWhicheverWayRoundItsHandlerIsBound) {
    // Each step is given the handler that counts the taps.
    using Step = std::function<void(Node&, const Callback<>&)>;
    const auto enable = [](bool on) -> Step {
        // The flag is captured by value because the step runs after enable() has returned.
        return [on](Node& control, const Callback<>&) { dynamic_cast<Button&>(control).setEnabled(on); };
    };
    const auto touchable = [](bool on) -> Step {
        return [on](Node& control, const Callback<>&) { control.setTouchable(on); };
    };
    const Step dim = [](Node& control, const Callback<>&) {
        dynamic_cast<Button&>(control).setBright(false);
    };
    const Step bindTap = [](Node& control, const Callback<>& tapped) { control.onTap(tapped); };
    // A touch handler hears of every phase, so only the end is passed on; otherwise one tap would
    // count more than once.
    const Step bindTouch = [](Node& control, const Callback<>& tapped) {
        control.onTouch({&control, [tapped](const Touch& touch) {
                             if (touch.phase == Touch::Phase::ended) tapped();
                         }});
    };
    struct Case {
        const char* what;
        const char* control;
        std::vector<Step> steps;
        int taps;
    };
    const char* button = R"(<Button name="C" size="100"/>)";
    const char* panel = R"(<Panel name="C" size="100"/>)";
    // Binding a handler makes a plain panel touchable, but must not undo an explicit switch-off,
    // whichever came first. Only switching it on again does that: disabled, bound, enabled gives 1
    // tap, while bound, disabled, bound again gives 0.
    const std::vector<Case> cases{
        {"disabled, then bound", button, {enable(false), bindTap}, 0},
        {"bound, then disabled", button, {bindTap, enable(false)}, 0},
        {"disabled, then bound to every phase", button, {enable(false), bindTouch}, 0},
        {"bound, disabled and bound again", button, {bindTap, enable(false), bindTap}, 0},
        {"disabled, bound and enabled again", button, {enable(false), bindTap, enable(true)}, 1},
        {"only dimmed", button, {dim, bindTap}, 1},
        {"a panel made untouchable, then bound", panel, {touchable(false), bindTap}, 0},
        {"a panel bound with no word on touches", panel, {bindTouch}, 1},
        {"a panel made touchable again", panel, {touchable(false), bindTap, touchable(true)}, 1},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        show(sample.control);
        Node& control = node("C");
        int taps = 0;
        // The handler refers to this round's counter, so the tap has to come before the round
        // ends.
        const Callback<> tapped{&owner, [&] { ++taps; }};
        for (const Step& step : sample.steps) step(control, tapped);
        tapAt(middleOf("C"));
        EXPECT_EQ(taps, sample.taps);
    }
}

TEST_F(WidgetTest, APaintedPanelKeepsTheTouchesOnItsFrameFromWhatLiesBeneathButNotFromWhatHoldsIt) {
    struct Case {
        const char* what;
        const char* panel;
        const char* reached;
    };
    // A panel that paints nothing, is made untouchable or has faded out lets the touch through to
    // the floor. In each case the key inside still answers, and so does the holder once it has a
    // handler.
    const std::vector<Case> cases{
        {"a picture", R"(background="ui.panel")", "key holder "},
        {"a colour", R"(fill="#30276f")", "key holder "},
        {"nothing painted", "", "key floor holder "},
        {"let through", R"(background="ui.panel" touchable="false")", "key floor holder "},
        {"faded out", R"(background="ui.panel" opacity="0")", "key floor holder "},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        Layout& layout = show(fmt::format(R"(<Panel name="Floor" inset="0"/>
<Panel name="Holder" size="300 200">
  <Panel name="P" inset="0" {}><Button name="Key" size="60" left="20" top="20"/></Panel>
</Panel>
)",
                                          sample.panel));
        Node& key = layout.child("Holder/P/Key");
        std::string notes;
        const auto note = [&](const char* word) {
            return Callback<>{&owner, [&notes, word] { notes += word; }};
        };
        node("Floor").onTap(note("floor "));
        key.onTap(note("key "));
        // 60 to the right of the middle is x = 210 within the holder, well clear of the key, which
        // spans 20 to 80, but still on the panel.
        const Vec2 frame = node("Holder").worldBounds().center() + Vec2{60, 0};
        tapAt(key.worldBounds().center());
        tapAt(frame);
        // Bound only after the first tap on the frame. Earlier, the holder itself would have taken
        // that tap, and it would not show whether the panel lets touches through to the floor.
        node("Holder").onTap(note("holder "));
        tapAt(frame);
        EXPECT_EQ(notes, sample.reached);
    }

    show(fmt::format(R"(<List name="L" size="400" gap="0" row="Card"/>
<Template name="Card"><Panel height="100" background="ui.card"/></Template>)"));
    auto& list = node<ListView>("L");
    for (int i = 0; i < 10; ++i) list.appendRow();
    // The rows are painted and so take touches themselves, but the drag must still reach the list.
    // Ten rows of 100 in a height of 400 leave 600 to scroll.
    drag(middleOf("L"), middleOf("L") + Vec2{0, 300});
    run(1);
    EXPECT_GT(list.offset(), 0) << "a list still drags by its painted rows";
}

TEST_F(WidgetTest, AButtonPressedWhileItPopsUpEndsAtItsFullSize) {
    show(R"(<Button name="B" size="100" scale="0.5"/>)");
    auto& button = node<Button>("B");
    button.run(act::scaleTo(0.2, 1));
    stage().press(middleOf("B"));
    // The action finishes while the button is held. The release must therefore settle at the
    // action's target of 1, not at the 0.5 the button had when it was pressed.
    run(0.3);
    stage().release(middleOf("B"));
    EXPECT_EQ(button.scaleX(), 1);
}

TEST_F(WidgetTest, ACopiedCheckBoxTogglesItselfAlone) {
    Layout& layout = show(R"(<CheckBox name="C" box="" tick=""/>)");
    auto& original = node<CheckBox>("C");
    // A clone carries no callbacks, so the toggling cannot depend on a handler taken over from the
    // original, and it must change the copy's own state.
    auto& copy = dynamic_cast<CheckBox&>(layout.adopt(original.clone()));
    tap(copy);
    EXPECT_TRUE(copy.selected());
    EXPECT_FALSE(original.selected());
}

TEST_F(WidgetTest, AnEditBoxCountsCharactersAndReportsItsEvents) {
    using Event = EditBox::Event;
    show(R"(<Edit name="E" limit="3" background=""/>)");
    auto& box = node<EditBox>("E");
    std::vector<Event> events;
    box.onEvent({&owner, [&](Event event) { events.push_back(event); }});
    tap(box);
    box.setComposition("ling");
    // While a composition is pending, enter belongs to the input method, so it must neither end
    // the editing nor report an event.
    box.pressKey(TextInput::Key::enter);
    // The line break is dropped and the limit counts characters, not bytes, so 灵纹兽 stays and 王 is
    // cut off. Going left and deleting backwards then removes 纹, which is the second change.
    box.insertText("灵\n纹兽王");
    box.pressKey(TextInput::Key::left);
    box.pressKey(TextInput::Key::backspace);
    box.pressKey(TextInput::Key::enter);
    EXPECT_EQ(box.text(), "灵兽");
    EXPECT_EQ(events,
              (std::vector{Event::began, Event::changed, Event::changed, Event::ended, Event::returned}));
}

TEST_F(WidgetTest, AnEditBoxDrawsItsTextThroughItsDisplayAndKeepsWhatWasTyped) {
    show(R"(<Edit name="E" background=""/>)");
    auto& box = node<EditBox>("E");
    // Every "*" is drawn as "星".
    box.setDisplay([](std::string_view text) {
        // Splits the text by bytes, which is enough for the ASCII typed here but would tear a
        // longer UTF-8 character apart.
        std::vector<TextRun> runs;
        for (const char c : text) runs.push_back({c == '*' ? "星" : std::string(1, c)});
        return runs;
    });
    box.setText("ab*");
    frame();
    // Relies on the label being the first child of the box's first child. Any other type there
    // makes the cast throw.
    const auto& shown = dynamic_cast<const Label&>(*box.children()[0]->children()[0]);
    EXPECT_EQ(shown.text(), "ab星");
    EXPECT_EQ(box.text(), "ab*");
}

TEST_F(WidgetTest, ADragScrollsAListInsteadOfPressingAndComesToRestInside) {
    show(fmt::format(R"(<List name="L" size="400" gap="0" row="Row"/>{})", rowTemplate));
    auto& list = node<ListView>("L");
    int taps = 0;
    for (int i = 0; i < 10; ++i) list.appendRow().onTap({&owner, [&] { ++taps; }});
    const Vec2 middle = middleOf("L");
    // Ten rows of 100 in a height of 400 allow offsets from 0 to 600. Dragging up raises the
    // offset, and the list must glide on after the release. The drag down by 900 pulls it below 0,
    // from where it has to return. Neither drag may count as a tap, though both begin on a button.
    drag(middle, middle + Vec2{0, 150});
    const float atRelease = list.offset();
    run(3);
    EXPECT_GT(list.offset(), atRelease);
    drag(middle, middle - Vec2{0, 900});
    EXPECT_LT(list.offset(), 0);
    run(3);
    EXPECT_EQ(list.offset(), 0);
    EXPECT_EQ(taps, 0);
    list.scrollToPercent(100, 0.2);
    run(0.3);
    EXPECT_EQ(list.offset(), 600);
}

TEST_F(WidgetTest, ATableKeepsOnlyTheRowsInSightAndItsOffset) {
    show(fmt::format(R"(<Table name="T" size="400" gap="0" columns="2" row="Row" empty="CLOSE"/>{})",
                     rowTemplate));
    auto& table = node<TableView>("T");
    const Callback<Node&, size_t> fill{&owner, [](Node& row, size_t i) { row.setTag(int(i)); }};
    table.show(10'000, fill);
    table.setOffset(table.offsetOf(5001));
    table.show(9'000, fill);
    // row() gives nothing for a row that is not built, so the test has to stop here before using
    // it.
    ASSERT_TRUE(table.row(5001));
    EXPECT_EQ(table.row(5001)->tag(), 5001);
    EXPECT_EQ(table.row(5001)->worldBounds().top(), table.worldBounds().top());
    // Four lines of two are 8 rows in sight, and the bound leaves room for a few more at the
    // edges, however many thousands there are.
    EXPECT_LE(table.content().children().size(), 12u);

    table.setLineLengths({50, 70});
    table.show(3, fill);
    // Items 0 and 1 share the first line of 50 and item 2 is on the second of 70, so its bottom
    // lies 120 below the top.
    EXPECT_EQ(table.row(2)->worldBounds().bottom(), table.worldBounds().top() - 120);
    EXPECT_FALSE(find("Empty"));
    table.show(0, fill);
    EXPECT_TRUE(find("Empty"));
}

TEST_F(WidgetTest, FillingARowMayMeasureOrScrollAListInsideIt) {
    show(R"(<Table name="T" size="400" row="Row"/>
            <Template name="Row"><Panel height="100"><Table name="In" inset="0" axis="horizontal" row="Cell"/></Panel>
            </Template><Template name="Cell"><Panel width="50"/></Template>)");
    auto& table = node<TableView>("T");
    // The inner table is filled while the outer one is still filling its row, so one show() runs
    // inside another. Row i gets i + 1 cells: row 3 has cells 0 to 3 and no cell 4.
    table.show(50, {&owner, [](Node& row, size_t i) { row.child<TableView>("In").show(i + 1, {}); }});
    table.setOffset(table.offsetOf(2));
    EXPECT_TRUE(table.row(3)->child<TableView>("In").row(3));
    EXPECT_FALSE(table.row(3)->child<TableView>("In").row(4));
}

TEST_F(WidgetTest, PagesTurnOnASidewaysDragThroughAListThatScrollsUpwards) {
    show(R"(<Pages name="P" size="400"><List name="L"><Panel height="900"/></List><Panel/></Pages>)");
    auto& pages = node<PageView>("P");
    std::vector<size_t> turns;
    pages.onPageTurn({&owner, [&](size_t page) { turns.push_back(page); }});
    const Vec2 middle = middleOf("P");
    // The upward drag goes to the list and turns nothing. The sideways drag of 30 is too short and
    // falls back to page 0, the one of 150 turns to page 1, and the next stays there because no
    // page follows. Each sideways drag reports the page it ends on.
    for (const Vec2 movement : {Vec2{0, 100}, Vec2{-30, 0}, Vec2{-150, 0}, Vec2{-150, 0}}) {
        drag(middle, middle + movement);
        run(3);
    }
    EXPECT_GT(node<ListView>("L").offset(), 0);
    EXPECT_EQ(turns, (std::vector<size_t>{0, 1, 1}));
    EXPECT_EQ(pages.offset(), 400);
}

TEST_F(WidgetTest, AFlickThatCatchesATurnDoesNotTurnBack) {
    show(R"(<Pages name="P" size="400"><Panel/><Panel/></Pages>)");
    auto& pages = node<PageView>("P");
    pages.scrollToPage(1);
    frame();
    // After a single frame the turn has hardly begun, so the finger catches the pages near the
    // first one. The quick flick must still end on page 1.
    drag(middleOf("P"), middleOf("P") + Vec2{-90, 0}, 0.1);
    run(1);
    EXPECT_EQ(pages.page(), 1u);
}

TEST_F(WidgetTest, PagesAreFilledWhenTheyComeNearAndWholeBeforeAnyOfThemShows) {
    show(R"(<Pages name="P" size="400" row="Page"/><Template name="Page"><Panel/></Template>)");
    auto& pages = node<PageView>("P");
    std::vector<size_t> filled;
    const Callback<Node&, size_t> fill{&owner, [&](Node& page, size_t i) {
                                           page.setTag(int(i));
                                           filled.push_back(i);
                                       }};
    const auto inSightAreFilled = [&] {
        for (Node* page : pages.content().children()) {
            // A tag below 0 marks a page that has not been filled, as the fill sets its index.
            // Pages that only touch the edge share no area and are not counted as in sight.
            if (!pages.worldBounds().intersection(page->worldBounds()).empty() && page->tag() < 0)
                return false;
        }
        return true;
    };
    pages.show(8, fill);
    frame();
    EXPECT_EQ(filled, (std::vector<size_t>{0, 1}));

    // A jump across the pages fills those on the way as they come near.
    pages.scrollToPage(5);
    for (int i = 0; i < 20; ++i) {
        // Checked after every frame, since an empty page might pass through the view in the middle
        // of the jump and be gone at its end.
        frame();
        ASSERT_TRUE(inSightAreFilled()) << "frame " << i;
    }
    std::ranges::sort(filled);
    // Page 6 is filled as the neighbour of page 5. Comparing the whole sorted list also shows that
    // no page was filled twice on the way.
    EXPECT_EQ(filled, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6}));

    // The finger brings the next page, filled already, and the turn fills the one after it.
    drag(middleOf("P"), middleOf("P") + Vec2{-150, 0});
    run(1);
    EXPECT_EQ(pages.page(), 6u);
    // The sorted list ended with 6, so a 7 at the back was added by this turn.
    EXPECT_EQ(filled.back(), 7u);

    // New pages start empty again.
    filled.clear();
    // Page 6 no longer exists among three pages. The check leaves open which page comes into view
    // and asks only that whatever shows is filled, with no more than three fills.
    pages.show(3, fill);
    frame();
    EXPECT_TRUE(inSightAreFilled());
    EXPECT_LE(filled.size(), 3u);
}

}  // namespace
}  // namespace gb

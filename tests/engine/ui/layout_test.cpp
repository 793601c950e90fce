/*
 * Writes small XML layouts, loads them through the fixture and checks the resulting nodes: their
 * frames, texts, styles and the errors logged for faulty input. Each call of show() writes a new
 * file and puts its layout on the stage, so node() then finds names in the latest one. Templates
 * are not shown by themselves; a test makes them by name and adopts the result. A translation
 * function must be set before show(), as texts may pass through it while the layout is built.
 */
#include "engine/ui/controls.h"
#include "engine/ui/layout_fixture.h"
#include "engine/ui/scroll_view.h"

namespace gb {
namespace {

using LayoutTest = LayoutFixture;

// Gives left, bottom, width and height in world units, with y counted upwards. The g format drops
// trailing zeros, so whole numbers appear without a point.
std::string frameOf(const Node& node) {
    const Rect box = node.worldBounds();
    return fmt::format("{:g} {:g} {:g} {:g}", box.left(), box.bottom(), box.size.width, box.size.height);
}

// With no pins a node is centred: (400 - 40) / 2 = 180 and (200 - 20) / 2 = 90. Opposite pins set
// the size instead, as in 400 - 10 - 30 = 360. In a row, the growing panel starts at 10 + 50 + 5 =
// 65 and takes what is left before the padding, 325.
TEST_F(LayoutTest, PinsAndFlowsGiveTheExpectedFrames) {
    // Hidden children and children with pins of their own take no room in a flow: the padded
    // column is 30 + 6 + 10 high plus 1 + 3 of padding, which makes 50, and ignores the child of
    // 300. A zoom is cut down to what fits the parent: 9 becomes 4 for a panel of 100 by 50, and 2
    // becomes 0.5 for one 800 wide. In the last case 200 - 40 - 80 leaves 80, shared by two
    // growing nodes, so A gets 80 + 40 = 120.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Panel name="A" size="40 20"/>)", "180 90 40 20"},
        {R"(<Panel name="A" size="40 20" right="10" top="5"/>)", "350 175 40 20"},
        {R"(<Panel name="A" left="10" right="30" height="50%" bottom="0"/>)", "10 0 360 100"},
        {R"(<Panel name="A" size="40" pos="25% 60" anchor="0 1" offset="1 2"/>)", "101 22 40 40"},
        {R"(<Row inset="0" pad="10" gap="5"><Panel size="50"/><Panel name="A" grow="1" self="stretch"/></Row>)",
         "65 10 325 180"},
        {R"(<Row inset="0" justify="between" align="end"><Panel size="50"/><Panel name="A" size="20"/></Row>)",
         "380 0 20 20"},
        {R"(<Column inset="0" align="stretch"><Panel size="50" visible="false"/><Panel name="A" size="20"/>
            </Column>)",
         "190 180 20 20"},
        {R"(<Column name="A" pad="1 2 3 4" gap="6"><Panel size="30"/><Panel size="50 10"/>
            <Panel size="300" top="0"/></Column>)",
         "172 75 56 50"},
        {R"(<Grid inset="0" columns="2" gap="20 10" justify="center"><Panel size="40"/><Panel size="40"/>
            <Panel name="A" size="40"/></Grid>)",
         "180 110 40 40"},
        {R"(<Panel name="A" size="100 50" zoom="1.5"/>)", "125 62.5 150 75"},
        {R"(<Panel name="A" size="100 50" zoom="9"/>)", "0 0 400 200"},
        {R"(<Panel name="A" size="800 100" zoom="2"/>)", "0 75 400 50"},
        {R"(<Column inset="0" align="stretch"><Panel height="100"/><Panel grow="1">
            <Panel name="A" size="50" zoom="4"/></Panel></Column>)",
         "150 0 100 100"},
        // A growing node keeps its basis where no room is left, and adds its share where some is.
        {R"(<Column inset="0" align="stretch"><Panel height="150"/><Panel name="A" grow="1" basis="80"/></Column>)",
         "0 -30 400 80"},
        {R"(<Column inset="0" align="stretch"><Panel height="40"/><Panel name="A" grow="1" basis="80"/>
            <Panel grow="1"/></Column>)",
         "0 40 400 120"},
    };
    for (const auto& [body, expected] : cases) {
        // The holder sits in the corner of the screen, so world coordinates equal those inside it.
        show(fmt::format(R"(<Panel size="400 200" left="0" bottom="0">{}</Panel>)", body));
        EXPECT_EQ(frameOf(node("A")), expected) << body;
    }
}

TEST_F(LayoutTest, APointAmongDigitsTakesHalfACell) {
    show(R"(<Row left="0" bottom="0"><Digits name="A" src="ui.digits_gold" literal="25"/>
            <Digits name="B" src="ui.digits_gold" literal="2.5"/></Row>)");
    // Two and a half cells against two give the factor 1.25.
    EXPECT_FLOAT_EQ(node("B").size().width, node("A").size().width * 1.25f);
}

TEST_F(LayoutTest, FlowsFollowTheirTextsAndKeepWhatCodeHasMoved) {
    show(
        R"(<Row left="0" bottom="0"><Text name="A" literal="一" fontSize="20"/><Panel name="B" size="10"/></Row>)");
    // The shift by 100 is kept on top of the flow's own place: three characters of 20 give 60 +
    // 100 = 160, and with the text hidden only the 100 remains.
    node("B").setPosition(node("B").position() + Vec2{100, 0});
    node<Label>("A").setText("一二三");
    EXPECT_NEAR(node("B").worldBounds().left(), 160, 1);
    node("A").setVisible(false);
    EXPECT_EQ(node("B").worldBounds().left(), 100);
}

TEST_F(LayoutTest, StylesComponentsAndTemplatesCombine) {
    layouts().translate = [](std::string_view key) { return fmt::format("<{}>", key); };
    Layout& layout = show(R"(
        <Color name="rust" value="#b7410e"/>
        <Style name="a" fontSize="30" color="rust" outline="1"/>
        <Style name="b" style="a" fontSize="40"/>
        <Component name="Box" caption="" note="">
          <Column><Text name="Caption" style="a b" outline="3" text="{caption}"/>
            <Text if="{note}" name="Note"/><Slot/></Column>
        </Component>
        <Template name="Boxed"><Box caption="K" tag="7"><Panel name="Inner"/></Box></Template>)");
    // Later styles win over earlier ones and the element's own attributes win over both: size 30
    // becomes 40, outline 1 becomes 3, and the colour comes through from the first style. The
    // caption passes through the component's parameter and then through translate. `note` is empty
    // by default, so its text is left out, while the panel lands in the slot.
    const Node& box = layout.adopt(layout.make("Boxed")->clone());
    const auto& caption = box.child<Label>("Caption");
    EXPECT_EQ(caption.text(), "<K>");
    EXPECT_EQ(caption.style().size, 40);
    EXPECT_EQ(caption.style().outline, 3);
    EXPECT_EQ(caption.style().color, Color::hex(0xb7410e));
    EXPECT_EQ(box.tag(), 7);
    EXPECT_TRUE(box.find("Inner"));
    EXPECT_FALSE(box.find("Note"));
}

TEST_F(LayoutTest, AFaultNamesItsLineAndGivesAnEmptyLayout) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Panel/>\n<Pannel/>", ".xml:3: there is no element <Pannel>"},
        {R"(<Panel widht="3"/>)", ".xml:2: <Panel> has no attribute \"widht\""},
        {R"(<Panel size="big"/>)", ".xml:2: size=\"big\""},
        {R"(<Text color="plaid"/>)", ".xml:2: color=\"plaid\""},
        {R"(<Text style="plaid"/>)", ".xml:2: there is no style"},
        {R"(<List row="Absent"/>)", ".xml:2: row=\"Absent\""},
        {R"(<Component name="Loop"><Loop/></Component><Loop/>)", "contains itself"},
        {R"(<Include file="Absent"/>)", "Absent.xml is missing"},
        {"<Panel>", ".xml:2: "},
    };
    for (const auto& [body, expected] : cases) {
        EXPECT_TRUE(show(body).children().empty());
        // Taking the errors in each round keeps one case's message from being counted in the next.
        const auto errors = logs.takeErrors();
        ASSERT_EQ(errors.size(), 1u) << body;
        EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
    }
}

TEST_F(LayoutTest, TheSharedStylesAndFramesPassInspection) {
    layouts().translate = [](std::string_view key) { return std::string(key); };
    Layout& layout = show(R"(
        <Page title="样式一览" close="true">
          <Tabs><Button name="Tab" style="tab" literal="道具"/><Button style="tab" literal="装备"/>
            <Button style="tab" literal="符文"><RedDot visible="true"/></Button></Tabs>
          <Column style="panel" grow="1" align="stretch"><Table name="List" row="Row" grow="1"/></Column>
          <Row justify="between"><CheckBox selected="true"/><Edit placeholder="请输入名字" width="280"/>
            <Bar percent="60"><Text style="small onArt" literal="60/100"/></Bar></Row>
        </Page>
        <Template name="Row">
          <Row style="card" height="120">
            <Column grow="1" align="stretch" gap="4">
              <Text style="name left" color="quality3" literal="体力药剂"/>
              <Text style="body dim" literal="恢复 30 点体力"/>
            </Column>
            <Button style="primary compact" literal="使用"/>
          </Row>
        </Template>
        <Template name="Box">
          <Dialog title="购买道具">
            <Heading text="说明"/>
            <Column style="inset" align="stretch">
              <Text style="body" literal="灵纹兽在战斗中获得经验，升级后各项属性都会提高，并有机会领悟新的技能。"/>
            </Column>
            <Row justify="between"><Field label="拥有"/><Text style="number" literal="战力 12.8万"/></Row>
            <Buttons><Button style="secondary" literal="取消"/><Button style="primary" literal="确定"/></Buttons>
          </Dialog>
        </Template>)");
    node<Button>("Tab").setHighlighted(true);
    node<TableView>("List").show(20, {});
    look("gallery-page");
    // Clears the shown page but not the templates, so "Box" can still be made from the same
    // layout.
    layout.removeAllChildren();
    layout.adopt(layout.make("Box"));
    look("gallery-dialog");
}

}  // namespace
}  // namespace gb

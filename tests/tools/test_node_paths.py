"""The check of the node paths that screens bind, on a small project of its own."""

import re
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from baker.node_paths import faults  # noqa: E402

STYLES = """<Layout>
  <Component name="Dialog" title="">
    <Column name="Dialog"><Slot/><Text if="{title}" name="Text_title" text="{title}"/></Column>
  </Component>
  <Component name="Dot"><Image name="Dot"/></Component>
</Layout>"""

SHOP = """<Layout>
  <Dialog title="SHOP">
    <Row name="Goods"><Button name="Button_buy"/></Row>
    <Table name="List" row="Line" empty="SHOP_EMPTY"/>
    <ItemCell name="Cell"/>
  </Dialog>
  <Template name="Line"><Row><Text name="Text_price"/></Row></Template>
</Layout>"""

HEADER = """class ShopView : public BaseView {
    void init() override;
};
class GuildShopView : public ShopView {};
class SaleView : public BaseView {
public:
    SaleView() : BaseView({.layout = "ShopView"}) {}
    void init() override { onTap("Goods/Button_buy", [] {}); }
};
"""


def shop(body):
    return f"void ShopView::init() {{\n{body}\n}}\n"


class NodePathsTest(unittest.TestCase):
    def faults(self, code, views=None):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            files = {
                "src/features/shop/shop_view.h": HEADER,
                "src/features/shop/shop_view.cpp": code,
                "views/styles.xml": STYLES,
                "views/ShopView.xml": SHOP,
                "views/GuildShopView.xml": "<Layout><Text name=\"Text_guild\"/></Layout>",
                **(views or {}),
            }
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            return list(faults(root, root / "views"))

    def test_finds_what_the_layout_has(self):
        bindings = [
            'onTap("Goods/Button_buy", [] {});',
            'label("Text_title").setText("");',  # from the component
            'child<TableView>("List").show(1, [](Node& row, size_t) { row.child("Text_price"); });',
            'child("Cell/Image_icon");',  # the item cell makes its own
            'child<Label>("List/Empty").setText("");',  # the words of an empty list
            'child("Text_guild");',  # a subclass's layout
            'add<Sprite>("ui.x").setName("Glow"); child("Glow");',
            'child("Goods").adopt(made).setName(fmt::format("Slot_{}", 1)); child("Slot_1/Text_price");',
            'if (Node* dot = find("Dot")) dot->removeFromParent();',  # a part of a component
            '// child("Nowhere");',
        ]
        for binding in bindings:
            with self.subTest(binding):
                self.assertEqual(self.faults(shop(binding)), [])

    def test_names_the_file_the_line_and_what_is_missing(self):
        cases = [
            ('onTap("Button_buy2", [] {});', 'GuildShopView and ShopView have no node "Button_buy2"'),
            ('button("Button_buy/Goods");', 'no node "Button_buy/Goods"'),
            ('row.child("Text_cost");', 'no node "Text_cost"'),
            ('if (find("Text_tally")) return;', 'no node "Text_tally"'),
        ]
        for binding, fault in cases:
            with self.subTest(binding):
                found = self.faults(shop(f"\n{binding}"))
                self.assertEqual(len(found), 1, found)
                self.assertRegex(found[0], f"^src/features/shop/shop_view.cpp:3: .*{re.escape(fault)}$")

    def test_follows_a_layout_named_in_the_code(self):
        found = self.faults(shop(""), {"views/ShopView.xml": "<Layout><Row name=\"Other\"/></Layout>"})
        self.assertEqual(found, ['src/features/shop/shop_view.h:8: ShopView has no node "Goods/Button_buy"'])

    def test_refuses_children_that_a_component_drops(self):
        found = self.faults(shop(""), {"views/GuildShopView.xml": "<Layout><Dot><Text/></Dot></Layout>"})
        self.assertEqual(found, ["GuildShopView.xml: <Dot> has no place for what it holds"])

    def test_holds_a_page_to_the_head_bar_that_its_view_asks_for(self):
        header = """class HiddenView : public BaseView {
public:
    HiddenView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}
};
class ShownView : public BaseView {
public:
    ShownView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}
};
"""
        room = [
            ("HiddenView.xml leaves room for the head bar that HiddenView hides", 3, "HiddenView", ' head="true"'),
            ("ShownView.xml has no room for the head bar that ShownView shows", 7, "ShownView", ""),
        ]
        for fault, line, view, wrong in room:
            with self.subTest(view):
                pages = {f"views/{name}.xml": f"<Layout><Page{attribute}/></Layout>"
                         for name, attribute in (("HiddenView", ""), ("ShownView", ' head="true"'))}
                files = {"src/features/map/map_views.h": header, **pages}
                self.assertEqual(self.faults(shop(""), files), [])
                files[f"views/{view}.xml"] = f"<Layout><Page{wrong}/></Layout>"
                self.assertEqual(self.faults(shop(""), files), [f"src/features/map/map_views.h:{line}: {fault}"])


if __name__ == "__main__":
    unittest.main()

"""The layering check of the includes, on files of its own."""

import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import check_includes  # noqa: E402


class Layers(unittest.TestCase):
    def faults(self, path, text, *more):
        """The faults of the first file, among the files given as path and text in turn."""
        files = {path: text, **dict(zip(more[::2], more[1::2]))}
        with tempfile.TemporaryDirectory() as root:
            for name, content in files.items():
                Path(root, name).parent.mkdir(parents=True, exist_ok=True)
                Path(root, name).write_text(content)
            with mock.patch.object(check_includes, "ROOT", Path(root)):
                return [fault for name in files for fault in check_includes.faults_in(Path(name))]

    def test_an_include_that_points_up_or_from_common_into_a_feature_fails(self):
        cases = [
            ("src/features/common/tips.cpp", '#include "features/shop/shop_buy_view.h"\n', 1),
            # The shared parts reach the screens above them through the navigation's headers only.
            ("src/features/common/tips.h", '#include "features/navigation/navigation.h"\n', 0),
            ("src/features/common/item_cell.cpp", '#include "features/navigation/item_details.h"\n', 0),
            ("src/features/common/tips.cpp", '#include "features/navigation/jumps.cpp"\n', 1),
            ("src/features/navigation/navigation.h", '#include "features/common/screen.h"\n', 0),
            ("src/features/navigation/navigation.h", '#include "features/shop/shop_view.h"\n', 1),
            ("src/features/navigation/item_details.h", '#include "features/bag/pack_view.h"\n', 1),
            ("src/features/common/activity_parts.cpp", '#include "features/bag/get_item_view.h"\n', 1),
            ("src/features/common/tips.cpp", '#include "features/common/screen.h"\n#include "frame/toast.h"\n', 0),
            ("src/features/shop/shop_view.cpp", '#include "features/shop/shop_proxy.h"\n', 0),
            ("src/features/shop/shop_view.cpp", '#include "features/common/screen.h"\n', 0),
            ("src/frame/toast.cpp", '#include "features/common/screen.h"\n', 1),
        ]
        for path, text, count in cases:
            with self.subTest(path=path, text=text):
                self.assertEqual(len(self.faults(path, text)), count)


class FeatureOrder(unittest.TestCase):
    """A feature includes common/, the navigation's headers and the folders below it, in a small order of its own."""

    def faults(self, *files):
        order = ("guide", "bag", "shop", "city")
        with mock.patch.object(check_includes, "RANK", {folder: rank for rank, folder in enumerate(order)}):
            return Layers.faults(self, *files)

    def test_a_feature_includes_only_what_stands_below_it(self):
        cases = [
            ("src/features/shop/shop_view.cpp", "features/bag/pack_proxy.h", 0),
            ("src/features/shop/shop_view.h", "features/guide/guide_mgr.h", 0),
            ("src/features/guide/guide_mgr.cpp", "features/shop/shop_proxy.h", 1),
            ("src/features/bag/pack_view.cpp", "features/shop/shop_view.h", 1),
            # What every feature may include, and what none but the navigation may.
            ("src/features/bag/pack_view.cpp", "features/city/main_view.h", 1),
            ("src/features/guide/guide_mgr.cpp", "features/common/screen.h", 0),
            ("src/features/guide/guide_mgr.cpp", "features/navigation/navigation.h", 0),
            ("src/features/guide/guide_mgr.cpp", "features/navigation/flow.cpp", 1),
            # The navigation's sources lead to every screen.
            ("src/features/navigation/jumps.cpp", "features/city/main_view.h", 0),
            # A folder that the order does not know, either way.
            ("src/features/mail/mail_view.cpp", "features/guide/guide_mgr.h", 1),
            ("src/features/shop/shop_view.cpp", "features/mail/mail_view.h", 1),
        ]
        for path, name, count in cases:
            with self.subTest(path=path, name=name):
                self.assertEqual(len(self.faults(path, f'#include "{name}"\n')), count)

    def test_two_folders_that_include_each_other_fail(self):
        faults = self.faults(
            "src/features/bag/pack_view.cpp", '#include "features/shop/shop_view.h"\n',
            "src/features/shop/shop_view.cpp", '#include "features/bag/pack_view.h"\n',
        )
        self.assertEqual(len(faults), 1)
        self.assertIn("features/bag/ stands below features/shop/", faults[0])


class InstallOrder(unittest.TestCase):
    """features.cpp installs common/, then the folders from the bottom of the order up."""

    FOLDERS = {"common": "Common", "guide": "Guide", "bag": "Bag", "shop": "Shop"}

    def faults(self, *calls, defined=FOLDERS, more=()):
        """The faults of a list of installs: a feature's name is its install's call, anything else a line as written;
        `more` gives other sources as path and text in turn."""
        order = ("guide", "bag", "shop", "city")
        files = {
            f"src/features/{folder}/install.cpp": f"void install{name}(Game& game) {{\n}}\n"
            for folder, name in defined.items()
        }
        files["src/features/shop/install_signs.cpp"] = "void installShopSigns(Game& game) {\n}\n"
        files.update(zip(more[::2], more[1::2]))
        body = "".join(f"    install{call}(game);\n" if call.isidentifier() else f"    {call}\n" for call in calls)
        files["src/app/features.cpp"] = f"void installGuide(Game&);\n\nvoid installFeatures(Game& game) {{\n{body}}}\n"
        with tempfile.TemporaryDirectory() as root:
            for name, content in files.items():
                Path(root, name).parent.mkdir(parents=True, exist_ok=True)
                Path(root, name).write_text(content)
            with (
                mock.patch.object(check_includes, "ROOT", Path(root)),
                mock.patch.object(check_includes, "RANK", {folder: rank for rank, folder in enumerate(order)}),
            ):
                return list(check_includes.install_order_faults())

    def test_installs_that_leave_the_order_of_the_folders_fail(self):
        in_order = ("Common", "Guide", "Bag", "Shop", "ShopSigns")
        cases = [
            (in_order, []),
            # A feature's second install follows its first, in either order.
            (("Common", "Guide", "Bag", "ShopSigns", "Shop"), []),
            (("Common", "Guide", "Shop", "Bag", "ShopSigns"),
             ["installBag of features/bag/ comes after installShop of features/shop/"]),
            (("Guide", "Common", "Bag", "Shop", "ShopSigns"),
             ["installCommon of features/common/ comes after installGuide"]),
            (("Common", "Guide", "Bag", "Guide", "Shop", "ShopSigns"),
             ["installGuide of features/guide/ comes after installBag", "installGuide is called 2 times"]),
            (("Common", "Guide", "Shop", "ShopSigns"), ["installBag of features/bag/ is never called"]),
            ((*in_order, "Mail"), ["installMail is defined in no folder"]),
        ]
        for calls, expected in cases:
            with self.subTest(calls=calls):
                faults = self.faults(*calls)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, words in zip(faults, expected):
                    self.assertIn(words, fault)

    def test_an_install_out_of_the_lists_sight_fails(self):
        bag_calls_shop = "void installBag(Game& game) {\n    installShop(game);\n}\n"
        cases = [
            # Commented out, it is never called.
            (("Common", "Guide", "// installBag(game);", "Shop", "ShopSigns"), (),
             ["installBag of features/bag/ is never called"]),
            (("Common", "Guide", "/*", "installBag(game);", "*/", "Shop", "ShopSigns"), (),
             ["installBag of features/bag/ is never called"]),
            # Called from another install as well, it would run before what it connects to.
            (("Common", "Guide", "Bag", "Shop", "ShopSigns"), ("src/features/bag/install.cpp", bag_calls_shop),
             ["src/features/bag/install.cpp: calls installShop, which only src/app/features.cpp calls"]),
            (("Common", "Guide", "Bag", "Shop", "ShopSigns"),
             ("src/features/bag/install.cpp", "void installBag(Game& game) {\n    // installShop(game);\n}\n"), []),
        ]
        for calls, more, expected in cases:
            with self.subTest(calls=calls, more=more):
                faults = self.faults(*calls, more=more)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, words in zip(faults, expected):
                    self.assertIn(words, fault)

    def test_a_folder_outside_the_order_fails(self):
        faults = self.faults("Common", "Guide", "Bag", "Shop", "ShopSigns", "Mail",
                             defined={**self.FOLDERS, "mail": "Mail"})
        self.assertEqual(len(faults), 1)
        self.assertIn("features/mail/ of installMail has no place in FEATURE_ORDER", faults[0])


def faults_of_one(check, path, text):
    """What a check of one file finds in a file of that path and text."""
    with tempfile.TemporaryDirectory() as root:
        Path(root, path).parent.mkdir(parents=True, exist_ok=True)
        Path(root, path).write_text(text)
        with mock.patch.object(check_includes, "ROOT", Path(root)):
            return list(check(Path(path)))


class Roads(unittest.TestCase):
    """Each jump of the navigation's headers is taken through its function, wherever the screen lies."""

    def faults(self, path, text):
        return faults_of_one(check_includes.road_faults, path, text)

    def test_a_jump_taken_by_a_road_of_its_own_fails_and_names_the_function(self):
        opens = "pages()->changeView(ShopView::rechargePage, _viewname::SHOP);\n"
        cases = [
            ("src/features/city/main_view.cpp", opens, "G_GoReCharge"),
            # A signal that the shop follows is a second road too.
            ("src/features/shop/install.cpp", "proxy().pack->short.connect(&game, [] { " + opens + "});\n",
             "G_GoReCharge"),
            ("src/features/city/main_view.cpp", "proxy().Active->reqSwitchState(3017, SwitchType::everySingle);\n",
             "openEverySingle"),
            ("src/features/navigation/jumps.cpp", opens, None),
            ("src/features/shop/shop_view.cpp", "initClickPage(rechargePage);\n", None),
            ("src/features/city/main_view.cpp", "// Not ShopView::rechargePage but G_GoReCharge.\nG_GoReCharge();\n", None),
        ]
        for path, text, instead in cases:
            with self.subTest(path=path, text=text):
                faults = self.faults(path, text)
                self.assertEqual(len(faults), 1 if instead else 0, faults)
                if instead:
                    self.assertIn(instead, faults[0])


class Hiding(unittest.TestCase):
    """The screens that hide are the few that follow their signals in their own name."""

    def test_a_screen_that_hides_outside_the_list_fails(self):
        cases = [
            ("src/features/settings/set_view.cpp", "mgr().ViewMgr->hideView(getPathName());\n", 1),
            ("src/features/bag/pack_view.h", "PackView() : BaseView({.showtype = view_show_type::UI, .viewSave = true}) {}\n", 1),
            ("src/features/bag/pack_view.cpp", "setClose(view_close_type::HIDE);\n", 1),
            ("src/features/profile/role_view.cpp", "mgr().ViewMgr->hideView(getPathName());\n", 0),
            ("src/features/tower/climb_tower_view.h", "ClimbTowerView() : BaseView({.viewSave = true}) {}\n", 0),
            # The view manager is what hides them.
            ("src/frame/view_mgr.cpp", "void ViewMgr::hideView(std::string_view path) {}\n", 0),
            ("src/features/bag/pack_view.cpp", "// Not hideView(), which would keep it.\ncloseSelfView();\n", 0),
        ]
        for path, text, count in cases:
            with self.subTest(path=path, text=text):
                faults = faults_of_one(check_includes.hiding_faults, path, text)
                self.assertEqual(len(faults), count, faults)
                if count:
                    self.assertIn("HIDING", faults[0])


if __name__ == "__main__":
    unittest.main()

"""Runs the baker as the build does, on a small project of its own."""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6"><path d="M0 0H9V5Z"/></svg>'
RECIPE = """
from baker import picture
from world.sizes import WIDTH
picture("ui.box", f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="6"/>', slice=2)
"""
BOX = "res/pictures/ui/box.png"


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.build = self.root / "build"
        shutil.copytree(TOOLS / "baker", self.root / "tools/baker")
        shutil.copy(TOOLS / "bake.py", self.root / "tools")
        self.write({"content/art/box.py": RECIPE, "content/world/sizes.py": "WIDTH = 20"})

    def write(self, files):
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)

    def run_baker(self, *options):
        command = [sys.executable, "-B", self.root / "tools/bake.py", self.build, *options]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def bake(self):
        result = self.run_baker()
        self.assertEqual(result.returncode, 0, result.stderr)

    def baked(self, name):
        return json.loads((self.build / "res" / name).read_text())

    def pixels(self, path):
        return struct.unpack_from(">II", (self.build / path).read_bytes(), 16)

    def test_merges_the_files_of_all_features(self):
        self.write({
            "content/text/a.json": '{"A": "甲"}',
            "content/text/b.json": '{"B": "乙"}',
            "content/tables/shop/a.json": '{"10": {"id": 10}}',
            "content/tables/shop/b.py": "def rows(): return [{'id': 9}]",
        })
        self.bake()
        self.assertEqual(self.baked("text.json"), {"A": "甲", "B": "乙"})
        self.assertEqual(list(self.baked("conf/shop.json")), ["9", "10"])
        self.assertEqual(
            self.baked("images.json"),
            {"names": {"ui.box": BOX}, "images": {BOX: {"size": [20, 6], "slice": [2, 2, 2, 2]}}},
        )
        self.assertEqual(self.pixels(BOX), (40, 12))

    def test_follows_imports_and_leaves_the_rest_alone(self):
        self.write({"content/art/ui.still.svg": SQUARE})
        self.bake()
        still = self.build / "res/pictures/ui/still.png"
        written = still.stat().st_mtime_ns
        self.write({"content/world/sizes.py": "WIDTH = 30"})
        self.bake()
        self.assertEqual(self.pixels(BOX), (60, 12))
        self.assertEqual(still.stat().st_mtime_ns, written)

    def test_removes_stale_files_and_survives_an_emptied_cache(self):
        self.write({"content/art/ui.old.svg": SQUARE})
        self.bake()
        (self.root / "content/art/ui.old.svg").unlink()
        (self.build / BOX).unlink()
        shutil.rmtree(self.root / "cache")
        self.bake()
        self.assertFalse((self.build / "res/pictures/ui/old.png").exists())
        self.assertEqual(self.pixels(BOX), (40, 12))

    def test_has_nothing_to_do_on_the_second_run_after_an_emptied_cache(self):
        self.bake()
        shutil.rmtree(self.root / "cache")
        self.bake()
        state = self.build / "baked.pickle"
        written = state.stat().st_mtime_ns
        self.bake()
        self.assertEqual(state.stat().st_mtime_ns, written)

    def test_packs_pictures_with_the_packer_of_the_build_once_for_each_form(self):
        runs = self.root / "runs"
        packer = self.build / "glyphbeast-pack"
        self.build.mkdir()
        packer.write_text(
            f"#!{sys.executable}\n"
            "import sys\n"
            f"open({str(runs)!r}, 'a').write(' '.join(sys.argv[1:]) + '\\n')\n"
            "if sys.argv[1:] == ['--form']: print(open(sys.argv[0] + '.form').read()); sys.exit()\n"
            "for source, target in zip(sys.argv[1::2], sys.argv[2::2]):\n"
            "    open(target, 'wb').write(b'PACKED' + open(source, 'rb').read())\n"
        )
        packer.chmod(0o755)
        (self.build / "glyphbeast-pack.form").write_text("1")
        self.bake()
        box = (self.build / BOX).read_bytes()
        self.assertTrue(box.startswith(b"PACKED\x89PNG"))
        self.bake()
        self.assertEqual(runs.read_text().count("\n"), 3, "the second run only asks for the form")
        (self.build / "glyphbeast-pack.form").write_text("2")
        self.bake()
        self.assertEqual(runs.read_text().count("\n"), 5)
        self.assertEqual((self.build / BOX).read_bytes(), box)

    def test_refusals_name_the_fault_and_its_files(self):
        cases = [
            ({"content/text/a.json": '{"K": "1"}', "content/text/b.json": '{"K": "2"}'}, "a.json and in"),
            ({"content/text/a.json": '{"K": 1, "K": 1}'}, 'a.json: the key "K" is given twice'),
            ({"content/art/ui.box.svg": SQUARE}, "box.py and in content/art/ui.box.svg"),
            ({"content/art/bad.py": "1 / 0"}, "content/art/bad.py"),
            ({"src/a.cpp": 'tr("NOWHERE")'}, "src/a.cpp: nobody supplies the text NOWHERE"),
            ({"src/a.cpp": "play(404801);"}, "src/a.cpp: nobody supplies the effect 404801"),
            ({"content/views/A.xml": '<Image src="ui.none"/>'}, "A.xml: nobody supplies the picture ui.none"),
            ({"content/tables/item.json": '{"221000001": {"src": 7}}'}, "item 221000001 has no icon"),
            ({"content/tables/gift.json": '{"1": {"gifts": [[221000001, 5]]}}'}, "gives the item 221000001"),
            ({"content/world/contest_shop.py": "SHARES = {1: 50}",
              "content/tables/lwds_shopitem.json": '{"3": {"shopid": 1, "oldprice": 1700, "buyprice": 860}}'},
             "row 3 sells at 860, not at 50% of 1700"),
            ({"content/tables/shop_item.json": '{"1": {"mid": 221000001, "money_type": 2, "money_price": 1280}}',
              "content/tables/parade_shop.json": '{"7": {"itemId": 221000001, "amount": 1, "original_price": 420}}'},
             "item 221000001 is priced at odds with itself (shop_item 1: 1 for 1280, parade_shop 7: 1 for 420)"),
            ({"content/world/prices.py": "WORTH = {221000001: 1280}",
              "content/tables/act_crystal_exchange.json": '{"3": {"awardList": [[221000001, 2]], "price": 840}}'},
             "(act_crystal_exchange 3: 2 for 840, worth 1280)"),
            ({"content/world/prices.py": "WORTH = {221000001: 500, 221051001: 0.001}",
              "content/tables/special_palace_conf.json":
                  '{"9": {"flag": 1, "gifts": [[221000001, 1], [221051001, 200000]], "original_price": 3000}}'},
             "special_palace_conf row 9 shows 3000 as the old price of goods worth 700"),
            ({"content/world/prices.py": "WORTH = {221000001: 12}",
              "content/tables/open_act_jhsd.json": '{"3": {"gifts": [[221000001, 1300]], "price": 9040}}',
              "content/tables/special_palace_conf.json":
                  '{"3": {"flag": 1, "gifts": [[221000001, 1300]], "price": 14820, "original_price": 15600}}'},
             "special_palace_conf row 3 shows 15600 as its old price, where the open-server palace sells it for 9040"),
            ({"content/tables/open_act_jhsd.json": '{"3": {"gifts": [[221000001, 1300]], "price": 9040}}',
              "content/tables/special_palace_conf.json":
                  '{"3": {"flag": 1, "gifts": [[221000001, 1300]], "price": 9040, "original_price": 9040}}'},
             "special_palace_conf row 3 sells for 9040, no less than its old price"),
            ({"content/tables/vip_shop.json":
                  '{"5": {"goodsConf": [[221000001, 1], [221000002, 1]], "old_price": 30}}'},
             "vip_shop row 5 sells 221000001 in a package, which has no worth to price it by"),
            ({"content/tables/tiers.json": '{"1": {"id": 1, "quota": 300, "gifts": [[221000001, 2]]}, '
                                           '"2": {"id": 2, "quota": 500, "gifts": [[221000001, 2]]}, '
                                           '"3": {"id": 3, "quota": 1000, "gifts": [[221000001, 5]]}}'},
             "table tiers row 2 gives no more at 500 than row 1 at 300"),
        ]
        self.assertEqual(self.run_baker("--verify").stderr, "")
        for files, message in cases:
            self.write(files)
            result = self.run_baker("--verify")
            for name in files:
                (self.root / name).unlink()
            with self.subTest(message):
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

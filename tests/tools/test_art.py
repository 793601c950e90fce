"""What the screens rely on in the generated creatures and scenery."""

import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from creatures import Look, Portrait
from creatures.paths import symmetric
from creatures.portrait import PLANS
from scenery import interior, land_map, vista

BUILDS = {"golem": "rock"}


class ArtTest(unittest.TestCase):
    def test_a_half_is_closed_by_its_mirror_image(self):
        self.assertEqual(symmetric("M0 -9Q8 -6 5 1L0 4"), "M0 -9Q8 -6 5 1L0 4L-5 1Q-8 -6 -0 -9Z")

    def test_every_plan_keeps_to_its_height_and_gives_each_definition_its_own_id(self):
        for plan in PLANS:
            with self.subTest(plan):
                look = Look(plan, "fire", "red", build=BUILDS.get(plan, ""), wings="bat")
                figure = Portrait(look, 4).figure(300)
                self.assertTrue(200 <= figure.height <= 300)
                ids = [node.get("id")
                       for node in ElementTree.fromstring(str(figure)).iter() if node.get("id")]
                self.assertEqual(len(ids), len(set(ids)))

    def test_a_scene_has_the_size_asked_for_and_is_the_same_each_time(self):
        for draw, name in ((vista, "snow"), (land_map, "swamp"), (interior, "vault")):
            with self.subTest(name):
                banner = draw(name, (601, 217))
                self.assertEqual((banner.width, banner.height), (601, 217))
                self.assertEqual(str(banner), str(draw(name, (601, 217))))

"""The layering check of the includes, on files of its own."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import check_includes  # noqa: E402


class Layers(unittest.TestCase):
    def faults(self, path, text):
        with tempfile.TemporaryDirectory() as root:
            file = Path(root, path)
            file.parent.mkdir(parents=True)
            file.write_text(text)
            saved, check_includes.ROOT = check_includes.ROOT, Path(root)
            try:
                return list(check_includes.faults_in(Path(path)))
            finally:
                check_includes.ROOT = saved

    def test_an_include_that_points_up_or_from_common_into_a_feature_fails(self):
        cases = [
            ("src/features/common/tips.cpp", '#include "features/shop/shop_buy_view.h"\n', 1),
            ("src/features/common/tips.h", '#include "features/navigation/navigation.h"\n', 1),
            ("src/features/common/activity_parts.cpp", '#include "features/bag/get_item_view.h"\n', 1),
            ("src/features/common/tips.cpp", '#include "features/common/screen.h"\n#include "frame/toast.h"\n', 0),
            ("src/features/shop/shop_view.cpp", '#include "features/guild/guild_proxy.h"\n', 0),
            ("src/features/shop/shop_view.cpp", '#include "features/common/screen.h"\n', 0),
            ("src/frame/toast.cpp", '#include "features/common/screen.h"\n', 1),
        ]
        for path, text, count in cases:
            with self.subTest(path=path, text=text):
                self.assertEqual(len(self.faults(path, text)), count)


if __name__ == "__main__":
    unittest.main()

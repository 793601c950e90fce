"""Fails on an include that points up the layers or up the order of the features, or that shows a third-party
header to the screens, on a list of installs in src/app/features.cpp that leaves the order of the features or on
an install that another source calls, on a jump of the navigation's that a source outside it takes by another
road, and on a screen that hides beyond the few that follow their signals in their own name."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ORDER_FILE = "tools/check_includes.py"
INCLUDE = re.compile(r'^#include ([<"])(.+)[>"]', re.M)

# A layer may include itself and the layers of a lower rank.
RANKS = {"engine": 0, "message": 1, "conf": 1, "cache": 2, "net": 3, "frame": 4, "features": 5, "app": 6}
STAND_IN_MAY_INCLUDE = {"devserver", "engine", "message", "conf", "cache"}
# Within features/, a folder includes common/, the navigation's headers and the folders before it here, from the
# bottom up, so that no chain of includes among the folders closes on itself; docs/architecture.md says why each
# stands where it does.
# The navigation's sources, which lead to every screen, stand above them all.
FEATURE_ORDER = (
    "guide", "hatch", "double_eleven", "update", "login", "chat", "redbag", "shop", "task",
    "recharge", "event_shops", "ticket_lottery", "lottery_wheels", "daily_welfare", "ranking", "limited",
    "monopoly", "lucky_star", "activity", "guessing", "fruit", "rune", "science", "leader", "compose", "draw",
    "equipment", "card", "formation", "bag", "battle", "player", "adventure", "big_world", "boss", "camp",
    "dungeon", "tower", "arena", "contest", "cross", "guild", "island", "mail", "friend", "settings", "profile",
    "campaign", "city",
)
RANK = {folder: rank for rank, folder in enumerate(FEATURE_ORDER)}
LIGHT_HEADERS = re.compile(r"\w+|fmt/core\.h|boost/(describe|mp11)\b.*")
# features.cpp installs common/, then the folders from the bottom of FEATURE_ORDER up, so that whatever an install
# connects to, which stands below it, is there. The navigation, which leads to every screen, installs nothing.
INSTALLS = Path("src/app/features.cpp")
INSTALLED_FIRST = ("common",)
INSTALL_DEFINITION = re.compile(r"^void (install\w+)\(Game& \w+\) \{", re.M)
INSTALL_CALL = re.compile(r"^\s+(install\w+)\(game\);", re.M)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
NAVIGATION = "src/features/navigation/"
# Each jump that the navigation's headers offer has one road, their function: anywhere else, what the function
# does to take the jump stands only in the files that define it. Each road: what it reaches, the pattern of the
# step that takes it, the function to call instead and the files, besides the navigation's sources, that hold it.
ROADS = (
    ("the recharge page", re.compile(r"\brechargePage\b"), "G_GoReCharge",
     ("src/features/shop/shop_view.h", "src/features/shop/shop_view.cpp")),
    ("the activity hubs", re.compile(r"\breqSwitchState\("), "openActivity, openLimitedActivity or openEverySingle",
     ("src/features/activity/active_proxy.h", "src/features/activity/active_proxy.cpp")),
    ("a stage of the campaign", re.compile(r"\bsetJumpToData\("), "G_GotoChapter",
     ("src/features/campaign/copy_proxy.h",)),
    ("the lineup's runes", re.compile(r"\bCallbtnFuben\("), "showLineupRunes",
     ("src/features/formation/formation_view.h", "src/features/formation/formation_view.cpp",
      "src/features/formation/formation_view_worn.cpp")),
)
# The screens that hide, kept rather than closed when they leave: the role's screen under the settings, and those
# that outlive their scene while a battle stands. The listeners that the installs connect reach a screen whatever
# its state, so a screen that hides follows its signals in its own name, from its init.
HIDES = re.compile(r"\bhideView\(|\bview_close_type::HIDE\b|\.viewSave = true\b")
HIDING = (
    "src/features/profile/role_view.cpp",
    "src/features/campaign/chapter_view.h",
    "src/features/arena/athletics_view.h",
    "src/features/tower/climb_tower_view.h",
)


def layer_of(path):
    return path.parts[1] if path.parts[0] == "src" else path.parts[0]


def may_include(layer, other):
    if layer == "devserver":
        return other in STAND_IN_MAY_INCLUDE
    return other == layer or (other in RANKS and RANKS[other] < RANKS[layer])


def feature_of(path):
    """The folder under src/features that holds the file, or None."""
    return path.parts[2] if path.parts[:2] == ("src", "features") and len(path.parts) > 3 else None


def is_navigation_header(name):
    return name.startswith("features/navigation/") and name.endswith(".h")


def common_may_include(name):
    """What several features share stands below them all: features/common includes no other feature, and reaches
    their screens through the navigation's headers."""
    return not name.startswith("features/") or name.startswith("features/common/") or is_navigation_header(name)


def navigation_header_may_include(name):
    """The navigation's headers, which every folder includes, include no feature but common/."""
    return not name.startswith("features/") or name.startswith(("features/common/", "features/navigation/"))


def included_feature(name):
    """The feature folder of an included header, or None."""
    parts = name.split("/")
    return parts[1] if parts[0] == "features" and len(parts) > 2 else None


def feature_may_include(feature, other, name):
    """Whether a file of one feature folder may include a header of another, by FEATURE_ORDER."""
    if other in (feature, "common") or feature == "navigation":
        return True
    if other == "navigation":
        return is_navigation_header(name)
    if feature not in RANK or other not in RANK:
        return False
    return RANK[other] < RANK[feature]


def order_faults(path, name):
    feature, other = feature_of(path), included_feature(name)
    if feature in (None, "common", "navigation") or other is None:
        return
    for folder in (feature, other):
        if folder not in RANK and folder not in ("common", "navigation"):
            yield f"{path}: features/{folder}/ has no place in FEATURE_ORDER ({ORDER_FILE}); give it one"
            return
    if not feature_may_include(feature, other, name):
        yield (f'{path}: features/{feature}/ stands below features/{other}/ and may not include "{name}": reach'
               f" its screens through a function of features/navigation/navigation.h, or raise a signal of"
               f" features/{feature}/'s own that features/{other}/ follows")


def faults_in(path):
    layer = layer_of(path)
    for bracket, name in INCLUDE.findall((ROOT / path).read_text()):
        if bracket == '"' and not may_include(layer, name.split("/")[0]):
            yield (f'{path}: {layer}/ may not include "{name}": a lower layer reaches a higher one through a'
                   f" Signal or a small interface of its own")
        if bracket == '"' and feature_of(path) == "common" and not common_may_include(name):
            yield (f"{path}: features/common/ includes no other feature but the navigation's headers, not"
                   f' "{name}": reach its screens through a function of features/navigation/navigation.h, or'
                   f" raise a signal that the feature follows")
        navigation_header = feature_of(path) == "navigation" and path.suffix == ".h"
        if bracket == '"' and navigation_header and not navigation_header_may_include(name):
            yield f'{path}: the navigation\'s headers include no feature but common/, not "{name}"'
        if bracket == '"':
            yield from order_faults(path, name)
        if bracket == "<" and path.suffix == ".h" and layer != "devserver" and not LIGHT_HEADERS.fullmatch(name):
            yield f"{path}: <{name}> belongs in a source file"


def install_folders():
    """The feature folder of each install function, by the sources that define them."""
    return {
        name: path.parent.name
        for path in sorted((ROOT / "src/features").glob("*/*.cpp"))
        for name in INSTALL_DEFINITION.findall(path.read_text())
    }


def install_order_faults():
    """Each feature's installs once, and in the order of the folders, and nowhere but in features.cpp."""
    text = COMMENT.sub("", (ROOT / INSTALLS).read_text())
    calls = INSTALL_CALL.findall(text.partition("void installFeatures(")[2])
    folders = install_folders()
    ranks = {**{folder: rank - len(INSTALLED_FIRST) for rank, folder in enumerate(INSTALLED_FIRST)}, **RANK}
    above = None
    for call in calls:
        folder = folders.get(call)
        if folder is None:
            yield f"{INSTALLS}: {call} is defined in no folder of src/features"
        elif folder not in ranks:
            yield f"{INSTALLS}: features/{folder}/ of {call} has no place in FEATURE_ORDER ({ORDER_FILE})"
        elif above and ranks[folder] < ranks[folders[above]]:
            yield (f"{INSTALLS}: {call} of features/{folder}/ comes after {above} of features/{folders[above]}/,"
                   f" which stands above it")
        else:
            above = call
    for call in sorted(set(calls)):
        if calls.count(call) > 1:
            yield f"{INSTALLS}: {call} is called {calls.count(call)} times"
    for name, folder in folders.items():
        if name not in calls:
            yield f"{INSTALLS}: {name} of features/{folder}/ is never called"
    yield from installs_elsewhere(folders)


def installs_elsewhere(folders):
    """An install that another source calls would run outside the order, where this check cannot see it."""
    called = re.compile(rf"\b({'|'.join(folders)})\(") if folders else None
    for path in sorted((ROOT / "src").rglob("*")):
        if not called or path.suffix not in (".h", ".cpp") or path.relative_to(ROOT) == INSTALLS:
            continue
        text = INSTALL_DEFINITION.sub("", COMMENT.sub("", path.read_text()))
        for name in sorted(set(called.findall(text))):
            yield f"{path.relative_to(ROOT)}: calls {name}, which only {INSTALLS} calls"


def road_faults(path):
    """Each step of ROADS that a source outside the navigation and the files that define it takes."""
    name = path.as_posix()
    if name.startswith(NAVIGATION):
        return
    text = COMMENT.sub("", (ROOT / path).read_text())
    for reached, step, instead, holders in ROADS:
        if name not in holders and step.search(text):
            yield f"{path}: reaches {reached} by a road of its own; call {instead} of features/navigation/navigation.h"


def hiding_faults(path):
    """A screen that hides, in a source of the features that HIDING does not list."""
    name = path.as_posix()
    if not name.startswith("src/features/") or name in HIDING:
        return
    if HIDES.search(COMMENT.sub("", (ROOT / path).read_text())):
        yield (f"{path}: hides a screen, which the installs' listeners reach while it is hidden; let it follow its"
               f" signals in its own name, from its init (docs/architecture.md, Lifetimes), and add it to HIDING"
               f" ({ORDER_FILE})")


def main():
    paths = [path.relative_to(ROOT) for top in ("src", "devserver") for path in (ROOT / top).rglob("*")]
    paths = [path for path in sorted(paths) if path.suffix in (".h", ".cpp")]
    faults = [fault for path in paths for fault in faults_in(path)]
    faults += [fault for path in paths if path.parts[0] == "src" for fault in road_faults(path)]
    faults += [fault for path in paths for fault in hiding_faults(path)]
    faults += install_order_faults()
    for fault in faults:
        print(fault, file=sys.stderr)
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main())

"""Fails on an include that points up the layers, or that shows a third-party header to the screens."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^#include ([<"])(.+)[>"]', re.M)

# A layer may include itself and the layers of a lower rank.
RANKS = {"engine": 0, "message": 1, "conf": 1, "cache": 2, "net": 3, "frame": 4, "features": 5, "app": 6}
STAND_IN_MAY_INCLUDE = {"devserver", "engine", "message", "conf", "cache"}
LIGHT_HEADERS = re.compile(r"\w+|fmt/core\.h|boost/(describe|mp11)\b.*")


def layer_of(path):
    return path.parts[1] if path.parts[0] == "src" else path.parts[0]


def may_include(layer, other):
    if layer == "devserver":
        return other in STAND_IN_MAY_INCLUDE
    return other == layer or (other in RANKS and RANKS[other] < RANKS[layer])


def feature_of(path):
    """The folder under src/features that holds the file, or None."""
    return path.parts[2] if path.parts[:2] == ("src", "features") and len(path.parts) > 3 else None


def common_may_include(name):
    """What several features share stands below them all: features/common includes no other feature."""
    return not name.startswith("features/") or name.startswith("features/common/")


def faults_in(path):
    layer = layer_of(path)
    for bracket, name in INCLUDE.findall((ROOT / path).read_text()):
        if bracket == '"' and not may_include(layer, name.split("/")[0]):
            yield f'{path}: {layer}/ may not include "{name}"'
        if bracket == '"' and feature_of(path) == "common" and not common_may_include(name):
            yield f'{path}: features/common/ includes no other feature, not "{name}"'
        if bracket == "<" and path.suffix == ".h" and layer != "devserver" and not LIGHT_HEADERS.fullmatch(name):
            yield f"{path}: <{name}> belongs in a source file"


def main():
    paths = [path.relative_to(ROOT) for top in ("src", "devserver") for path in (ROOT / top).rglob("*")]
    faults = [fault for path in sorted(paths) if path.suffix in (".h", ".cpp") for fault in faults_in(path)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main())

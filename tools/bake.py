"""Bakes content/ into res/ in a build folder. docs/content.md says how content is written."""

import argparse
import sys
from pathlib import Path

from baker.errors import ContentError
from baker.oven import bake
from baker.verify import verify

ROOT = Path(__file__).resolve().parent.parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the folder that gets res/")
    parser.add_argument("--verify", action="store_true", help="also check that all that is named exists")
    args = parser.parse_args()
    try:
        bake(ROOT, args.build)
        if args.verify:
            verify(ROOT, args.build)
    except ContentError as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()

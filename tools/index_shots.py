"""Writes an index.html that shows every screenshot of a folder, the two heights side by side."""

import html
import itertools
import sys
from pathlib import Path
from urllib.parse import quote

HEAD = """<!doctype html>
<meta charset="utf-8">
<title>Glyphbeast screens</title>
<style>
  body { background: #171140; color: #fff; font-family: sans-serif; display: flex; flex-wrap: wrap }
  img { width: 320px; margin: 4px; vertical-align: top }
</style>
"""


def screen_of(shot):
    return shot.stem.rpartition("-")[0]


def figure(screen, shots):
    images = "".join(f'<img loading="lazy" src="{quote(shot.name)}">' for shot in shots)
    return f"<figure><figcaption>{html.escape(screen)}</figcaption>{images}</figure>\n"


def main():
    folder = Path(sys.argv[1])
    shots = sorted(folder.glob("*.png"), key=lambda shot: (screen_of(shot), len(shot.name)))
    figures = [figure(screen, group) for screen, group in itertools.groupby(shots, screen_of)]
    (folder / "index.html").write_text(HEAD + "".join(figures))
    print(f"{len(shots)} screenshots: {folder / 'index.html'}")


if __name__ == "__main__":
    main()

"""Puts pictures on one sheet, to look at them: sheet.py OUT.png FILE..."""

import argparse
import base64
from pathlib import Path

from baker.store import rasterise

CAPTION = 16


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("files", type=Path, nargs="+")
    parser.add_argument("--cell", default="128x128", help="the room for one picture, WxH")
    parser.add_argument("--columns", type=int, default=12)
    args = parser.parse_args()

    width, height = map(int, args.cell.split("x"))
    cells = []
    for index, file in enumerate(args.files):
        x, y = index % args.columns * width, index // args.columns * (height + CAPTION)
        picture = base64.b64encode(file.read_bytes()).decode()
        cells.append(
            f'<image x="{x + 2}" y="{y}" width="{width - 4}" height="{height}" href="data:image/png;base64,{picture}"/>'
            f'<text x="{x + 2}" y="{y + height + 12}" font-size="12" fill="#fff">{file.stem}</text>'
        )
    size = min(len(cells), args.columns) * width, -(-len(cells) // args.columns) * (height + CAPTION)
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}">'
        f'<rect width="100%" height="100%" fill="#30276f"/>{"".join(cells)}</svg>'
    )
    args.out.write_bytes(rasterise(svg.encode(), *size))


if __name__ == "__main__":
    main()

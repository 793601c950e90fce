"""Reads one source file of content/, running it if it is a recipe, and collects what it declares."""

import json
import re
import runpy
import sys
import traceback
from dataclasses import dataclass, field
from pathlib import Path

from baker import store
from baker.errors import ContentError


@dataclass
class Output:
    """All that one source file gives. Each list holds (key, value) pairs."""

    files: list = field(default_factory=list)  # path -> key in the store
    names: list = field(default_factory=list)  # picture name -> path
    images: list = field(default_factory=list)  # path -> entry of res/images.json
    texts: list = field(default_factory=list)
    rows: list = field(default_factory=list)  # (table, key) -> row
    drawings: list = field(default_factory=list)  # key in the store -> (key of its SVG, width, height)
    inputs: dict = field(default_factory=dict)  # file read -> hash


_output = Output()
_slow_files = []


def picture(name, svg, *, path=None, slice=None, glyphs=None, density=2):
    """A PNG from SVG (a text or a Drawing), as large in design units as the SVG says.

    `name` is an asset key ("btn.FRAME.3") or a path ("res/head/100.png"). `slice` makes it nine-slice:
    one margin, or left, top, right, bottom. `glyphs` makes it a digit strip.
    """
    svg = str(svg)
    tag = re.search(r"<svg[^>]*>", svg)[0]
    size = [float(re.search(rf'\s{side}="([\d.]+)"', tag)[1]) for side in ("width", "height")]
    path = path or (name if name.startswith("res/") else f"res/pictures/{name.replace('.', '/')}.png")
    if path != name:
        alias(name, path)

    entry = {"size": size}
    if slice is not None:
        entry["slice"] = [slice] * 4 if isinstance(slice, (int, float)) else list(slice)
    if glyphs:
        entry["glyphs"] = glyphs
    drawing = (store.put_bytes(svg.encode()), *(round(side * density) for side in size))
    key = store.digest(*drawing)
    _output.drawings.append((key, drawing))
    _output.files.append((path, key))
    _output.images.append((path, entry))


def alias(name, target):
    """Another name for a picture that any recipe declares."""
    _output.names.append((name, target))


def data(path, value):
    """A JSON file."""
    _output.files.append((path, store.put_bytes(to_json(value))))


def generated(path, key, make):
    """A file from a slow function. It runs again only when `key`, the recipe or its imports change."""
    _slow_files.append((path, key, make))


def rows(table, entries):
    """Rows of a table: a list of rows that have an `id`, or a dict by key."""
    pairs = entries.items() if isinstance(entries, dict) else ((row["id"], row) for row in entries)
    _output.rows += [((table, str(key)), row) for key, row in pairs]


def to_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def _without_repeats(pairs):
    merged = {}
    for key, value in pairs:
        if key in merged:
            raise ContentError(f'the key "{key}" is given twice')
        merged[key] = value
    return merged


def _read_json(source):
    return json.loads(source.read_text(), object_pairs_hook=_without_repeats)


def _read_table(source, table):
    if source.suffix == ".py":
        make_rows = runpy.run_path(str(source)).get("rows", rows)
        if make_rows is not rows:
            rows(table, make_rows())
    elif (document := _read_json(source)) == {}:
        # A table that is read before anybody has given it rows.
        data(f"res/conf/{table}.json", document)
    elif isinstance(document, dict):
        rows(table, document)
    else:
        data(f"res/conf/{table}.json", document)


def _read(source, relative):
    folder = relative.parts[0]
    if folder == "tables":
        _read_table(source, Path(relative.parts[1]).stem)
    elif folder == "text":
        _output.texts += _read_json(source).items()
    elif source.suffix == ".py":
        runpy.run_path(str(source))
    elif source.suffix == ".svg":
        picture(source.stem, source.read_text())
    else:
        target = f"res/views/{source.name}" if folder == "views" else f"res/{relative}"
        _output.files.append((target, store.put_bytes(source.read_bytes())))


def _imported_files(root):
    paths = (Path(getattr(module, "__file__", None) or "/").resolve() for module in list(sys.modules.values()))
    return [path for path in paths if path.is_relative_to(root) and path.suffix == ".py"]


def read_source(root, name):
    """Call it in a process of its own for a recipe, so that the modules that it imports can be told."""
    global _output
    _output = Output()
    _slow_files.clear()
    source = root / name
    try:
        _read(source, source.relative_to(root / "content"))
        inputs = sorted({source, *_imported_files(root), *(root / "tools/baker").glob("*.py")})
        _output.inputs = {str(path.relative_to(root)): store.digest(path.read_bytes()) for path in inputs}
        for path, key, make in _slow_files:
            _output.files.append((path, store.put(store.digest(path, key, _output.inputs), make)))
    except (ContentError, json.JSONDecodeError) as error:
        raise ContentError(f"{name}: {error}") from None
    except Exception:
        raise ContentError(f"{name}:\n{traceback.format_exc(limit=-4)}") from None
    return _output

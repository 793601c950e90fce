"""Brings res/ up to date: reads the sources that changed, merges all outputs, draws what is new."""

import functools
import multiprocessing
import os
import pickle
import shutil
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor

from baker import store
from baker.errors import ContentError
from baker.recipe import read_source, to_json

PACKER = "glyphbeast-pack"
PACKED_AT_ONCE = 32

FONTS = {
    "res/fonts/text.ttc": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "res/fonts/title.ttf": "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf",
}


def is_source(path):
    """content/world/ and files that start with an underscore are only imported."""
    hidden = any(part.startswith(("_", ".")) for part in path.parts)
    return not hidden and path.parts[1] != "world" and path.suffix != ".md"


def read_sources(root, known):
    """The output of every source, from `known` where none of its inputs has changed."""

    @functools.cache
    def hash_of(name):
        return store.digest((root / name).read_bytes()) if (root / name).exists() else None

    def is_fresh(name):
        return name in known and all(hash_of(file) == hash for file, hash in known[name].inputs.items())

    paths = (path.relative_to(root) for path in (root / "content").rglob("*") if path.is_file())
    names = sorted(str(path) for path in paths if is_source(path))
    stale = [name for name in names if not is_fresh(name)]
    outputs = {name: read_source(root, name) for name in stale if not name.endswith(".py")}
    if recipes := [name for name in stale if name.endswith(".py")]:
        workers = min(len(recipes), os.cpu_count())
        with multiprocessing.get_context("fork").Pool(workers, maxtasksperchild=1) as pool:
            outputs.update(zip(recipes, pool.map(functools.partial(read_source, root), recipes, chunksize=1)))
    return {name: outputs.get(name) or known[name] for name in names}


def merge(outputs, kind):
    merged, owners = {}, {}
    for source, output in outputs.items():
        for key, value in getattr(output, kind):
            if key in merged:
                raise ContentError(f"{key} is given twice: in {owners[key]} and in {source}")
            merged[key], owners[key] = value, source
    return merged


def resolved(names):
    """Follows names that stand for other names."""
    return {name: names.get(target, target) for name, target in names.items()}


def merged_files(outputs):
    """Every file of res/, by its key in the store."""
    files = merge(outputs, "files")
    documents = {
        "res/text.json": merge(outputs, "texts"),
        "res/images.json": {"names": resolved(merge(outputs, "names")), "images": merge(outputs, "images")},
    }
    rows = merge(outputs, "rows")
    for table, key in sorted(rows, key=lambda place: (len(place[1]), place[1])):
        documents.setdefault(f"res/conf/{table}.json", {})[key] = rows[table, key]
    return files | {path: store.put_bytes(to_json(document)) for path, document in documents.items()}


def draw(outputs, wanted):
    jobs = {key: (source, job) for source, output in outputs.items() for key, job in output.drawings}
    missing = [key for key in wanted if key in jobs and not store.path_of(key).exists()]

    def draw_one(key):
        source, (svg, width, height) = jobs[key]
        try:
            store.put(key, lambda: store.rasterise(store.path_of(svg).read_bytes(), width, height))
        except ContentError as error:
            raise ContentError(f"{source}: {error} ({store.path_of(svg)})") from None

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for done, _ in enumerate(pool.map(draw_one, missing), 1):
            if done % 200 == 0:
                print(f"Drawing pictures: {done} of {len(missing)}", flush=True)


def packer_of(build):
    """The build's packer of pictures and the number of its form, or None where the build has none."""
    path = build / PACKER
    if not path.exists():
        return None
    result = subprocess.run([path, "--form"], capture_output=True, text=True, check=False)
    if result.returncode:
        raise ContentError(f"{path}: {result.stderr.strip()}")
    return path, result.stdout.strip()


def pack(files, packer):
    """The files with their pictures in the form that the game reads fastest, made from the baked PNG."""
    if not packer:
        return files
    path, form = packer
    keys = {key: store.digest("packed", form, key) for name, key in files.items() if name.endswith(".png")}
    missing = sorted(key for key, packed in keys.items() if not store.path_of(packed).exists())

    def pack_some(some):
        words, asides = [], []
        for key in some:
            target = store.path_of(keys[key])
            target.parent.mkdir(parents=True, exist_ok=True)
            aside = target.with_suffix(f".{os.getpid()}-{threading.get_ident()}")
            words += [store.path_of(key), aside]
            asides.append((aside, target))
        result = subprocess.run([path, *words], capture_output=True, text=True, check=False)
        if result.returncode:
            raise ContentError(result.stderr.strip())
        for aside, target in asides:
            aside.rename(target)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(pack_some, [missing[at : at + PACKED_AT_ONCE] for at in range(0, len(missing), PACKED_AT_ONCE)]))
    return {name: keys.get(key, key) if name.endswith(".png") else key for name, key in files.items()}


def install(build, path, source):
    (build / path).parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, build / f"{path}.new")
    (build / f"{path}.new").rename(build / path)


def load_state(file):
    """What was read, what it made, and what of that was installed."""
    try:
        known, made, installed = pickle.loads(file.read_bytes())
        return known, made, installed
    except (OSError, pickle.PickleError, EOFError, AttributeError, ValueError, TypeError):
        return {}, {}, {}


def bake(root, build):
    sys.path.insert(1, str(root / "content"))
    state_file = build / "baked.pickle"
    known, made, installed = load_state(state_file)
    # The store is a cache: somebody may have emptied it.
    if not all(store.path_of(key).exists() for key in installed.values()):
        known = {}
    outputs = read_sources(root, known)
    unchanged = outputs.keys() == known.keys() and all(outputs[name] is known[name] for name in known)
    made = made if unchanged and made else merged_files(outputs)
    # Also what is installed already: while the store lacks it, every run would start from nothing.
    draw(outputs, set(made.values()))
    files = pack(made, packer_of(build))

    changed = {
        path: key for path, key in files.items() if installed.get(path) != key or not (build / path).exists()
    }
    for path, key in changed.items():
        install(build, path, store.path_of(key))
    for path in installed.keys() - files.keys():
        (build / path).unlink(missing_ok=True)
    for path, font in FONTS.items():
        if not (build / path).exists():
            install(build, path, font)
    if not unchanged or changed:
        state_file.write_bytes(pickle.dumps((outputs, made, files)))

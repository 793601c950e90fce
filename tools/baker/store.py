"""Baked files by the hash of what they were made from, shared by every checkout of this user."""

import hashlib
import os
import subprocess
import threading
from pathlib import Path

from baker.errors import ContentError

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "glyphbeast"


def digest(*parts):
    return hashlib.sha1(b"\0".join(p if isinstance(p, bytes) else str(p).encode() for p in parts)).hexdigest()


def path_of(key):
    return FOLDER / f"{key[:2]}/{key}"


def put(key, make):
    """Stores the bytes of make() unless they are there. Safe beside other bakers."""
    path = path_of(key)
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        aside = path.with_suffix(f".{os.getpid()}-{threading.get_ident()}")
        aside.write_bytes(make())
        aside.rename(path)
    return key


def put_bytes(contents):
    return put(digest(contents), lambda: contents)


def rasterise(svg, width, height):
    command = ["rsvg-convert", "--unlimited", "--width", str(width), "--height", str(height)]
    result = subprocess.run(command, input=svg, capture_output=True, check=False)
    if result.returncode:
        raise ContentError(result.stderr.decode().strip())
    return result.stdout

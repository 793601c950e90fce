"""Writes the sources that enter the message structs in the catalogue, so that nobody keeps a list.

usage: list_messages.py OUTPUT HEADER         the definitions of one header
       list_messages.py OUTPUT --all HEADERS  the function that gathers them
"""

import re
import sys
from pathlib import Path


def definitions_of(header):
    names = re.findall(r"^BOOST_DESCRIBE_STRUCT\(\s*(\w+)", header.read_text(encoding="utf-8"), re.MULTILINE)
    return [
        f'#include "message/{header.name}"',
        '#include "message/definition.h"',
        "namespace gb {",
        *(f"template const Definition& definitionOf<{name}>();" for name in names),
        f"void list_{header.stem}([[maybe_unused]] std::vector<const Definition*>& all) {{",
        *(f"    all.push_back(&definitionOf<{name}>());" for name in names),
        "}",
        "}",
    ]


def gathering_of(headers):
    return [
        '#include "message/types.h"',
        "namespace gb {",
        *(f"void list_{header.stem}(std::vector<const Definition*>& all);" for header in headers),
        "std::vector<const Definition*> listDefinitions() {",
        "    std::vector<const Definition*> all;",
        *(f"    list_{header.stem}(all);" for header in headers),
        "    return all;",
        "}",
        "}",
    ]


def main(output, first, *rest):
    lines = gathering_of([Path(name) for name in rest]) if first == "--all" else definitions_of(Path(first))
    Path(output).parent.mkdir(parents=True, exist_ok=True)
    Path(output).write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])

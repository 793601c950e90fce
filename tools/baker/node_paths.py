"""Checks that the node paths which a screen's code names stand in that screen's layout.

A screen binds its controls by literal paths ("Panel/Button_buy"), which are looked up only when the code runs.
This reads the layouts as the engine does (includes, components, templates) and the screens' sources, so that a
node renamed on one side fails the build instead of a player's tap.
"""

import copy
import re
import xml.etree.ElementTree as ElementTree
from collections import defaultdict
from functools import cache

SHARED = "styles"
SHELVES = ("Style", "Color", "Component", "Template")
# Kinds whose children are all in the layout. The game's own kinds (an item cell, a pet) make theirs in code.
ENGINE_KINDS = {"Layout", "Panel", "Row", "Column", "Grid", "Text", "Image", "Digits", "Button", "CheckBox", "Bar",
                "Edit", "List", "Table", "Pages"}

# The calls of a node or a view that look a path up: all throw on a missing node but `find`, which answers null.
BINDING = re.compile(r"""
    (?P<receiver>\b\w+(?:\(\))?(?:\.|->))?
    \b(?P<call>child|find|label|sprite|button|onTap)(?:<[\w:]+>)?\("(?P<path>[^"]*)"[,)]
""", re.X)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
CLASS = re.compile(r"^(?:class|struct) (\w+)(?: final)?\s*:\s*((?:public \w+(?:<[^>]*>)?,?\s*)+)\{", re.M)
# Where a view names a layout other than its class's.
OWN_LAYOUT = re.compile(r"\.layout = ([^,}]+)|addSelfView\(([^;]+)\);")
OTHER_LAYOUT = re.compile(r"layouts\(\)\.(?:load|make)\((?:\"(\w+)\"|fmt::format\(\"(\w+)\{\}\")")
# A definition that starts a line, as the formatter leaves it: a class's method, or anything else.
DEFINITION = re.compile(r"^(?![\s}#]|namespace\b|using\b)[^\n;]*?\b(?:(\w+)::)?~?\w+\([^;\n]*$", re.M)
MADE_IN_CODE = re.compile(r"(?:setName\(|\.addName = )(?:\"(\w+)\"|fmt::format\(\"(\w+)\{\}\")")
LITERAL = re.compile(r'"(\w+)"')
SHARED_PART = re.compile(r"layouts\(\)\.make\(\"(\w+)\",")
# A view's presentation, given to its base in its constructor.
PRESENTATION = re.compile(r"\b(\w+)\(\)\s*:\s*\w+\(\{(.*?)\}\)", re.S)


class Node:
    def __init__(self, kind, name, tag, children):
        self.kind, self.name, self.tag, self.children = kind, name, tag, children

    def matches(self, step):
        return self.tag == step[1:] if step.startswith("#") else self.name == step

    def all(self):
        yield self
        yield from self.below()

    def below(self):
        if not hasattr(self, "descendants"):
            self.descendants = [node for child in self.children for node in child.all()]
        return self.descendants


def read(views, name):
    return ElementTree.parse(views / f"{name}.xml").getroot()


def spell_out(definition, use):
    """One use of a component: its parameters filled in, and its slot given the use's children."""
    parameters = {key: value for key, value in definition.attrib.items() if key != "name"}
    values = {key: use.get(key, default) for key, default in parameters.items()}

    def fill_in(element):
        for key, value in element.attrib.items():
            element.set(key, re.sub(r"\{(\w+)\}", lambda match: values[match.group(1)], value))
        if element.get("if") in ("", "false"):
            return False
        for child in list(element):
            element.remove(child)
            if child.tag == "Slot":
                element.extend(copy.deepcopy(list(use)))
            elif fill_in(child):
                element.append(child)
        return True

    body = copy.deepcopy(definition[0])
    fill_in(body)
    body.attrib.update({key: value for key, value in use.attrib.items() if key not in parameters})
    if not body.get("name"):
        body.attrib.pop("name", None)
    return body


class Document:
    """A layout file as the engine reads it: its definitions taken out, and its components spelled out."""

    def __init__(self, views, name, shared=None):
        self.name = name
        self.shared = shared
        self.dropped = []
        self.shelves = {shelf: {} for shelf in SHELVES}
        root = read(views, name)
        self.take_definitions(views, root)
        self.root = self.tree(root)
        # A template's instance takes the template's name when it has none of its own.
        self.templates = [self.tree(element[0], name) for name, element in self.shelves["Template"].items()]

    def take_definitions(self, views, file):
        for child in list(file):
            file.remove(child)
            if child.tag == "Include":
                included = read(views, child.get("file"))
                self.take_definitions(views, included)
                file.extend(list(included))
            elif child.tag in SHELVES:
                self.shelves[child.tag][child.get("name")] = child
            else:
                file.append(child)

    def component(self, kind):
        found = self.shelves["Component"].get(kind)
        return found if found is not None or not self.shared else self.shared.component(kind)

    def tree(self, element, name=""):
        while (definition := self.component(element.tag)) is not None:
            if len(element) and not any(part.tag == "Slot" for part in definition.iter()):
                self.dropped.append(f"{self.name}.xml: <{element.tag}> has no place for what it holds")
            element = spell_out(definition, element)
        children = [self.tree(child) for child in element]
        # A list that says when it is empty makes the words of it itself.
        if element.tag in ("List", "Table") and element.get("empty"):
            children.append(Node("Text", "Empty", None, []))
        return Node(element.tag, element.get("name", name), element.get("tag"), children)


class Screens:
    """The layouts that the code's classes show, and the names that the code gives nodes of its own."""

    def __init__(self, views, sources):
        self.views = views
        self.shared = Document(views, SHARED)
        self.document = cache(lambda name: Document(views, name, self.shared))
        self.bases = {}
        for source in sources:
            self.bases.update(source.classes)
        self.own, self.loaded = defaultdict(set), defaultdict(set)
        made = set()
        for source in sources:
            for name, layouts in source.own_layouts().items():
                self.own[name] |= layouts
            for name, layouts in source.loaded_layouts().items():
                self.loaded[name] |= {other for pattern in layouts for other in self.matching(pattern)}
            made |= source.made_names()
        self.made = re.compile("|".join(made) or "(?!)")
        # What the shared code builds from layouts of its own, such as an item cell, may stand anywhere.
        shared = [source for source in sources if "frame" in source.name.parts or "common" in source.name.parts]
        self.shared_parts = [node for source in shared for name in SHARED_PART.findall(source.text)
                             for tree in self.document(name).templates for node in tree.all()]
        self.subclasses = defaultdict(set)
        for name, bases in self.bases.items():
            if not self.own[name] and (views / f"{name}.xml").exists():
                self.own[name].add(name)
            for base in bases:
                self.subclasses[base].add(name)

    def in_components(self, steps):
        names = {element.get("name") for component in self.shared.shelves["Component"].values()
                 for element in component.iter()}
        return set(steps) <= names

    def matching(self, pattern):
        return sorted(path.stem for path in self.views.glob(f"{pattern}.xml"))

    def layouts(self, name):
        """A class's own layouts and its subclasses': a method of a base may run on any of them."""
        found = set(self.own[name])
        for subclass in self.subclasses[name]:
            found |= self.layouts(subclass)
        return found

    def reaches(self, steps, starts, grafts):
        """Whether the steps lead down from one of the starts. A row made from a template may stand under any
        node, and under a node that the code makes anything may stand."""
        if not steps or self.made.fullmatch(steps[0]):
            return True
        for start in starts:
            if start.kind not in ENGINE_KINDS:
                return True
            below = [node for node in [*start.below(), *grafts] if node.matches(steps[0])]
            if below and self.reaches(steps[1:], below, grafts):
                return True
        return False

    def fault(self, owner, mine, path):
        layouts = sorted(self.layouts(owner))
        if not layouts:
            return None
        documents = [self.document(name) for name in layouts]
        others = [self.document(name) for name in sorted(self.loaded[owner])]
        grafts = [node for document in [*documents, *others] for tree in document.templates for node in tree.all()]
        grafts += [node for document in others for node in document.root.all()] + self.shared_parts
        # The view's own calls start at its layout; a row's or another node's may start anywhere in it.
        starts = [document.root for document in documents]
        if not mine:
            starts = [Node("Layout", "", None, [document.root for document in [*documents, *others]])]
        if self.reaches(path.split("/"), starts, grafts):
            return None
        return f"{' and '.join(layouts)} {'has' if len(layouts) == 1 else 'have'} no node \"{path}\""


class Source:
    """A source file: its classes, and the paths that each of them binds."""

    def __init__(self, name, text):
        self.name = name
        self.text = COMMENT.sub(lambda match: re.sub(r"[^\n]", " ", match.group()), text)
        self.bodies = []
        self.classes = {}
        for match in CLASS.finditer(self.text):
            self.bodies.append((match.start(), self.closing(match.end() - 1), match.group(1)))
            self.classes[match.group(1)] = re.findall(r"public (\w+)", match.group(2))
        self.definitions = [(match.start(), match.group(1)) for match in DEFINITION.finditer(self.text)]

    def closing(self, opening):
        """Where the brace at that offset is closed."""
        depth = 0
        for match in re.finditer(r'"(?:\\.|[^"\\])*"|[{}]', self.text[opening:]):
            depth += {"{": 1, "}": -1}.get(match.group(), 0)
            if depth == 0:
                return opening + match.end()
        return len(self.text)

    def owner(self, offset):
        """The class whose body or method holds the offset."""
        for start, end, name in self.bodies:
            if start <= offset < end:
                return name
        owner = None
        for start, name in self.definitions:
            if start > offset:
                break
            owner = name
        return owner

    def by_owner(self, pattern):
        found = defaultdict(set)
        for match in pattern.finditer(self.text):
            found[self.owner(match.start())].add(match)
        return found

    def own_layouts(self):
        return {owner: {name for match in matches for name in LITERAL.findall(match.group())}
                for owner, matches in self.by_owner(OWN_LAYOUT).items()}

    def loaded_layouts(self):
        return {owner: {match.group(1) or match.group(2) + "*" for match in matches}
                for owner, matches in self.by_owner(OTHER_LAYOUT).items()}

    def presentations(self):
        for match in PRESENTATION.finditer(self.text):
            line = self.text.count("\n", 0, match.start()) + 1
            yield line, match.group(1), match.group(2)

    def made_names(self):
        return {match.group(1) or re.escape(match.group(2)) + r"\w+" for match in MADE_IN_CODE.finditer(self.text)}

    def bindings(self):
        for match in BINDING.finditer(self.text):
            receiver = match.group("receiver") or "this->"
            line = self.text.count("\n", 0, match.start()) + 1
            yield line, self.owner(match.start()), receiver in ("this->", "layout()."), match["call"], match["path"]

    def elsewhere(self, name):
        """Whether the file names a node in other ways than looking it up, as when it hands the name on."""
        uses = self.text.count(f'"{name}"')
        return uses > len([match for match in BINDING.finditer(self.text) if match["path"].endswith(name)])


def faults(root, views):
    sources = [Source(path.relative_to(root), path.read_text())
               for folder in ("src/frame", "src/features") for path in sorted((root / folder).rglob("*.[hc]*"))]
    screens = Screens(views, sources)
    for source in sources:
        for line, owner, mine, call, path in source.bindings():
            if owner not in screens.bases:
                continue
            fault = screens.fault(owner, mine, path)
            # `find` asks after what may be absent: a node that the file makes itself, or a part of a component
            # that any screen may have.
            steps = path.split("/")
            if fault and call == "find" and (source.elsewhere(steps[-1]) or screens.in_components(steps)):
                fault = None
            if fault:
                yield f"{source.name}:{line}: {fault}"
    for path in sorted(views.glob("*.xml")):
        yield from screens.document(path.stem).dropped
    yield from head_faults(sources, screens, views)


def head_faults(sources, screens, views):
    """A page leaves room for the head bar exactly when its presentation shows it: a view that hides the bar
    leaves none, and one that asks for it over a page that hides it leaves some."""
    for source in sources:
        for line, name, presentation in source.presentations():
            hides, shows = ".ShowAll = true" in presentation, ".showHead = true" in presentation
            if not hides and not shows:
                continue
            for layout in sorted(screens.own[name]):
                page = read(views, layout).find(".//Page")
                if page is None or (page.get("head") == "true") == shows:
                    continue
                room = "leaves room for" if hides else "has no room for"
                yield f"{source.name}:{line}: {layout}.xml {room} the head bar that {name} {'hides' if hides else 'shows'}"

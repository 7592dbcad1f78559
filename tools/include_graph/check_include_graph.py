#!/usr/bin/env python3
"""Checks the source tree's include graph against the layering rules of docs/ARCHITECTURE.md.

Usage: check_include_graph.py [--widgets-include DIR] [--widget-folders FILE] SOURCE_ROOT

Every #include in the sources is read and resolved as the compiler resolves it: a quoted name
first beside the including file, then from the source root (the one include folder of the build);
a name in angle brackets from the source root. A name found nowhere in the tree is an outside
header (Qt's, the system's), whichever way it is written. Each of these is refused, one line per
fault, "file:line: rule: what":

  widget-in-logic   a logic folder includes a Qt Widgets header or a header of a widget folder.
                    The widget folders are listed in widget_folders.txt beside this script (the
                    one list, which cmake/QmTesting.cmake reads too): every */forms/, shell/
                    outside shell/common/ (whose forms/ is the form kit),
                    calendar_control/widget/, platform/linux/ and colour_picker/app/ (the
                    picker's entry, its composition root).
  shell-from-outside
                    a file outside shell/ includes shell/ other than shell/common/.
  panel-to-panel    one panel's folder (reminders/, settings/, diary/, contacts/, lookups/,
                    leisure/, each with its subfolders) includes another panel's, beyond the
                    links PANEL_LINKS allows: the panels talk through the shell's small
                    interfaces. A link allows the panel's own folder (its logic), never its forms.
  game-to-game      one game's folder (leisure/<game>/) includes another game's folder.
  folder-cycle      folders that include each other, directly or round a ring.
  font-by-name      a font built by family name (QFont("..."), QFont f("..."), setFamily or
                    setFamilies with a literal) outside the form kit shell/common/forms/,
                    which owns the names of the main program's typefaces. The control library
                    and the colour picker, programs that share no kit, name their one font
                    themselves.
  layer-order       a folder of the lower layers includes beyond what it may use: platform/ only
                    platform/; shell/common/ only itself and platform/; the control library
                    calendar_control/ and the colour picker colour_picker/ (programs of their
                    own) only themselves and platform/.

tests/, bench/ and tools/ may include anything. An outside header is a widget header when it
belongs to one of Qt's widget modules (WIDGET_MODULES: Qt Widgets and the modules built on it, such
as Qt Multimedia Widgets, Qt Print Support and Qt OpenGL Widgets): named <module>/... or <module>,
or found by its short name in the Qt Widgets include folder given by --widgets-include or in one of
the other modules' folders beside it.
Exit status: 0 when the tree keeps every rule, 1 when it does not, 2 on a usage error.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".h.in", ".cpp.in")
FREE_ROOTS = ("tests", "bench", "tools")
# Qt's modules of widgets: Qt Widgets and the modules whose classes are widgets or need them.
WIDGET_MODULES = (
    "QtWidgets",
    "QtMultimediaWidgets",
    "QtPrintSupport",
    "QtOpenGLWidgets",
    "QtSvgWidgets",
    "QtQuickWidgets",
    "QtWebEngineWidgets",
)
# A lower layer and the folders it may include, besides its own.
LOWER_LAYERS = (
    ("platform", ()),
    ("shell/common", ("platform",)),
    ("calendar_control", ("platform",)),
    ("colour_picker", ("platform",)),
)
# The panels' folders, and the links between them that are allowed: settings/ uses the alarm
# panel's box rules and sends its notices.
PANELS = ("reminders", "settings", "diary", "contacts", "lookups", "leisure")
PANEL_LINKS = {"settings": ("reminders",)}
GAMES_ROOT = "leisure"
GAMES_SHARED = ("forms",)  # leisure/forms/ holds every game's window, not a game of its own

KIT = "shell/common/forms"
OWN_FONTS = ("calendar_control", "colour_picker")  # programs of their own, without the kit
LITERAL = r'(?:QStringLiteral\s*\(\s*|QString::fromUtf8\s*\(\s*|QString\s*\(\s*|u\s*)?(?:u8?)?"'
FONT_BY_NAME = re.compile(
    r"\bQFont\s*(?:\w+\s*)?[({]\s*" + LITERAL
    + r"|\bsetFamil(?:y|ies)\s*\(\s*(?:\{\s*)?" + LITERAL
)
WIDGET_FOLDERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "widget_folders.txt")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def is_free(folder):
    return any(under(folder, root) for root in FREE_ROOTS)


def read_widget_folders(path):
    """The lines of widget_folders.txt: (folder pattern, whether it is a widget folder)."""
    rules = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            widget = not line.startswith("-")
            rules.append((line.lstrip("-"), widget))
    return rules


def matches(folder, pattern):
    if pattern.startswith("*/"):
        return pattern[2:] in folder.split("/")
    return under(folder, pattern)


def is_widget_folder(folder, rules):
    widget = False
    for pattern, is_widget in rules:
        if matches(folder, pattern):
            widget = is_widget
    return widget


def panel_of(folder):
    top = folder.split("/")[0]
    return top if top in PANELS else None


def game_of(folder):
    parts = folder.split("/")
    if len(parts) >= 2 and parts[0] == GAMES_ROOT and parts[1] not in GAMES_SHARED:
        return parts[1]
    return None


def strip_comment(line):
    return line.split("//", 1)[0]


def source_files(root):
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root).replace(os.sep, "/")
        rel_dir = "" if rel_dir == "." else rel_dir
        # Hidden folders and build trees (anything holding a CMakeCache.txt) are not sources.
        dirnames[:] = sorted(
            d
            for d in dirnames
            if not d.startswith(".")
            and not os.path.exists(os.path.join(dirpath, d, "CMakeCache.txt"))
        )
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield rel_dir, (rel_dir + "/" + name) if rel_dir else name


def widget_headers(widgets_include):
    """The short names (<QLabel>, <QPrinter>) of the widget modules' headers: those of the Qt Widgets
    include folder and of each other widget module's folder beside it, where installed."""
    if not widgets_include:
        return set()
    names = set()
    parent = os.path.dirname(os.path.normpath(widgets_include))
    folders = [widgets_include] + [os.path.join(parent, m) for m in WIDGET_MODULES]
    for folder in folders:
        if os.path.isdir(folder):
            names.update(n for n in os.listdir(folder) if not n.endswith((".h", ".cpp")))
    return names


def is_widget_module_header(name):
    """<QtWidgets/QLabel>, <QtPrintSupport>, <QtMultimediaWidgets/QVideoWidget> …"""
    return name.split("/", 1)[0] in WIDGET_MODULES


def inside(path):
    """path normalised, or None when it leaves the tree."""
    path = os.path.normpath(path).replace(os.sep, "/")
    return None if path == ".." or path.startswith(("../", "/")) else path


def resolve(root, folder, name, quoted):
    """The tree file an include names, from the source root, or None for an outside header.

    As the compiler looks: a quoted name beside the including file first, then any name from the
    source root. A name found in neither place (a header the build makes, or a tree written for a
    test) is the including folder's when it begins with "./" or "../", the root's when quoted
    and in a folder of the tree, and an outside header otherwise."""
    beside = inside(os.path.join(folder, name)) if quoted else None
    from_root = inside(name)
    for path in (beside, from_root):
        if path and os.path.isfile(os.path.join(root, path)):
            return path
    if not quoted:
        return None
    if name.startswith(("./", "../")):
        return beside
    if from_root and "/" in from_root and os.path.isdir(os.path.join(root, from_root.split("/")[0])):
        return from_root
    return None


def find_cycles(edges):
    """Strongly connected components of more than one folder (Tarjan), each sorted."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return sorted(result)


def check(root, widgets_include=None, widget_folders=None):
    """Returns the faults found under root, each a line "file:line: rule: what"."""
    qt_widgets = widget_headers(widgets_include)
    rules = read_widget_folders(widget_folders or WIDGET_FOLDERS)
    faults = []
    edges = {}  # folder -> {folder: first "file:line" that includes it}
    for folder, path in source_files(root):
        if is_free(folder):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        for number, line in enumerate(lines, 1):
            where = f"{path}:{number}"
            if (
                not under(folder, KIT)
                and not any(under(folder, f) for f in OWN_FONTS)
                and FONT_BY_NAME.search(strip_comment(line))
            ):
                faults.append(
                    f"{where}: font-by-name: a font built by family name outside the form kit "
                    f"({KIT}/); ask the kit for it (pointFont, pixelFont)"
                )
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, name = match.group(1) == '"', match.group(2).strip()
            written = f'"{name}"' if quoted else f"<{name}>"
            resolved = resolve(root, folder, name, quoted)
            if resolved is None:
                widget = is_widget_module_header(name) or name in qt_widgets
                if widget and not is_widget_folder(folder, rules):
                    faults.append(
                        f"{where}: widget-in-logic: {written} is a widget header and {folder}/ "
                        f"is a logic folder"
                    )
                continue
            if resolved != name:
                written += f" ({resolved})"
            target = os.path.dirname(resolved)
            if is_widget_folder(target, rules) and not is_widget_folder(folder, rules):
                faults.append(
                    f"{where}: widget-in-logic: {written} belongs to the widget folder {target}/ "
                    f"and {folder}/ is a logic folder"
                )
            if (
                under(target, "shell")
                and not under(target, "shell/common")
                and not under(folder, "shell")
            ):
                faults.append(
                    f"{where}: shell-from-outside: {written} is the shell's and {folder}/ is "
                    f"outside shell/"
                )
            mine, theirs = panel_of(folder), panel_of(target)
            if mine and theirs and mine != theirs and target not in PANEL_LINKS.get(mine, ()):
                links = ", ".join(f"{t}/" for t in PANEL_LINKS.get(mine, ()))
                may = f"only {links}" if links else "no other panel's folder"
                faults.append(
                    f"{where}: panel-to-panel: {written} belongs to the panel {theirs}/ and "
                    f"{folder}/ is the panel {mine}/, which may include {may}"
                )
            mine, theirs = game_of(folder), game_of(target)
            if mine and theirs and mine != theirs:
                faults.append(
                    f"{where}: game-to-game: {written} belongs to the game {GAMES_ROOT}/{theirs}/ "
                    f"and {folder}/ is the game {GAMES_ROOT}/{mine}/"
                )
            for layer, allowed in LOWER_LAYERS:
                if under(folder, layer) and not any(
                    under(target, f) for f in (layer,) + allowed
                ):
                    may = ", ".join(f"{f}/" for f in (layer,) + allowed)
                    faults.append(
                        f"{where}: layer-order: {written} is beyond what {layer}/ may include "
                        f"({may})"
                    )
            if target != folder and not is_free(target):
                edges.setdefault(folder, {}).setdefault(target, where)
    for cycle in find_cycles({k: set(v) for k, v in edges.items()}):
        members = set(cycle)
        links = sorted(
            f"{edges[a][b]} ({a}/ -> {b}/)"
            for a in cycle
            for b in edges.get(a, {})
            if b in members
        )
        faults.append(
            "folder-cycle: the folders "
            + ", ".join(f"{c}/" for c in cycle)
            + " include each other: "
            + "; ".join(links)
        )
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", help="the source root")
    parser.add_argument("--widgets-include", help="the Qt Widgets include folder (QtWidgets/)")
    parser.add_argument(
        "--widget-folders", default=WIDGET_FOLDERS, help="the list of widget folders"
    )
    args = parser.parse_args(argv)
    if not os.path.isdir(args.root):
        parser.error(f"{args.root} is not a folder")
    if args.widgets_include and not os.path.isdir(args.widgets_include):
        parser.error(f"{args.widgets_include} is not a folder")
    if not os.path.isfile(args.widget_folders):
        parser.error(f"{args.widget_folders} is not a file")
    faults = check(args.root, args.widgets_include, args.widget_folders)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s); the rules are in docs/ARCHITECTURE.md")
        return 1
    print("include graph: every layering rule holds")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

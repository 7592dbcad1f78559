#!/usr/bin/env python3
"""The include-graph check against small source trees: a tree that keeps every rule passes, and a
tree with one planted fault of each kind fails, naming the rule and the line.

Usage: check_include_graph_test.py CHECK_SCRIPT
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None

# A tree that keeps every rule while using everything the rules allow.
CLEAN_TREE = {
    "platform/clock.h": "#include <QDateTime>\n",
    "platform/linux/x11_tray.h": '#include "platform/clock.h"\n#include <QWidget>\n',
    "shell/common/storage/records/set_file.h": '#include "platform/clock.h"\n',
    "shell/common/forms/skin_button.h": '#include "shell/common/storage/records/set_file.h"\n#include <QtWidgets/QPushButton>\n',
    "reminders/alarm_engine.h": '#include "shell/common/storage/records/set_file.h"\n#include <QImage>\n',
    "reminders/alarm_engine.cpp": '#include "alarm_engine.h"\n',
    "reminders/box_rules.h": "",
    "reminders/forms/p_clock.h": '#include "reminders/alarm_engine.h"\n#include "shell/common/forms/skin_button.h"\n#include <QLabel>\n',
    # Includes found as the compiler finds them: relative paths, names beside the including file,
    # quoted Qt headers, and a tree header in angle brackets.
    "reminders/forms/p_clock.cpp": '#include "p_clock.h"\n#include "../box_rules.h"\n#include "QtWidgets/QLabel"\n#include "QWidget"\n#include <shell/common/forms/skin_button.h>\n',
    # The one link between panels: settings/ uses the alarm panel's box rules and notices.
    "settings/shutdown_alarm.h": '#include "reminders/alarm_engine.h"\n',
    "settings/forms/p_set_up.cpp": '#include "settings/shutdown_alarm.h"\n#include "reminders/box_rules.h"\n#include "../../reminders/alarm_engine.h"\n',
    "diary/journal.h": '#include "shell/common/storage/records/set_file.h"\n',
    "diary/forms/p_ri_zhi.cpp": '#include "../journal.h"\n#include "shell/common/forms/skin_button.h"\n',
    "contacts/contact_book.h": '#include "shell/common/storage/records/set_file.h"\n',
    "leisure/leisure_store.h": '#include "shell/common/storage/records/set_file.h"\n',
    "leisure/cycle_draw.h": "",
    "leisure/quiz/quiz_engine.h": '#include "leisure/cycle_draw.h"\n#include "leisure/leisure_store.h"\n',
    "leisure/puzzle/puzzle_game.h": '#include "leisure/cycle_draw.h"\n',
    "leisure/forms/game_table.cpp": '#include "leisure/puzzle/puzzle_game.h"\n#include "leisure/quiz/quiz_engine.h"\n',
    "calendar_control/engine/lunar.h": '#include "platform/clock.h"\n',
    "calendar_control/widget/month_view.h": '#include "calendar_control/engine/lunar.h"\n#include <QWidget>\n',
    "colour_picker/colour_texts.h": "#include <QColor>\n",
    "colour_picker/forms/form1.h": '#include "colour_picker/colour_texts.h"\n#include <QWidget>\n',
    "colour_picker/app/main.cpp": '#include "colour_picker/forms/form1.h"\n#include "platform/linux/x11_tray.h"\n#include <QApplication>\n',
    "shell/main_window.h": '#include "reminders/forms/p_clock.h"\n#include <QWidget>\n',
    "shell/main_app.cpp": '#include "shell/main_window.h"\n#include "platform/linux/x11_tray.h"\n#include "diary/forms/p_ri_zhi.h"\n#include "contacts/contact_book.h"\n',
    "tests/reminders/alarm_engine_test.cpp": '#include "shell/main_app.h"\n#include <QApplication>\n',
    "tests/support/test_main.cpp": '#include "tests/reminders/helper.h"\n',
    "tests/reminders/helper.h": '#include "tests/support/test_main.h"\n',
    "bench/list_bench.cpp": '#include "shell/main_window.h"\n#include <QWidget>\n',
    "tools/artgen/main.cpp": '#include "leisure/forms/game_table.h"\n#include <QApplication>\n',
    # Fonts by family name: the form kit owns them; the control library and the picker name
    # their own; tests and tools may; a comment or a font from the kit is no fault.
    "shell/common/forms/fonts.cpp": 'QFont f(QStringLiteral("黑体"));\n',
    "calendar_control/widget/month_painter.cpp": 'font.setFamilies({QStringLiteral("宋体")});\n',
    "colour_picker/forms/form1.cpp": 'font.setFamilies({QStringLiteral("宋体")});\n',
    "tests/reminders/font_test.cpp": 'QFont f(QStringLiteral("黑体"));\n',
    "lookups/forms/p_cha_xun.cpp": 'QFont f = pointFont(FontName::Hei, 12); // not QFont("黑体")\n',
    # A build tree inside the source root is not read.
    "build/CMakeCache.txt": "",
    "build/gen/bad.cpp": '#include "shell/main_app.h"\n#include <QWidget>\n',
}

# One planted fault of each kind: (name, file, the planted line, the words the check must print).
PLANTED = [
    (
        "a Qt widget header in a logic folder",
        "reminders/alarm_engine.cpp",
        "#include <QtWidgets/QLabel>",
        "reminders/alarm_engine.cpp:1: widget-in-logic: <QtWidgets/QLabel>",
    ),
    (
        "a Qt widget header by its short name in the shared helpers",
        "shell/common/storage/records/set_file.cpp",
        "#include <QLabel>",
        "shell/common/storage/records/set_file.cpp:1: widget-in-logic: <QLabel>",
    ),
    # Qt's other widget modules: widgets all the same, by their folder or by their short name.
    (
        "a video widget header in a logic folder",
        "leisure/music/music_player.cpp",
        "#include <QtMultimediaWidgets/QVideoWidget>",
        "leisure/music/music_player.cpp:1: widget-in-logic: <QtMultimediaWidgets/QVideoWidget>",
    ),
    (
        "a video widget header by its short name in a logic folder",
        "leisure/music/music_player.cpp",
        "#include <QVideoWidget>",
        "leisure/music/music_player.cpp:1: widget-in-logic: <QVideoWidget>",
    ),
    (
        "a printer header in a logic folder",
        "diary/journal.cpp",
        "#include <QtPrintSupport/QPrinter>",
        "diary/journal.cpp:1: widget-in-logic: <QtPrintSupport/QPrinter>",
    ),
    (
        "a printer header by its short name in the shared helpers",
        "shell/common/storage/records/set_file.cpp",
        "#include <QPrinter>",
        "shell/common/storage/records/set_file.cpp:1: widget-in-logic: <QPrinter>",
    ),
    (
        "a print support module header in a logic folder",
        "contacts/contact_store.cpp",
        "#include <QtPrintSupport>",
        "contacts/contact_store.cpp:1: widget-in-logic: <QtPrintSupport>",
    ),
    (
        "an OpenGL widget header in a logic folder",
        "calendar_control/engine/lunar.cpp",
        "#include <QtOpenGLWidgets/QOpenGLWidget>",
        "calendar_control/engine/lunar.cpp:1: widget-in-logic: <QtOpenGLWidgets/QOpenGLWidget>",
    ),
    (
        "an OpenGL widget header by its short name in a logic folder",
        "calendar_control/engine/lunar.cpp",
        "#include <QOpenGLWidget>",
        "calendar_control/engine/lunar.cpp:1: widget-in-logic: <QOpenGLWidget>",
    ),
    (
        "a form kit header in a logic folder",
        "leisure/leisure_store.cpp",
        '#include "shell/common/forms/skin_button.h"',
        'leisure/leisure_store.cpp:1: widget-in-logic: "shell/common/forms/skin_button.h"',
    ),
    (
        "the shell included from a subsystem",
        "reminders/forms/p_clock.cpp",
        '#include "shell/main_window.h"',
        'reminders/forms/p_clock.cpp:1: shell-from-outside: "shell/main_window.h"',
    ),
    (
        "one game's folder including another's",
        "leisure/puzzle/puzzle_game.cpp",
        '#include "leisure/quiz/quiz_engine.h"',
        'leisure/puzzle/puzzle_game.cpp:1: game-to-game: "leisure/quiz/quiz_engine.h"',
    ),
    (
        "a logic folder and its forms including each other",
        "colour_picker/colour_texts.cpp",
        '#include "colour_picker/forms/form1.h"',
        "folder-cycle: the folders colour_picker/, colour_picker/forms/ include each other",
    ),
    (
        "a font built by family name in a panel",
        "lookups/forms/p_cha_xun.cpp",
        '    QFont font(QStringLiteral("黑体"));',
        "lookups/forms/p_cha_xun.cpp:1: font-by-name",
    ),
    (
        "a font built by family name in a temporary",
        "reminders/forms/p_clock.cpp",
        '    label->setFont(QFont(u"楷体_GB2312"_s, 12));',
        "reminders/forms/p_clock.cpp:1: font-by-name",
    ),
    (
        "a family set by name",
        "shell/qm_main.cpp",
        '    f.setFamily(QStringLiteral("隶书"));',
        "shell/qm_main.cpp:1: font-by-name",
    ),
    (
        "a quoted Qt widget header in a logic folder",
        "reminders/alarm_engine.cpp",
        '#include "QtWidgets/QLabel"',
        'reminders/alarm_engine.cpp:1: widget-in-logic: "QtWidgets/QLabel"',
    ),
    (
        "a quoted Qt widget header by its short name in the shared helpers",
        "shell/common/storage/records/set_file.cpp",
        '#include "QLabel"',
        'shell/common/storage/records/set_file.cpp:1: widget-in-logic: "QLabel"',
    ),
    (
        "a form included by a path from the logic's own folder",
        "reminders/alarm_engine.cpp",
        '#include "forms/p_clock.h"',
        'reminders/alarm_engine.cpp:1: widget-in-logic: "forms/p_clock.h" (reminders/forms/p_clock.h)',
    ),
    (
        "the shell included by a relative path",
        "diary/journal.cpp",
        '#include "../shell/main_window.h"',
        'diary/journal.cpp:1: shell-from-outside: "../shell/main_window.h" (shell/main_window.h)',
    ),
    (
        "the shell included in angle brackets",
        "reminders/forms/p_clock.cpp",
        "#include <shell/main_window.h>",
        "reminders/forms/p_clock.cpp:1: shell-from-outside: <shell/main_window.h>",
    ),
    (
        "one panel's folder including another's",
        "diary/journal.cpp",
        '#include "contacts/contact_book.h"',
        'diary/journal.cpp:1: panel-to-panel: "contacts/contact_book.h" belongs to the panel contacts/',
    ),
    (
        "a panel's forms including another panel by a relative path",
        "diary/forms/p_ri_zhi.cpp",
        '#include "../../contacts/contact_book.h"',
        'diary/forms/p_ri_zhi.cpp:1: panel-to-panel: "../../contacts/contact_book.h" (contacts/contact_book.h)',
    ),
    (
        "the allowed link between panels the other way round",
        "reminders/alarm_engine.cpp",
        '#include "settings/shutdown_alarm.h"',
        'reminders/alarm_engine.cpp:1: panel-to-panel: "settings/shutdown_alarm.h"',
    ),
    (
        "the allowed link between panels reaching the other panel's forms",
        "settings/forms/p_set_up.cpp",
        '#include "reminders/forms/p_clock.h"',
        'settings/forms/p_set_up.cpp:1: panel-to-panel: "reminders/forms/p_clock.h"',
    ),
    (
        "the platform layer including a subsystem",
        "platform/clock.cpp",
        '#include "reminders/alarm_engine.h"',
        'platform/clock.cpp:1: layer-order: "reminders/alarm_engine.h" is beyond what platform/',
    ),
    (
        "the shared helpers including a subsystem",
        "shell/common/storage/records/set_file.cpp",
        '#include "leisure/leisure_store.h"',
        'shell/common/storage/records/set_file.cpp:1: layer-order: "leisure/leisure_store.h"',
    ),
    (
        "the colour picker including the main program",
        "colour_picker/colour_texts.cpp",
        '#include "shell/common/storage/records/set_file.h"',
        'colour_picker/colour_texts.cpp:1: layer-order: "shell/common/storage/records/set_file.h"',
    ),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run_check(root, widgets):
    return subprocess.run(
        [sys.executable, CHECK, "--widgets-include", widgets, root],
        capture_output=True,
        text=True,
        check=False,
    )


class IncludeGraphCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.dir.name, "src")
        self.widgets = os.path.join(self.dir.name, "QtWidgets")
        # The Qt Widgets include folder, as far as these trees use it.
        write_tree(
            self.widgets, {n: "" for n in ("QLabel", "QWidget", "QPushButton", "QApplication")}
        )
        # Qt's other widget modules, beside it as Qt installs them.
        for module, names in (
            ("QtMultimediaWidgets", ("QVideoWidget", "QtMultimediaWidgets")),
            ("QtPrintSupport", ("QPrinter", "QPrintDialog", "QtPrintSupport")),
            ("QtOpenGLWidgets", ("QOpenGLWidget", "QtOpenGLWidgets")),
        ):
            write_tree(os.path.join(self.dir.name, module), {n: "" for n in names})
        write_tree(self.root, CLEAN_TREE)

    def tearDown(self):
        self.dir.cleanup()

    def test_a_tree_that_keeps_every_rule_passes(self):
        result = run_check(self.root, self.widgets)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("every layering rule holds", result.stdout)

    def test_each_planted_fault_fails_and_is_named(self):
        for name, path, line, expected in PLANTED:
            with self.subTest(name):
                full = os.path.join(self.root, path)
                before = open(full, encoding="utf-8").read() if os.path.exists(full) else None
                write_tree(self.root, {path: line + "\n" + (before or "")})
                try:
                    result = run_check(self.root, self.widgets)
                finally:
                    if before is None:
                        os.remove(full)
                    else:
                        write_tree(self.root, {path: before})
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(expected, result.stdout)
                # Only the planted line is refused (an include upwards may also close a ring,
                # which names the planted line among its links).
                faults = result.stdout.splitlines()[:-1]
                for fault in faults:
                    self.assertIn(path + ":1", fault)
                # Removed again, the tree passes.
                self.assertEqual(run_check(self.root, self.widgets).returncode, 0)

    def test_a_ring_of_three_folders_is_one_fault_naming_each_link(self):
        write_tree(
            self.root,
            {
                "reminders/a.h": '#include "diary/b.h"\n',
                "diary/b.h": '#include "contacts/c.h"\n',
                "contacts/c.h": '#include "reminders/alarm_engine.h"\n',
            },
        )
        result = run_check(self.root, self.widgets)
        self.assertEqual(result.returncode, 1, result.stdout)
        faults = [l for l in result.stdout.splitlines() if l.startswith("folder-cycle")]
        self.assertEqual(len(faults), 1, result.stdout)
        self.assertIn("contacts/, diary/, reminders/ include each other", faults[0])
        for link in ("reminders/a.h:1", "diary/b.h:1", "contacts/c.h:1"):
            self.assertIn(link, faults[0])

    def test_a_missing_root_is_a_usage_error(self):
        result = run_check(os.path.join(self.dir.name, "nowhere"), self.widgets)
        self.assertEqual(result.returncode, 2)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main(verbosity=2)

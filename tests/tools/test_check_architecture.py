#!/usr/bin/env python3
"""tools/check_architecture.py against small trees of its own: a sound tree keeps to the map,
and each kind of crossing fails, naming the file and line."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check_architecture.py"

MAP = """# The house

## Rooms, from the bottom up

| room | its job | may include |
|---|---|---|
| `protocol/` | plain rules | nothing |
| `tunes/` | files | `protocol` |
| `widgets/` | widgets | `protocol` |
| `window/` | the window | `widgets`, `tunes`, `protocol` |
| `cli/` | a program | `tunes`, `protocol` |
| `sim/` | a program | `protocol` |
| `app/` | a program | `window` |
| `link/` | a line | `protocol` |
| `web/` | the page | `protocol` |

## Libraries each room may use

| room or file | may use |
|---|---|
| `protocol/` | `std` |
| `tunes/` | `std`, `nlohmann`, `QtCore` |
| `tunes/settings_core` | `std`, `nlohmann` |
| `widgets/` | `std`, `QtCore`, `QtWidgets` |
| `window/` | `std`, `QtCore`, `QtWidgets` |
| `cli/` | `std` |
| `sim/` | `std` |
| `app/` | `std` |
| `link/` | `std` |
| `web/` | `std` |
"""

# Each file is this many lines long, so that no room holds more than a fifth of the code.
LINES = 10
# The rooms beside those of the test, which hold their share of the code.
FILLERS = ["cli/main.cpp", "sim/main.cpp", "app/main.cpp", "link/line.cpp"]

# A sound tree: each file and the lines it holds.
SOUND = {
    "protocol/numbers.h": ["#include <string>", "#include <cstdint>"],
    "protocol/numbers.cpp": ['#include "numbers.h"', "#include <charconv>"],
    "tunes/settings_core.h": ['#include "numbers.h"', "#include <optional>"],
    "tunes/settings_core.cpp": ['#include "settings_core.h"', "#include <nlohmann/json.hpp>"],
    "tunes/settings_file.h": ['#include "settings_core.h"', "#include <QString>"],
    "widgets/status_line.h": ['#include "numbers.h"', "#include <QLabel>"],
    "widgets/status_line.cpp": ['#include "status_line.h"', "#include <QString>"],
    "window/qtrv.h": ['#include "status_line.h"', "#include <QWidget>"],
    "window/qtrv.cpp": ['#include "qtrv.h"', '#include "port_chooser.h"',
                        '#include "settings_form.h"'],
    "window/qtrv_layout.cpp": ['#include "qtrv.h"', "#include <port_chooser.h>"],
    "window/port_chooser.h": ["#include <QComboBox>"],
    "window/port_chooser.cpp": ['#include "port_chooser.h"', '#include "status_line.h"',
                                "#include <algorithm>"],
    "window/settings_form.h": ['#include "settings_file.h"', "#include <QObject>"],
    "window/settings_form.cpp": ["#include <settings_form.h>", "#include <numbers.h>"],
    # The page: its start-up creates the window, whose own modules wire the parts.
    "web/js/main.js": ["import { QTRV } from './window/qtrv.js';"],
    "web/js/core.js": ["import createQtrvCore from '../qtrv_core.mjs';"],
    "web/js/serial.js": [],
    "web/js/ports.js": ["const usb = await import('./usb/usb_serial_port.js');"],
    "web/js/usb/usb_serial_port.js": ["import { identify } from './chips.js';",
                                      "const driver = await import('./ftdi.js');"],
    "web/js/usb/chips.js": [],
    "web/js/usb/ftdi.js": [],
    "web/js/widgets/dom.js": [],
    "web/js/window/qtrv.js": ["import { PortChooser } from './port_chooser.js';",
                              "import { editingReactions } from './qtrv_editing.js';",
                              "import { byId } from '../widgets/dom.js';"],
    "web/js/window/qtrv_editing.js": ["import { SettingsForm } from './settings_form.js';"],
    "web/js/window/port_chooser.js": ["import { choosePort } from '../serial.js';"],
    "web/js/window/settings_form.js": ["import { byId } from '../widgets/dom.js';",
                                       "// import { QTRV } from './qtrv.js'; a comment only"],
    # The page's tests may import any module.
    "web/tests/page.js": ["import { PortChooser } from '../js/window/port_chooser.js';"],
}

# Each crossing: a file, the line added to it (or the file added), and what the check says.
CROSSINGS = [
    ("a Qt header in angle brackets in protocol/", "protocol/numbers.cpp",
     "#include <QString>", "protocol/numbers.cpp:3: protocol/ may not use QtCore (QString)"),
    ("a Qt header in quotes in protocol/", "protocol/numbers.h",
     '#include "QByteArray"', "protocol/numbers.h:3: protocol/ may not use QtCore (QByteArray)"),
    ("a system header where the room may use only C++", "protocol/numbers.cpp",
     "#include <unistd.h>", "protocol/numbers.cpp:3: protocol/ may not use posix (unistd.h)"),
    ("a widget library in a plain file", "tunes/settings_core.cpp",
     "#include <QWidget>", "tunes/settings_core.cpp:3: tunes/settings_core may not use QtWidgets"),
    ("a plain file including a header that uses Qt", "tunes/settings_core.cpp",
     '#include "settings_file.h"',
     "tunes/settings_core.cpp:3: tunes/settings_core may not include settings_file.h"),
    ("a room's header in angle brackets from a room below", "protocol/numbers.cpp",
     "#include <status_line.h>",
     "protocol/numbers.cpp:3: protocol/ may not include widgets/ (status_line.h)"),
    ("a part's header in angle brackets in another part", "window/settings_form.cpp",
     "#include <port_chooser.h>",
     "window/settings_form.cpp:3: a part of the window includes another part (port_chooser.h)"),
    ("a part's header in quotes in another part", "window/port_chooser.cpp",
     '#include "settings_form.h"',
     "window/port_chooser.cpp:4: a part of the window includes another part (settings_form.h)"),
    ("the window's own header in a part", "window/port_chooser.cpp",
     '#include "qtrv.h"',
     "window/port_chooser.cpp:4: a part of the window includes the window's own header (qtrv.h)"),
    ("a part whose name starts with qtrv, included by another part", "window/port_chooser.cpp",
     '#include "qtrv_helpers.h"',
     "window/port_chooser.cpp:4: a part of the window includes another part (qtrv_helpers.h)"),
    ("a part whose name starts with qtrv, including another part", "window/qtrv_helpers.cpp",
     '#include "port_chooser.h"',
     "window/qtrv_helpers.cpp:2: a part of the window includes another part (port_chooser.h)"),
    ("a part of the page's window importing another part", "web/js/window/port_chooser.js",
     "import { SettingsForm } from './settings_form.js';",
     "web/js/window/port_chooser.js:2: a part of the page's window imports another part "
     "(settings_form.js)"),
    ("a part of the page's window importing another part when it is used",
     "web/js/window/port_chooser.js", "const form = await import('./settings_form.js');",
     "web/js/window/port_chooser.js:2: a part of the page's window imports another part "
     "(settings_form.js)"),
    ("a part of the page's window importing the window's own module",
     "web/js/window/settings_form.js", "export { QTRV } from './qtrv.js';",
     "web/js/window/settings_form.js:3: a part of the page's window imports the window's own "
     "module (qtrv.js)"),
    ("a module below the page's window importing it", "web/js/serial.js",
     "import { PortChooser } from './window/port_chooser.js';",
     "web/js/serial.js:1: web/js/serial.js is below the page's window and may not import it "
     "(port_chooser.js)"),
    ("the page's start-up importing a part of the window", "web/js/main.js",
     "import { PortChooser } from './window/port_chooser.js';",
     "web/js/main.js:2: web/js/main.js is below the page's window and may not import it "
     "(port_chooser.js)"),
    ("a USB driver imported with the page's own script", "web/js/serial.js",
     "import { identify } from './usb/chips.js';",
     "web/js/serial.js:1: web/js/usb/ loads only when used: import it with import() (chips.js)"),
    ("a USB driver importing a module outside its folder", "web/js/usb/chips.js",
     "import { kLineSettings } from '../serial.js';",
     "web/js/usb/chips.js:1: web/js/usb/ loads on its own and imports only its own modules "
     "(serial.js)"),
    ("an import of a module that is not there", "web/js/widgets/dom.js",
     "import { byId } from './gone.js';",
     "web/js/widgets/dom.js:1: imports ./gone.js, which is not there"),
]


def build(folder, extra_file=None, extra_line=None):
    root = Path(folder)
    (root / "docs").mkdir()
    (root / "docs" / "architecture.md").write_text(MAP)
    files = {name: list(lines) for name, lines in SOUND.items()}
    files["window/qtrv_helpers.h"] = []
    files["window/qtrv_helpers.cpp"] = ['#include "qtrv_helpers.h"']
    if extra_file:
        files[extra_file].append(extra_line)
    for name in FILLERS:
        files[name] = ["// code"] * (LINES * 9)
    for name, lines in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        padding = ["// code"] * max(LINES - len(lines), 0)
        (root / name).write_text("\n".join(lines + padding) + "\n")
    return root


def run_check(root):
    result = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True,
                            text=True)
    return result.returncode, result.stdout + result.stderr


class CheckArchitecture(unittest.TestCase):
    def test_sound_tree_keeps_to_the_map(self):
        with tempfile.TemporaryDirectory() as folder:
            status, output = run_check(build(folder))
            self.assertEqual(status, 0, output)
            self.assertIn("keep to the map", output)

    def test_each_crossing_fails(self):
        for what, name, line, fault in CROSSINGS:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                status, output = run_check(build(folder, name, line))
                self.assertEqual(status, 1, output)
                self.assertIn(fault, output)
                # Only the crossing is named: the rest of the tree stays sound.
                self.assertEqual(len(output.strip().splitlines()), 1, output)

    def test_a_long_file_fails(self):
        for name in ("protocol/numbers.cpp", "web/js/widgets/dom.js"):
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = build(folder)
                (root / name).write_text("// code\n" * 301)
                status, output = run_check(root)
                self.assertEqual(status, 1, output)
                self.assertIn(f"{name}: 301 lines, over 300", output)

    def test_a_room_without_its_libraries_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            root = build(folder)
            text = (root / "docs" / "architecture.md").read_text()
            (root / "docs" / "architecture.md").write_text(
                text.replace("| `widgets/` | `std`, `QtCore`, `QtWidgets` |\n", ""))
            status, output = run_check(root)
            self.assertEqual(status, 1, output)
            self.assertIn("the libraries widgets/ may use are not named", output)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Holds the code to the map in docs/architecture.md.

Fails, naming each place, when
- an #include, in quotes or in angle brackets, names a header of another room that the map does
  not allow,
- an #include names a library's header (the C++ standard library, the system's, Qt's modules,
  nlohmann's, ...) that the map does not let the room, or the file the map names on its own, use,
- a file the map names on its own includes a header of the program that may use more libraries
  than the file itself,
- a part of the window includes another part, or the window's own header,
- in the page's JavaScript (web/js): a module imports one that is not there, a part of the page's
  window imports another part or the window's own modules, or a module below the window imports
  the window (only the start-up, main.js, creates it); the USB drivers (web/js/usb), which load
  only when used, are imported from outside their folder other than with import(), or import a
  module outside it,
- a folder of program code is not on the map,
- a program source file (C++ or the page's JavaScript) has more than 300 lines,
- a program folder holds more than a fifth of the program code.

Usage: tools/check_architecture.py [ROOT]   (default: the checkout this script is in)
"""
import os
import re
import subprocess
import sys
from pathlib import Path

MAX_LINES = 300
MAX_SHARE = 0.2
SOURCES = (".cpp", ".h")
SCRIPTS = (".js",)
# Beside the program: they may include any room and are not counted as program code.
BESIDE = {"tests", "bench", "fuzz", "tools", "packaging", "docs"}
# The window's own files, which wire its parts; every other file of window/ belongs to a part.
WINDOW_OWN = {"qtrv.h", "qtrv.cpp", "qtrv_layout.cpp", "qtrv_editing.cpp"}
WINDOW_HEADER = "qtrv.h"
# The page's window (web/js/window): its own modules, which wire its parts, and the start-up
# module, the one below it that may create it.
PAGE_WINDOW = Path("web/js/window")
PAGE_WINDOW_OWN = {"qtrv.js", "qtrv_editing.js"}
PAGE_START = Path("web/js/main.js")
# Modules loaded only when used (import()), on their own: the USB drivers.
PAGE_WHEN_USED = Path("web/js/usb")
# Modules the page's build writes itself (the WebAssembly's).
PAGE_BUILT = {"qtrv_core.mjs"}

# The C++ standard library, the C library's headers as C++ names them included.
STANDARD = set("""
algorithm any array atomic barrier bit bitset cassert ccomplex cctype cerrno cfenv cfloat
charconv chrono cinttypes ciso646 climits clocale cmath codecvt compare complex concepts
condition_variable coroutine csetjmp csignal cstdarg cstdbool cstddef cstdint cstdio cstdlib
cstring ctgmath ctime cuchar cwchar cwctype deque exception execution expected filesystem
format forward_list fstream functional future initializer_list iomanip ios iosfwd iostream
istream iterator latch limits list locale map memory memory_resource mutex new numbers numeric
optional ostream queue random ranges ratio regex scoped_allocator semaphore set shared_mutex
source_location span sstream stack stdexcept stop_token streambuf string string_view
syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map
unordered_set utility valarray variant vector version
""".split())
# Folders of the system's own headers (the C library, POSIX, Linux).
SYSTEM_FOLDERS = {"sys", "linux", "asm", "bits", "net", "netinet", "arpa"}
# Windows' headers, which the Windows builds find in MinGW-w64.
WINDOWS = {"windows.h", "setupapi.h", "dbt.h", "cfgmgr32.h", "winioctl.h", "initguid.h",
           "devguid.h", "ntddser.h", "winbase.h", "winuser.h", "shlobj.h", "objbase.h",
           "winerror.h", "io.h"}
# Headers the build writes itself (moc's output).
GENERATED = re.compile(r"(^moc_.*|.*\.moc|^ui_.*\.h)$")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# A module named by an import or export ... from, or by a dynamic import().
IMPORT = re.compile(r"""(?:\bfrom\s*|\bimport\s*\(?\s*)(['"])([^'"]+)\1""")


def qt_header_folders():
    """The folder of Qt's headers on this machine, found as CMake would, or None."""
    folder = os.environ.get("QTRV_QT_HEADERS")
    if not folder:
        try:
            folder = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_HEADERS"],
                                    capture_output=True, text=True, check=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            found = sorted(Path("/usr/include").glob("*/qt6")) + [Path("/usr/include/qt6")]
            folder = next((str(f) for f in found if f.is_dir()), None)
    return Path(folder) if folder and Path(folder).is_dir() else None


class Libraries:
    """Which library a header named in an #include belongs to."""

    def __init__(self):
        self.qt = qt_header_folders()
        self.modules = sorted(p.name for p in self.qt.iterdir()) if self.qt else []

    def of(self, name):
        folders = name.split("/")
        if len(folders) == 1 and name in STANDARD:
            return "std"
        if folders[0].startswith("Qt") and len(folders) > 1:
            return folders[0]
        if folders[0] == "qpa":
            return "QtGui"
        if len(folders) == 1 and re.fullmatch(r"Q[A-Za-z0-9]+|q[a-z0-9_]+\.h", name):
            for module in self.modules:
                if (self.qt / module / name).is_file():
                    return module
            # Qt's headers of this module are not installed here: some module of Qt.
            return "Qt"
        if len(folders) > 1:
            return "posix" if folders[0] in SYSTEM_FOLDERS else folders[0]
        if name.lower() in WINDOWS:
            return "windows"
        return "posix"


def read_map(root):
    """The rooms of the map, the rooms each may include, and the libraries each room (or each
    file named on its own, as "room/stem") may use."""
    allowed, uses = {}, {}
    section = None
    row = re.compile(r"^\|\s*`([a-z_]+/[a-z_]*)`\s*\|(.*)\|\s*$")
    for line in (root / "docs" / "architecture.md").read_text().splitlines():
        if line.startswith("#"):
            section = line.lstrip("#").strip().lower()
            continue
        match = row.match(line)
        if not match or section is None:
            continue
        name, last = match.group(1), match.group(2).split("|")[-1].strip()
        names = set(re.findall(r"`([A-Za-z_+]+)`", last))
        if section.startswith("rooms") and name.endswith("/"):
            allowed[name[:-1]] = set() if last == "nothing" else names
        elif section.startswith("libraries"):
            uses[name.rstrip("/")] = names
    return allowed, uses


def program_files(root, rooms, suffixes=SOURCES):
    for room in sorted(rooms):
        folder = root / room
        if folder.is_dir():
            for path in sorted(folder.rglob("*")):
                # A room's own tests and benchmark (web/tests, web/bench) are not program code.
                inside = path.relative_to(folder).parts[:-1]
                if path.suffix in suffixes and path.is_file() and not {"tests", "bench"} & set(inside):
                    yield room, path


def module_faults(root, path, text):
    """What the page's JavaScript module at PATH does against the page's rules."""
    relative = path.relative_to(root)
    own = relative.parent == PAGE_WINDOW and path.name in PAGE_WINDOW_OWN
    part = relative.parent == PAGE_WINDOW and not own
    when_used = PAGE_WHEN_USED in relative.parents
    faults = []
    for number, line in enumerate(text, 1):
        if line.lstrip().startswith("//"):
            continue
        for match in IMPORT.finditer(line):
            target = (path.parent / match.group(2)).resolve()
            where = f"{relative}:{number}"
            if target.name in PAGE_BUILT:
                continue
            if not target.is_file():
                faults.append(f"{where}: imports {match.group(2)}, which is not there")
                continue
            try:
                named = target.relative_to(root.resolve())
            except ValueError:
                continue
            target_when_used = PAGE_WHEN_USED in named.parents
            if when_used and not target_when_used:
                faults.append(f"{where}: {PAGE_WHEN_USED}/ loads on its own and imports only its "
                              f"own modules ({named.name})")
            elif target_when_used and not when_used and "(" not in match.group(0):
                faults.append(f"{where}: {PAGE_WHEN_USED}/ loads only when used: import it with "
                              f"import() ({named.name})")
            if named.parent != PAGE_WINDOW:
                continue
            if part:
                what = "the window's own module" if named.name in PAGE_WINDOW_OWN else "another part"
                faults.append(f"{where}: a part of the page's window imports {what} ({named.name})")
            elif not own and not (relative == PAGE_START and named.name == "qtrv.js"):
                faults.append(f"{where}: {relative} is below the page's window and may not import "
                              f"it ({named.name})")
    return faults


def check(root):
    """The faults of the tree at ROOT, and what was checked."""
    allowed, uses = read_map(root)
    if not allowed:
        return ["docs/architecture.md holds no table of rooms"], ""
    faults = []

    for room in allowed:
        for arrow in allowed[room]:
            if arrow not in allowed:
                faults.append(f"docs/architecture.md: {room}/ may include {arrow}, which is no room")
        if room not in uses:
            faults.append(f"docs/architecture.md: the libraries {room}/ may use are not named")
    for name in uses:
        if name.split("/")[0] not in allowed:
            faults.append(f"docs/architecture.md: {name} uses libraries but is no room")

    # Every folder with code is a room of the map, or stands beside the program.
    for folder in sorted(p for p in root.iterdir() if p.is_dir() and not p.name.startswith(".")):
        if folder.name in BESIDE or folder.name == "build" or folder.name in allowed:
            continue
        if any(p.suffix in SOURCES for p in folder.rglob("*")):
            faults.append(f"{folder.name}/ holds code but is not on the map")

    # The libraries a file may use: those of its own row ("room/stem"), else its room's.
    def libraries_of(room, path):
        return uses.get(f"{room}/{path.stem}", uses.get(room, set()))

    # Which rooms hold a header of each name, and the header's files. An include finds its own
    # room's header first.
    homes, headers = {}, {}
    for room, path in program_files(root, allowed):
        if path.suffix == ".h":
            homes.setdefault(path.name, set()).add(room)
            headers[(room, path.name)] = path

    libraries = Libraries()
    lines_of = {}
    for room, path in program_files(root, allowed):
        relative = path.relative_to(root)
        text = path.read_text(errors="replace").splitlines()
        lines_of[relative] = len(text)
        own = libraries_of(room, path)
        named_alone = f"{room}/{path.stem}" in uses
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            where = f"{relative}:{number}"
            included = match.group(2)
            name = Path(included).name
            rooms = homes.get(name, set())
            if not rooms:
                if GENERATED.match(name):
                    continue
                library = libraries.of(included)
                some_qt = library == "Qt" and any(u.startswith("Qt") for u in own)
                if library not in own and not some_qt:
                    who = f"{room}/{path.stem}" if named_alone else f"{room}/"
                    faults.append(f"{where}: {who} may not use {library} ({included})")
                continue
            if len(rooms - {room}) > 1 and room not in rooms:
                faults.append(f"{where}: {name} stands in several rooms: {', '.join(sorted(rooms))}")
                continue
            target = room if room in rooms else next(iter(rooms))
            if named_alone:
                wider = libraries_of(target, headers[(target, name)]) - own
                if wider:
                    faults.append(f"{where}: {room}/{path.stem} may not include {name}, which may "
                                  f"use {', '.join(sorted(wider))}")
            if target == room:
                if room == "window" and path.name not in WINDOW_OWN and name != path.stem + ".h":
                    what = "the window's own header" if name == WINDOW_HEADER else "another part"
                    faults.append(f"{where}: a part of the window includes {what} ({name})")
                continue
            if target not in allowed[room]:
                faults.append(f"{where}: {room}/ may not include {target}/ ({name})")

    for room, path in program_files(root, allowed, SCRIPTS):
        text = path.read_text(errors="replace").splitlines()
        lines_of[path.relative_to(root)] = len(text)
        faults.extend(module_faults(root, path, text))

    for relative, count in sorted(lines_of.items()):
        if count > MAX_LINES:
            faults.append(f"{relative}: {count} lines, over {MAX_LINES}")

    total = sum(lines_of.values())
    for room in sorted(allowed):
        share = sum(n for f, n in lines_of.items() if f.parts[0] == room) / max(total, 1)
        if share > MAX_SHARE:
            faults.append(f"{room}/ holds {share:.0%} of the program code, over {MAX_SHARE:.0%}")
    return faults, f"{len(lines_of)} program files in {len(allowed)} rooms"


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    faults, checked = check(root)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"architecture: {checked} keep to the map")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Holds the code to the map in docs/architecture.md.

Fails, naming each place, when
- an #include in a room's file names a header of another room that the map does not allow,
- a part of the window includes another part,
- a folder of program code is not on the map,
- a program source file has more than 300 lines,
- a program folder holds more than a fifth of the program code.

Usage: tools/check_architecture.py [ROOT]   (default: the checkout this script is in)
"""
import re
import sys
from pathlib import Path

MAX_LINES = 300
MAX_SHARE = 0.2
SOURCES = (".cpp", ".h")
# Beside the program: they may include any room and are not counted as program code.
BESIDE = {"tests", "bench", "fuzz", "tools", "packaging", "docs"}
# The window's files that are not parts: QTRV, which wires the parts (qtrv.h, qtrv*.cpp).
def is_wiring(name):
    return name.startswith("qtrv")


def read_map(root):
    """The rooms of the map and the rooms each may include."""
    allowed = {}
    row = re.compile(r"^\|\s*`([a-z_]+)/`\s*\|.*\|\s*([^|]*)\|\s*$")
    for line in (root / "docs" / "architecture.md").read_text().splitlines():
        match = row.match(line)
        if match:
            room, arrows = match.group(1), match.group(2).strip()
            allowed[room] = set() if arrows == "nothing" else set(re.findall(r"`([a-z_]+)`", arrows))
    return allowed


def program_files(root, rooms):
    for room in sorted(rooms):
        folder = root / room
        if folder.is_dir():
            for path in sorted(folder.rglob("*")):
                # A room's own tests (web/tests) are tests, not program code.
                if path.suffix in SOURCES and path.is_file() and "tests" not in path.parts[-3:-1]:
                    yield room, path


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    allowed = read_map(root)
    if not allowed:
        print("docs/architecture.md holds no table of rooms")
        return 1
    faults = []

    for room in allowed:
        for arrow in allowed[room]:
            if arrow not in allowed:
                faults.append(f"docs/architecture.md: {room}/ may include {arrow}, which is no room")

    # Every folder with code is a room of the map, or stands beside the program.
    for folder in sorted(p for p in root.iterdir() if p.is_dir() and not p.name.startswith(".")):
        if folder.name in BESIDE or folder.name == "build" or folder.name in allowed:
            continue
        if any(p.suffix in SOURCES for p in folder.rglob("*")):
            faults.append(f"{folder.name}/ holds code but is not on the map")

    # Which rooms hold a header of each name. An include finds its own room's header first.
    homes = {}
    for room, path in program_files(root, allowed):
        if path.suffix == ".h":
            homes.setdefault(path.name, set()).add(room)

    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
    lines_of = {}
    for room, path in program_files(root, allowed):
        relative = path.relative_to(root)
        text = path.read_text(errors="replace").splitlines()
        lines_of[relative] = len(text)
        for number, line in enumerate(text, 1):
            match = include.match(line)
            if not match:
                continue
            name = Path(match.group(1)).name
            rooms = homes.get(name, set())
            if len(rooms - {room}) > 1 and room not in rooms:
                faults.append(f"{relative}:{number}: {name} stands in several rooms: "
                              f"{', '.join(sorted(rooms))}")
                continue
            target = room if room in rooms else next(iter(rooms), None)
            if target is None or target == room:
                if room == "window" and target == "window" and not is_wiring(path.name):
                    if name != path.stem + ".h" and not is_wiring(name):
                        faults.append(f"{relative}:{number}: a part of the window includes "
                                      f"another part ({name})")
                continue
            if target not in allowed[room]:
                faults.append(f"{relative}:{number}: {room}/ may not include {target}/ ({name})")

    for relative, count in sorted(lines_of.items()):
        if count > MAX_LINES:
            faults.append(f"{relative}: {count} lines, over {MAX_LINES}")

    total = sum(lines_of.values())
    for room in sorted(allowed):
        share = sum(n for f, n in lines_of.items() if f.parts[0] == room) / max(total, 1)
        if share > MAX_SHARE:
            faults.append(f"{room}/ holds {share:.0%} of the program code, over {MAX_SHARE:.0%}")

    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"architecture: {len(lines_of)} program files in {len(allowed)} rooms keep to the map")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""tools/check_catalogues.py against a small tree of its own: a sound catalogue passes, and each
kind of fault fails, naming the text."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "tools" / "check_catalogues.py"

CODE = """#include "say.h"
const auto kOpen = QTRV_TEXT("Link", "Cannot open port %1: %2.");
const auto kTaken = QTRV_TEXT_N("History", "%n entries taken");
const auto kSave = QTRV_TEXT("Window", "&Save");
"""

ENTRY = """<message{numerus}><source>{source}</source><translation{kind}>{value}</translation></message>"""


def catalogue(language, open_="Port %1 lässt sich nicht öffnen: %2.",
              taken=("%n Eintrag übernommen", "%n Einträge übernommen"),
              save="&Speichern", extra=""):
    forms = "".join(f"<numerusform>{f}</numerusform>" for f in taken)
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="{language}" sourcelanguage="en">
<context><name>History</name>{ENTRY.format(numerus=' numerus="yes"', source="%n entries taken", kind="", value=forms)}</context>
<context><name>Link</name>{ENTRY.format(numerus="", source="Cannot open port %1: %2.", kind="", value=open_)}</context>
<context><name>Window</name>{ENTRY.format(numerus="", source="&amp;Save", kind="", value=save.replace("&", "&amp;"))}{extra}</context>
</TS>
"""


class CheckCatalogues(unittest.TestCase):
    def run_check(self, code=CODE, **changes):
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            (root / "tools").mkdir()
            shutil.copy(ROOT / "tools/update_translations.sh", root / "tools")
            for room in ("words", "protocol", "process", "ports", "link", "conversation", "tunes",
                         "history", "widgets", "window", "app", "cli", "web"):
                (root / room).mkdir()
            (root / "words/texts.cpp").write_text(code)
            (root / "translations").mkdir()
            (root / "translations/qtrv_de.ts").write_text(catalogue("de", **changes))
            result = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True,
                                    text=True)
            return result.returncode, result.stdout

    def test_a_sound_catalogue_passes(self):
        status, said = self.run_check()
        self.assertEqual(status, 0, said)
        self.assertIn("translated de 3", said)

    def test_faults_fail_naming_the_text(self):
        cases = {
            "a place left out": ({"open_": "Port lässt sich nicht öffnen: %2."},
                                 "does not keep the places"),
            "a place added": ({"open_": "Port %1 %3: %2."}, "does not keep the places"),
            "a form left out": ({"taken": ("%n Einträge übernommen",)}, "has 1 plural forms"),
            "a count left out": ({"taken": ("ein Eintrag", "%n Einträge")},
                                 "does not keep the places"),
            "the access key lost": ({"save": "Speichern"}, "exactly one access key"),
            "two access keys": ({"save": "&Spei&chern"}, "exactly one access key"),
            "a text written twice": (
                {"extra": ENTRY.format(numerus="", source="Cannot open port %1: %2.", kind="",
                                       value="Port %1: %2.")},
                "is written in 2 places (Link, Window)"),
            "a text no code says": (
                {"extra": ENTRY.format(numerus="", source="Gone", kind="", value="Weg")},
                'keeps Window: "Gone"'),
        }
        for name, (changes, fault) in cases.items():
            with self.subTest(name):
                status, said = self.run_check(**changes)
                self.assertEqual(status, 1, said)
                self.assertIn(fault, said)

    def test_a_text_the_catalogue_lacks_fails(self):
        status, said = self.run_check(code=CODE + 'const auto kNew = QTRV_TEXT("Link", "New text.");\n')
        self.assertEqual(status, 1, said)
        self.assertIn('lacks Link: "New text."', said)


if __name__ == "__main__":
    unittest.main()

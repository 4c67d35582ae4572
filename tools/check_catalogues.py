#!/usr/bin/env python3
"""Holds the catalogues (translations/qtrv_*.ts) to the code and to their own texts.

Fails, naming each text, when
- a catalogue lacks a text the code says, or keeps one the code no longer says (run
  tools/update_translations.sh),
- a finished translation leaves out a place of its text (%1 ... %9, %n) or adds one,
- a counted text has another number of forms than the language's plural rule has (Qt's order),
- a translation has more than one access key (&) or loses the one its text has,
- the same English text is written in two places (two contexts): a text said by more than one
  program or part is written once, in words/messages.h.

Usage: tools/check_catalogues.py [ROOT]
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACE = re.compile(r"%([1-9n])")
# Access keys: "&" before a letter; "&&" is a written ampersand.
ACCESS = re.compile(r"&(?!&)(?=\w)")
# Plural forms a language's counted texts have, by the language alone (zh_CN and zh_TW alike),
# as words/catalogue.cpp (ruleOf) gives them to the page; two for the rest.
FORMS = {"pl": 3, "ru": 3, "uk": 3, "be": 3, "zh": 1, "ja": 1, "ko": 1}


def plural_forms(lang):
    return FORMS.get(re.split(r"[_-]", lang)[0], 2)


def texts(path):
    """(context, source) -> (numerus, translation or forms, finished)"""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            tr = message.find("translation")
            kind = tr.get("type") if tr is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            numerus = message.get("numerus") == "yes"
            if tr is None:
                value = [] if numerus else ""
            elif numerus:
                value = [f.text or "" for f in tr.findall("numerusform")]
            else:
                value = tr.text or ""
            found[(name, message.findtext("source"))] = (numerus, value, kind != "unfinished")
    return found


def language(path):
    return path.stem[len("qtrv_"):]


def own_faults(path):
    faults = []
    lang = language(path)
    for (context, source), (numerus, value, finished) in texts(path).items():
        if not finished:
            continue
        where = f"{path.name}: {context}: \"{source}\""
        forms = value if numerus else [value]
        if numerus and len(forms) != plural_forms(lang):
            faults.append(f"{where} has {len(forms)} plural forms, {lang} has {plural_forms(lang)}")
        for form in forms:
            if sorted(set(PLACE.findall(form))) != sorted(set(PLACE.findall(source))):
                faults.append(f"{where}: \"{form}\" does not keep the places of its text")
            keys = len(ACCESS.findall(form))
            if keys > 1 or (keys == 0 and ACCESS.search(source)):
                faults.append(f"{where}: \"{form}\" needs exactly one access key (&)")
    return faults


def stale_faults(root, catalogues):
    """The texts lupdate would add or drop, found in copies of the catalogues."""
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in catalogues:
            copy = Path(scratch) / path.name
            shutil.copy(path, copy)
            copies.append(copy)
        subprocess.run([str(root / "tools/update_translations.sh"), "-ts", *map(str, copies)],
                       check=True, stdout=subprocess.DEVNULL,
                       env={"QTRV_CATALOGUES_ONLY_GIVEN": "1", "PATH": "/usr/bin:/bin"})
        for path, copy in zip(catalogues, copies):
            before, after = set(texts(path)), set(texts(copy))
            for context, source in sorted(after - before):
                faults.append(f"{path.name} lacks {context}: \"{source}\" (run tools/update_translations.sh)")
            for context, source in sorted(before - after):
                faults.append(f"{path.name} keeps {context}: \"{source}\", which no code says any more")
    return faults


def twice_faults(path):
    places = {}
    for context, source in texts(path):
        places.setdefault(source, []).append(context)
    return [f"\"{source}\" is written in {len(where)} places ({', '.join(sorted(where))}): write it "
            "once, in words/messages.h" for source, where in sorted(places.items()) if len(where) > 1]


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    catalogues = sorted((root / "translations").glob("qtrv_*.ts"))
    if not catalogues:
        print("catalogues: none in translations/")
        return 1
    faults = stale_faults(root, catalogues) + twice_faults(catalogues[0])
    for path in catalogues:
        faults += own_faults(path)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    counts = [sum(1 for v in texts(p).values() if v[2]) for p in catalogues]
    total = len(texts(catalogues[0]))
    print(f"catalogues: {len(catalogues)} languages, {total} texts, translated "
          + ", ".join(f"{language(p)} {n}" for p, n in zip(catalogues, counts)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

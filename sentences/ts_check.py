#!/usr/bin/env python3
"""Checks of the translators' files (Qt Linguist .ts), run by the tests.

  ts_check.py current --lupdate LUPDATE --work DIR --sources SRC... --ts TS...
      Each .ts holds exactly the messages lupdate finds in the sources now
      (context, source, comment, plural or not): lupdate writes into a copy in
      DIR, and the copy's messages must be the file's.
  ts_check.py faithful --ts TS...
      Each translated message keeps its source's placeholders (%1..%99 and %n,
      as many times each, in every plural form), its numbers (digit runs with
      "." fractions: "-0.833", "04:07", "1.8E+308") in ASCII digits, and no
      message is left unfinished. A month's name may become its number
      ("5月" for May).
  ts_check.py selftest
      The faithful check finds each kind of fault in a file made with them.
"""
import argparse
import collections
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(n|[1-9][0-9]?)")
# A month's name may be written as its number ("1月" for January, "5월" for May).
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
# A number as written: digits with "." fractions; not the digits of a placeholder.
NUMBER = re.compile(r"(?<![%0-9.])[0-9]+(?:\.[0-9]+)*")


def gone(message):
    """Whether lupdate keeps the message only as a record of the past."""
    translation = message.find("translation")
    return translation is not None and translation.get("type") in ("vanished", "obsolete")


def messages(path):
    """(context, source, comment, numerus) -> message element, of the messages in use."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            if gone(message):
                continue
            key = (name, message.findtext("source", ""), message.findtext("comment", ""),
                   message.get("numerus") == "yes")
            found[key] = message
    return found


def describe(key):
    context, source, comment, numerus = key
    return f"{context}: {source!r}" + (f" ({comment})" if comment else "") + (
        " [plural]" if numerus else "")


def current(args):
    work = Path(args.work)
    work.mkdir(parents=True, exist_ok=True)
    faults = 0
    for ts in args.ts:
        copy = work / Path(ts).name
        shutil.copyfile(ts, copy)
        subprocess.run([args.lupdate, "-silent", "-locations", "none", *args.sources, "-ts",
                        str(copy)], check=True, stdout=subprocess.DEVNULL)
        have, want = set(messages(ts)), set(messages(copy))
        for key in sorted(want - have):
            print(f"{ts}: lacks {describe(key)}")
        for key in sorted(have - want):
            print(f"{ts}: holds {describe(key)}, which the sources no longer have")
        faults += len(want ^ have)
    if faults:
        print(f"{faults} messages differ: cmake --build BUILD --target sentences_ts, then the "
              "translations (lupdate -ts sentences/translations/sunrise-sunset_LANG.ts)")
    return 1 if faults else 0


def faults_of(path):
    """Every fault of the translations in one .ts, as lines."""
    found = []
    for (context, source, _, numerus), message in messages(path).items():
        translation = message.find("translation")
        where = f"{path}: {context}: {source!r}"
        if translation is None or translation.get("type") == "unfinished":
            found.append(f"{where}: unfinished")
            continue
        forms = ([form.text or "" for form in translation.iter("numerusform")] if numerus
                 else [translation.text or ""])
        if not forms:
            found.append(f"{where}: no plural forms")
        want_places = collections.Counter(PLACEHOLDER.findall(source))
        want_numbers = set(NUMBER.findall(source))
        month_numbers = {str(i + 1) for i, month in enumerate(MONTHS)
                         if re.search(rf"\b{month}\b", source)}
        for form in forms:
            places = collections.Counter(PLACEHOLDER.findall(form))
            if places != want_places:
                found.append(f"{where}: placeholders {sorted(places.elements())} in {form!r}, "
                             f"the source has {sorted(want_places.elements())}")
            numbers = set(NUMBER.findall(form))
            if not want_numbers <= numbers or not numbers <= want_numbers | month_numbers:
                found.append(f"{where}: numbers {sorted(numbers)} in {form!r}, the source has "
                             f"{sorted(want_numbers)}")
            if any(c.isdigit() and not "0" <= c <= "9" for c in form):
                found.append(f"{where}: digits other than 0-9 in {form!r}")
    return found


def faithful(args):
    found = [fault for ts in args.ts for fault in faults_of(ts)]
    for fault in found:
        print(fault)
    return 1 if found else 0


SELFTEST = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>T</name>
    <message><source>good %1 at -0.833 and 04:07</source>
        <translation>gut %1 bei -0.833 und 04:07</translation></message>
    <message><source>gone</source><translation type="vanished">weg</translation></message>
    <message><source>{fault}</source>{translation}</message>
</context>
</TS>
"""
# The faulty message's source, translation, and what the check must say.
FAULTS = [
    ("%1 of %2", "<translation>%1 von</translation>", "placeholders"),
    ("%1 and %1", "<translation>%1</translation>", "placeholders"),
    ("at -0.833", "<translation>bei -0,833</translation>", "numbers"),
    ("at 04:07", "<translation>um 04:08</translation>", "numbers"),
    ("at 7", "<translation>um ٧ 7</translation>", "digits other than 0-9"),
    ("on 1 May", "<translation>on 2 5</translation>", "numbers"),
    ("open", '<translation type="unfinished"></translation>', "unfinished"),
    ("%n places", '<translation><numerusform>%n Ort</numerusform>'
                  '<numerusform>Orte</numerusform></translation>', "placeholders"),
]


def selftest(_):
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for source, translation, said in [("fine", "<translation>gut</translation>", None),
                                          ("on 1 May", "<translation>5月1日</translation>", None),
                                          *FAULTS]:
            path = Path(folder) / "t.ts"
            numerus = ' numerus="yes"' if "%n" in source else ""
            text = SELFTEST.format(fault=source, translation=translation)
            text = text.replace(f"<message><source>{source}", f"<message{numerus}><source>"
                                f"{source}")
            path.write_text(text, encoding="utf-8")
            found = faults_of(path)
            ok = (not found) if said is None else (len(found) == 1 and said in found[0])
            if not ok:
                failures += 1
                print(f"{source!r}: expected {said or 'no fault'}, found {found}")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mode", choices=["current", "faithful", "selftest"])
    parser.add_argument("--lupdate")
    parser.add_argument("--work")
    parser.add_argument("--sources", nargs="*", default=[])
    parser.add_argument("--ts", nargs="*", default=[])
    args = parser.parse_args()
    return {"current": current, "faithful": faithful, "selftest": selftest}[args.mode](args)


if __name__ == "__main__":
    sys.exit(main())
